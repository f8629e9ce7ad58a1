#include "stock/BirdPhoto.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/data/Log.h"
#include "stock/StockRequests.h"
#include "stock/data/PhotoReader.h"
#include "stock/data/PhotoStore.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The card's box is small: a picture larger than this comes scaled down.
constexpr qint64 kCardPixels = 2'000'000;

} // namespace

BirdPhoto::BirdPhoto(QWidget* card, QLabel* box)
    : QObject(card), m_card(card), m_box(box), m_menu(new QMenu(card)), m_reader(new PhotoReader(this))
{
    m_box->setFrameShape(QFrame::Box);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->installEventFilter(this);
    m_menu->setObjectName(QStringLiteral("mnuImg"));
    m_mnuDeleteImg = m_menu->addAction(tr("Apagar Imagem"));
    m_mnuDeleteImg->setObjectName(QStringLiteral("mnuDeleteImg"));
    connect(m_mnuDeleteImg, &QAction::triggered, this, &BirdPhoto::removePicture);
}

// A missing or unreadable file shows no picture.
void BirdPhoto::ShowPhoto(const QVariant& stored)
{
    m_stored = stored;
    m_pending.clear();
    m_removed = false;
    load(stored.toString());
}

// Read off the interface thread: the box shows the picture when it comes.
void BirdPhoto::load(const QString& path)
{
    m_reader->cancel();
    showPicture({});
    if (path.trimmed().isEmpty())
        return;
    m_reader->start(path, kCardPixels, [this, path](const PhotoFile::Picture& picture) {
        if (picture.image.isNull())
            qCInfo(lcNidoteca, "photograph not shown: %s: %s", qUtf8Printable(path), qUtf8Printable(picture.error));
        showPicture(QPixmap::fromImage(picture.image));
    });
}

void BirdPhoto::showPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (picture.isNull()) {
        m_box->clear();
        return;
    }
    // Fitted to the box without distorting the bird.
    m_box->setPixmap(picture.scaled(m_box->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BirdPhoto::choosePicture()
{
    const QString caption = m_card->windowTitle();
    QString folder;
    QString error;
    if (!PhotoStore::ensureFolder(folder, error)) {
        Dialogs::critical(m_card, error, caption);
        return;
    }
    const QString chosen = Dialogs::openFileName(m_card, tr("Carregar Imagem"), folder, QString());
    if (chosen.trimmed().isEmpty())
        return;
    QString stored;
    if (!PhotoStore::take(chosen, stored, error)) {
        Dialogs::critical(m_card, error, caption);
        return;
    }
    m_pending = stored;
    m_removed = false;
    load(stored);
}

void BirdPhoto::removePicture()
{
    m_reader->cancel();
    showPicture({});
    m_pending.clear();
    m_removed = true;
}

bool BirdPhoto::fotoToWrite(QVariant& value) const
{
    if (!m_pending.trimmed().isEmpty()) {
        value = m_pending;
        return true;
    }
    if (m_removed) {
        value = QVariant();
        return true;
    }
    return false;
}

// The viewer shows the photograph the record holds, not one chosen since.
void BirdPhoto::openViewer(const QString& caption)
{
    if (m_stored.isNull() || m_removed || m_viewer)
        return;
    m_card->hide();
    const QPointer<BirdPhoto> self(this);
    m_viewer = Navigation::send(::ShowPhoto{caption, m_stored.toString(), [self] {
                                                if (self)
                                                    Q_EMIT self->viewerClosed();
                                            }});
    if (!m_viewer)
        m_card->show();
}

bool BirdPhoto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && hasPicture()) {
                m_menu->popup(mouse->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            Q_EMIT viewRequested();
            return true;
        } else if (event->type() == QEvent::Resize && hasPicture()) {
            showPicture(m_picture);
        }
    }
    return QObject::eventFilter(watched, event);
}
