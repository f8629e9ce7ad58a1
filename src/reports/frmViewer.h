#pragma once

#include "core/MdiChild.h"

#include <QStringList>

#include <chrono>
#include <memory>

class QAction;
class QLabel;
class WaitCursor;
class QMenuBar;
class QStatusBar;
class ReportView;

namespace report {
struct Document;
}

// The report viewer: shows one report template of the Listagens folder at a
// time. Every print request of the application goes to this one window, and
// each request replaces the report shown.
class frmViewer : public MdiChild {
    Q_OBJECT

public:
    explicit frmViewer(QWidget* parent = nullptr);
    ~frmViewer() override;

    // The template to show, a file name of the Listagens folder ("Plantel.rpt").
    // The report is read and shown at once; a failure shows the "Form Load"
    // message and leaves the window open and empty.
    void SetReport(const QString& name);
    QString Report() const { return m_report; }

    // A print request (other screens send a ShowReport request):
    // the one viewer window, brought forward, showing the template.
    static frmViewer* ShowReport(const QString& name);
    // The same for a template that prints what the user chose (cage cards):
    // the values are the query's table Selecao, the cards as many per sheet.
    static frmViewer* ShowReport(const QString& name, const QStringList& selection, int cardsPerSheet);


private:
    // A report slower than this shows a progress dialog with "Cancelar".
    static constexpr std::chrono::milliseconds kQuietWait{400};

    void buildMenu();
    // False when the user cancelled: nothing shown changed.
    bool LoadReport();
    // The document, or null when cancelled; throws db::Error on failure.
    std::shared_ptr<const report::Document> render(const QString& path, WaitCursor& busy);
    void toggleToolBar();
    void toggleGroupTree();

    QMenuBar* m_menu;
    ReportView* m_viewer;
    QStatusBar* m_status;
    QLabel* m_statusText;
    QAction* m_mnuCustomToolbar = nullptr;
    QAction* m_mnuCRToolbar = nullptr;
    QAction* m_mnuDisplayGroupTree = nullptr;
    QAction* m_mnuAbout = nullptr;
    QString m_report;
    QStringList m_selection;
    int m_cardsPerSheet = 8;
};
