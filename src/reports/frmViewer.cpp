#include "reports/frmViewer.h"

#include "core/data/DbError.h"
#include "core/Dialogs.h"
#include "reports/data/ReportEngine.h"
#include "reports/ReportView.h"
#include "core/frmMDI.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The hourglass for as long as a report is being read, whatever happens.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { release(); }
    void release()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

} // namespace

frmViewer::frmViewer(QWidget* parent)
    : MdiChild(parent), m_menu(new QMenuBar(this)), m_viewer(new ReportView(this)), m_status(new QStatusBar(this)),
      m_statusText(new QLabel(m_status))
{
    setObjectName(QStringLiteral("frmViewer"));
    setWindowTitle(QStringLiteral("Viewer"));
    m_viewer->setObjectName(QStringLiteral("CRViewer1"));
    m_status->setObjectName(QStringLiteral("StatusBar"));
    m_status->setSizeGripEnabled(false);
    m_statusText->setObjectName(QStringLiteral("StatusBar_Text"));
    m_status->addWidget(m_statusText, 1);
    buildMenu();

    // The child window's menu stays in the window: the main window's menu bar is not swapped.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_viewer, 1);
    layout->addWidget(m_status);
    resize(900, 640);
}

frmViewer::~frmViewer() = default;

void frmViewer::buildMenu()
{
    m_menu->setObjectName(QStringLiteral("MenuBar"));
    QMenu* view = m_menu->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    const auto item = [&](QMenu* menu, const QString& name, const QString& text, bool ticked) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(ticked);
        a->setChecked(ticked);
        return a;
    };
    m_mnuCustomToolbar = item(view, QStringLiteral("mnuCustomToolbar"), QStringLiteral("Display Custom Toolbar"), true);
    view->addSeparator();
    m_mnuCRToolbar = item(view, QStringLiteral("mnuCRToolbar"), QStringLiteral("Display Crystal Toolbar"), true);
    m_mnuDisplayGroupTree = item(view, QStringLiteral("mnuDisplayGroupTree"), QStringLiteral("Display Group Tree"), true);
    QMenu* help = m_menu->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuViewerHelp"));
    m_mnuAbout = item(help, QStringLiteral("mnuAbout"), QStringLiteral("About"), false);

    // This item does nothing and keeps its tick.
    connect(m_mnuCustomToolbar, &QAction::triggered, m_mnuCustomToolbar, [this] { m_mnuCustomToolbar->setChecked(true); });
    connect(m_mnuCRToolbar, &QAction::triggered, this, &frmViewer::mnuCRToolbar_Click);
    connect(m_mnuDisplayGroupTree, &QAction::triggered, this, &frmViewer::mnuDisplayGroupTree_Click);
}

void frmViewer::mnuCRToolbar_Click()
{
    m_viewer->setToolbarVisible(!m_viewer->isToolbarVisible());
    m_mnuCRToolbar->setChecked(m_viewer->isToolbarVisible());
}

void frmViewer::mnuDisplayGroupTree_Click()
{
    m_viewer->setGroupTreeVisible(!m_viewer->isGroupTreeVisible());
    m_mnuDisplayGroupTree->setChecked(m_viewer->isGroupTreeVisible());
}

void frmViewer::SetReport(const QString& name)
{
    m_report = name;
    LoadReport();
}

frmViewer* frmViewer::ShowReport(const QString& name)
{
    frmMDI* mdi = frmMDI::instance();
    if (!mdi)
        return nullptr;
    frmViewer* viewer = mdi->ShowChild<frmViewer>();
    viewer->SetReport(name);
    return viewer;
}

QString frmViewer::statusText() const
{
    return m_statusText->text();
}

void frmViewer::LoadReport()
{
    BusyCursor busy;
    int code = 0;
    QString message;
    try {
        if (!m_engine)
            m_engine = std::make_unique<report::Engine>();
        const auto document = m_engine->open(report::Engine::templatePath(m_report));
        m_viewer->setDocument(document);
        m_statusText->setText(document->title);
        return;
    } catch (const db::Error& e) {
        code = e.code();
        message = e.description();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    }
    m_viewer->clear();
    m_statusText->clear();
    busy.release();
    Dialogs::inform(this, QStringLiteral("Error: %1\n\r%2").arg(code).arg(message), QStringLiteral("Form Load"));
}
