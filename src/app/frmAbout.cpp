#include "app/frmAbout.h"

#include "core/Dialogs.h"
#include "core/Pictures.h"
#include "core/WaitCursor.h"
#include "core/data/RegistryFunctions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

bool GetKeyValue(const QString& keyPath, const QString& valueName, QString& value)
{
    using namespace RegistryFunctions;
    value.clear();
    RegKey key;
    if (OpenKey(keyPath, false, key) != ERROR_SUCCESS)
        return false;
    QVariant v;
    if (QueryRegistryValue(key, valueName, v) != ERROR_SUCCESS)
        return false;
    value = v.toString().left(1024);
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return true;
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Sobre o Nidoteca..."));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(Pictures::logo(96));
    picture->setAlignment(Qt::AlignTop);

    WaitCursor wait;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setText(Dialogs::AppTitle);
    QFont big = m_title->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    m_title->setFont(big);
    wait.restore();

    auto* description = new QLabel(tr("Gestão de criações de  aves."), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    auto* disclaimer = new QLabel(
        tr("Aviso: este programa é fornecido tal como está, sem qualquer garantia. "
                       "Guarde cópias de segurança da base de dados do seu aviário com regularidade. "
                       "Os registos de criação e as árvores genealógicas impressas valem o que valem "
                       "os dados que neles introduzir."),
        this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    QFont small = disclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    disclaimer->setFont(small);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(tr("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, 3, 1);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(description, 1, 1);
    grid->addWidget(disclaimer, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->setColumnMinimumWidth(1, 320);
    setFixedSize(sizeHint().expandedTo(QSize(520, 220)));
}

void frmAbout::StartSysInfo()
{
    QString program;
    if (GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), program)
        && QProcess::startDetached(program, {})) {
        return;
    }
    QString folder;
    if (GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"), folder)) {
        const QString candidate = QDir(folder).filePath(QStringLiteral("MSINFO32.EXE"));
        if (QFileInfo::exists(candidate) && QProcess::startDetached(candidate, {}))
            return;
    }
    Dialogs::inform(this, tr("System Information Is Unavailable At This Time"));
}
