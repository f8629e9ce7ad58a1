#include "app/frmSplash.h"

#include "core/Dialogs.h"
#include "core/Pictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xf8, 0xef));
    setPalette(pal);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("picBand"));
    band->setFixedWidth(28);
    band->setAutoFillBackground(true);
    QPalette bandPal = band->palette();
    bandPal.setColor(QPalette::Window, QColor(0x3c, 0x6e, 0x47));
    band->setPalette(bandPal);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(Pictures::logo(140));

    m_productName = new QLabel(this);
    m_productName->setObjectName(QStringLiteral("lblProductName"));
    m_productName->setText(Dialogs::AppTitle);
    QFont f = m_productName->font();
    f.setPointSizeF(f.pointSizeF() * 2.6);
    f.setBold(true);
    m_productName->setFont(f);
    m_productName->setStyleSheet(QStringLiteral("color: #3c6e47;"));
    auto* subtitle = new QLabel(tr("Gestão de criações de aves"), this);
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));

    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(m_productName);
    text->addWidget(subtitle);
    text->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 24, 0);
    layout->addWidget(band);
    layout->addSpacing(16);
    layout->addWidget(picture);
    layout->addSpacing(16);
    layout->addLayout(text);
    setFixedSize(520, 220);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// m_busy ends with the object, not when the window is merely hidden.
frmSplash::~frmSplash() = default;
