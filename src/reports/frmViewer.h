#pragma once

#include "core/MdiChild.h"

#include <memory>

class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class ReportView;

namespace report {
class Engine;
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

    // A print request: the one viewer window, brought forward, showing the template.
    static frmViewer* ShowReport(const QString& name);

    ReportView* viewer() const { return m_viewer; }
    QString statusText() const;

private:
    void buildMenu();
    void LoadReport();
    void mnuCRToolbar_Click();
    void mnuDisplayGroupTree_Click();

    QMenuBar* m_menu;
    ReportView* m_viewer;
    QStatusBar* m_status;
    QLabel* m_statusText;
    QAction* m_mnuCustomToolbar = nullptr;
    QAction* m_mnuCRToolbar = nullptr;
    QAction* m_mnuDisplayGroupTree = nullptr;
    QAction* m_mnuAbout = nullptr;
    std::unique_ptr<report::Engine> m_engine;
    QString m_report;
};
