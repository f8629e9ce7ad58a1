#include "stock/frmImg.h"

#include "core/data/Log.h"
#include "stock/data/PhotoReader.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

frmImg::frmImg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_scroll(new QScrollArea(this))
    , m_foto(new QLabel)
    , m_menu(new QMenu(this))
    , m_reader(new PhotoReader(this))
{
    setObjectName(QStringLiteral("frmImg"));
    // Closing the viewer must not count as closing the last window and end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignCenter);
    // The scroll area is not told to resize its widget, so the label keeps the fixed size given to
    // it and scroll bars appear when it does not fit.
    m_scroll->setWidget(m_foto);
    m_foto->setObjectName(QStringLiteral("Foto"));
    // With scaled contents a zoom only has to resize the label; the pixmap itself is never
    // rescaled or replaced.
    m_foto->setScaledContents(true);
    m_foto->installEventFilter(this);
    m_menu->setObjectName(QStringLiteral("mnuZoom"));
    zoomItem("mnu05X", QStringLiteral("50%"), 0.5);
    zoomItem("mnu1X", QStringLiteral("100%"), 1);
    zoomItem("mnu2X", QStringLiteral("200%"), 2);
    zoomItem("mnu3X", QStringLiteral("300%"), 3);
}

frmImg* frmImg::showPhoto(QWidget* parent, const QString& caption, const QString& path)
{
    auto* viewer = new frmImg(parent);
    // The returned pointer is good only until the viewer closes. Path and caption must be set
    // before show(), since showing is what reads them.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->SetImage(path);
    viewer->SetCaption(caption);
    viewer->show();
    return viewer;
}

QAction* frmImg::zoomItem(const char* name, const QString& text, double factor)
{
    QAction* item = m_menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, [this, factor] { Zoom(factor); });
    return item;
}

void frmImg::SetCaption(const QString& caption)
{
    m_caption = caption;
}

void frmImg::SetImage(const QString& path)
{
    m_path = path;
}

void frmImg::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        loadPhoto();
    }
    QWidget::showEvent(event);
}

// The picture at its natural size; one that cannot be read leaves the viewer
// empty. It is read off the interface thread, and a very large one is shown
// scaled down to MaxShownPixels: that is then its size at 100 %.
void frmImg::loadPhoto()
{
    setWindowTitle(m_caption);
    m_reader->start(m_path, MaxShownPixels, [this](const PhotoFile::Picture& picture) {
        if (picture.image.isNull())
            qCInfo(lcNidoteca, "photograph not shown: %s: %s", qUtf8Printable(m_path), qUtf8Printable(picture.error));
        m_foto->setPixmap(QPixmap::fromImage(picture.image));
        m_naturalWidth = picture.image.width();
        m_naturalHeight = picture.image.height();
        m_foto->setFixedSize(naturalSize());
        FitWindowToPicture();
    });
}

void frmImg::Zoom(double factor)
{
    // Factors don't accumulate: a picture of 1001 by 667 gives 501 by 334 at 50%, and 2002 by 1334
    // at 200% whatever was shown before.
    m_foto->setFixedSize(qRound(m_naturalWidth * factor), qRound(m_naturalHeight * factor));
    FitWindowToPicture();
}

// The window takes the picture's size, as far as the screen has room; a larger
// picture is scrolled.
void frmImg::FitWindowToPicture()
{
    // The lower bound keeps a usable window around a tiny or empty picture.
    QSize wanted = m_foto->size().expandedTo(QSize(80, 60));
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The margin leaves room for the window frame and title. With 1920 by 1040 available, a
    // picture of 3000 by 800 gets a window of 1904 by 800.
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
    resize(wanted);
}

bool frmImg::event(QEvent* event)
{
    // Each activation fits the window again, so a size the user dragged by hand lasts only until
    // then.
    if (event->type() == QEvent::WindowActivate && m_loaded)
        FitWindowToPicture();
    return QWidget::event(event);
}

bool frmImg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_foto) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Deletion on close is deferred to the event loop, so the viewer still exists while
            // this handler returns.
            close();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            m_menu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmImg::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}
