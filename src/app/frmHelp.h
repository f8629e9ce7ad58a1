#pragma once

#include <QWidget>

class QTextBrowser;
class QListWidget;

// The user's manual: HTML pages under HELP/, shown in a window of its own
// owned by the main window, with the table of contents on the left. Every
// page, and every link followed, is the interface language's page when there
// is one (HELP/en/, HELP/es/), else the Portuguese page of the same name.
class frmHelp : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* owner);

    // Opens the manual at its first page; false when no manual is installed.
    bool ShowDefaultTopic();
    // A page by its file name, with or without an anchor ("plantel.html#arquivo").
    bool ShowTopic(const QString& page);

private:
    // The file name of the page shown.
    QString currentPage() const;
    void loadContents();
    void followLink(const QUrl& link);
    void markCurrentTopic();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
};
