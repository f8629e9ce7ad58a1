#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class PhotoReader;

// The photo viewer: one bird's photograph at its natural size, zoomed from the
// pop-up menu of the picture, closed with a double-click on it. Whichever way
// it closes, it says so (closed), and the record card comes back.
class frmImg : public QWidget {
    Q_OBJECT

public:
    // A picture with more points is shown scaled down to this many.
    static constexpr qint64 MaxShownPixels = 32'000'000;

    explicit frmImg(QWidget* parent = nullptr);

    // A viewer of its own on a stored photograph, shown at once; it goes when closed.
    static frmImg* showPhoto(QWidget* parent, const QString& caption, const QString& path);

    // Both are read when the viewer is shown.
    void SetCaption(const QString& caption);
    void SetImage(const QString& path);

    // The picture's size at 100 %; empty when it could not be read.
    QSize naturalSize() const { return {m_naturalWidth, m_naturalHeight}; }
    // Shows the picture at factor times its natural size (never its current one).
    void Zoom(double factor);

Q_SIGNALS:
    // The viewer closed, whichever way (the record card comes back on it).
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPhoto();
    void FitWindowToPicture();
    QAction* zoomItem(const char* name, const QString& text, double factor);

    QScrollArea* m_scroll;
    QLabel* m_foto;
    QMenu* m_menu;
    PhotoReader* m_reader;
    QString m_caption;
    QString m_path;
    int m_naturalWidth = 0;
    int m_naturalHeight = 0;
    bool m_loaded = false;
};
