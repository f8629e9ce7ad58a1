#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>

class MdiChild;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;

// The application's main window: the frame of every screen, the menu, the
// status bar with date and time, help and the About box.
class frmMDI : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // The one main window (null before start and after it has ended).
    static frmMDI* instance();

    QMdiArea* mdiArea() const { return m_mdi; }

    // Shows the one instance of a screen: creates it on first use, otherwise
    // brings the open window to the front.
    MdiChild* ShowChild(const QString& name, const std::function<MdiChild*()>& factory);
    // The open screen of that name, or null.
    MdiChild* FindChild(const QString& name) const;
    QList<MdiChild*> children() const;

    void ShowHelp();
    void ShowAbout();
    void ShowOptions();

    // Closes every screen and window of the program after asking each whether
    // it may; false (and nothing closed) when one refuses.
    bool CloseScreens();
    // After the database has been opened again: the status bar says how it went.
    void ShowDatabaseState();
    // The open database: its file name in the title, its path in the status bar's tool-tip.
    void ShowDatabaseName();
    // The status bar's count of the agenda's tasks due today and overdue.
    void ShowAgendaCount();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildStatusBar();
    void updateClock();
    bool closeOwnWindows();
    QAction* addItem(QWidget* menu, const QString& name, const QString& text, std::function<void()> handler);

    QMdiArea* m_mdi;
    QLabel* m_date = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_agenda = nullptr;
    int m_ticks = 0;
    QTimer m_clock;
    QWidget* m_help = nullptr;
    QWidget* m_options = nullptr;
};
