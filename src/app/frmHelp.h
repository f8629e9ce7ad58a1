#pragma once

#include <QWidget>

class QTextBrowser;
class QListWidget;

// The user's manual: HTML pages under HELP/, shown in a window of its own
// owned by the main window, with the table of contents on the left.
class frmHelp : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* owner);

    // Opens the manual at its first page; false when no manual is installed.
    bool ShowDefaultTopic();
    bool ShowTopic(const QString& page);

private:
    void loadContents();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
};
