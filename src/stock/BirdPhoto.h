#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class PhotoReader;

// The photograph on the record card: the picture box, loading a new picture
// into the images folder, removing it, and opening the viewer. What changes
// reaches the record only when the card writes it (applyTo).
class BirdPhoto : public QObject {
    Q_OBJECT

public:
    BirdPhoto(QWidget* card, QLabel* box);

    // Shows the record's stored photograph and forgets what was chosen or removed.
    void ShowPhoto(const QVariant& stored);
    // Lets the user choose a picture file (the card's "Carregar Imagem").
    void choosePicture();
    // Removes the picture from the card (the file stays in the images folder).
    void removePicture();
    // Opens the viewer on the stored photograph and hides the card meanwhile.
    void openViewer(const QString& caption);

    QString PendingPhotoPath() const { return m_pending; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // Whether the record's Foto column changes, and to what (null: no photograph).
    bool fotoToWrite(QVariant& value) const;
    QWidget* viewer() const { return m_viewer; }

Q_SIGNALS:
    // A double-click on the picture box.
    void viewRequested();
    // The viewer opened by openViewer has closed.
    void viewerClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(const QString& path);
    void showPicture(const QPixmap& picture);

    QWidget* m_card;
    QLabel* m_box;
    QMenu* m_menu;
    QAction* m_mnuDeleteImg;
    QPixmap m_picture;
    QVariant m_stored;
    QString m_pending;
    bool m_removed = false;
    QPointer<QWidget> m_viewer;
    PhotoReader* m_reader;
};
