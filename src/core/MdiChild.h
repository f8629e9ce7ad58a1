#pragma once

#include <QPixmap>
#include <QWidget>

// Base of every screen that lives inside the main window. The main window asks
// all screens QueryUnload() before it closes any of them; Unload() runs once
// when a screen really closes (storing column widths and the like).
class MdiChild : public QWidget {
    Q_OBJECT

public:
    explicit MdiChild(QWidget* parent = nullptr);

    // May the window close? A screen with unsaved work may ask and refuse.
    virtual bool QueryUnload() { return true; }
    // Set by the main window once it has asked, so the question is not repeated.
    void setUnloadAgreed(bool agreed) { m_unloadAgreed = agreed; }

    // Whether the main window opens this screen maximised.
    virtual bool opensMaximized() const { return true; }

protected:
    virtual void Unload() {}
    void closeEvent(QCloseEvent* event) override;
    // Every screen shows the application's background picture behind its controls.
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    bool m_unloadAgreed = false;
    bool m_unloaded = false;
};
