#include "reports/frmViewer.h"

#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "reports/data/ReportEngine.h"
#include "reports/data/ReportError.h"
#include "reports/ReportView.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressDialog>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

// The hourglass for as long as a report is being read, whatever happens.
frmViewer::frmViewer(QWidget* parent)
    : MdiChild(parent), m_menu(new QMenuBar(this)), m_viewer(new ReportView(this)), m_status(new QStatusBar(this)),
      m_statusText(new QLabel(m_status))
{
    setObjectName(QStringLiteral("frmViewer"));
    setWindowTitle(tr("Viewer"));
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
    QMenu* view = m_menu->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    const auto item = [&](QMenu* menu, const QString& name, const QString& text, bool ticked) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(ticked);
        a->setChecked(ticked);
        return a;
    };
    m_mnuCustomToolbar = item(view, QStringLiteral("mnuCustomToolbar"), tr("Display Custom Toolbar"), true);
    view->addSeparator();
    m_mnuCRToolbar = item(view, QStringLiteral("mnuCRToolbar"), tr("Display Crystal Toolbar"), true);
    m_mnuDisplayGroupTree = item(view, QStringLiteral("mnuDisplayGroupTree"), tr("Display Group Tree"), true);
    QMenu* help = m_menu->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("mnuViewerHelp"));
    m_mnuAbout = item(help, QStringLiteral("mnuAbout"), tr("About"), false);

    // This item does nothing and keeps its tick.
    connect(m_mnuCustomToolbar, &QAction::triggered, m_mnuCustomToolbar, [this] { m_mnuCustomToolbar->setChecked(true); });
    connect(m_mnuCRToolbar, &QAction::triggered, this, &frmViewer::toggleToolBar);
    connect(m_mnuDisplayGroupTree, &QAction::triggered, this, &frmViewer::toggleGroupTree);
}

void frmViewer::toggleToolBar()
{
    m_viewer->setToolbarVisible(!m_viewer->isToolbarVisible());
    m_mnuCRToolbar->setChecked(m_viewer->isToolbarVisible());
}

void frmViewer::toggleGroupTree()
{
    m_viewer->setGroupTreeVisible(!m_viewer->isGroupTreeVisible());
    m_mnuDisplayGroupTree->setChecked(m_viewer->isGroupTreeVisible());
}

void frmViewer::SetReport(const QString& name)
{
    const QString shown = m_report;
    const QStringList selection = m_selection;
    m_report = name;
    m_selection.clear();
    if (!LoadReport()) {
        m_report = shown;
        m_selection = selection;
    }
}

frmViewer* frmViewer::ShowReport(const QString& name)
{
    auto* viewer = qobject_cast<frmViewer*>(Navigation::send(OpenScreen{QStringLiteral("frmViewer")}));
    if (!viewer)
        return nullptr;
    viewer->SetReport(name);
    return viewer;
}

frmViewer* frmViewer::ShowReport(const QString& name, const QStringList& selection, int cardsPerSheet)
{
    auto* viewer = qobject_cast<frmViewer*>(Navigation::send(OpenScreen{QStringLiteral("frmViewer")}));
    if (!viewer)
        return nullptr;
    const QString shown = viewer->m_report;
    const QStringList chosen = viewer->m_selection;
    const int cards = viewer->m_cardsPerSheet;
    viewer->m_report = name;
    viewer->m_selection = selection;
    viewer->m_cardsPerSheet = cardsPerSheet;
    if (!viewer->LoadReport()) {
        viewer->m_report = shown;
        viewer->m_selection = chosen;
        viewer->m_cardsPerSheet = cards;
    }
    return viewer;
}

bool frmViewer::LoadReport()
{
    WaitCursor busy;
    int code = 0;
    QString message;
    try {
        const auto document = render(report::Engine::templatePath(m_report), busy);
        if (!document)
            return false; // cancelled: the viewer stays as it was
        m_viewer->setDocument(document);
        m_statusText->setText(document->title);
        return true;
    } catch (const db::Error& e) {
        code = e.code();
        message = e.description();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    }
    m_viewer->clear();
    m_statusText->clear();
    busy.restore();
    StopAndShow::show(this, {tr("Form Load"), QString(), QMessageBox::NoIcon},
                      tr("Error: %1\n\r%2").arg(code).arg(message));
    return true;
}

std::shared_ptr<const report::Document> frmViewer::render(const QString& path, WaitCursor& busy)
{
    // The report is made on a thread of its own, so that a slow one can show
    // its progress and be cancelled; the engine stops the query on the flag.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    report::RunOptions options;
    options.limits.cancel = cancel;
    options.selection = m_selection;
    options.cards.cards = m_cardsPerSheet;
    options.limits.maxMilliseconds = qint64(SettingsStore::ReportTimeout()) * 1000;
    // The database this run has open, whatever the data source entry names:
    // a run on another aviary prints that aviary, and only in that run.
    if (const db::ConnectionInfo open = DbConnection::info(); !open.path.isEmpty())
        options.source = open;
    const report::Engine engine(options);
    std::shared_ptr<const report::Document> document;
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            document = engine.open(path);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    worker->start();
    // Most reports are ready within a moment: no dialog for them.
    if (!worker->wait(kQuietWait)) {
        busy.restore();
        QProgressDialog progress(tr("A preparar a listagem \"%1\"...").arg(m_report), tr("Cancelar"),
                                 0, 0, this);
        progress.setObjectName(QStringLiteral("dlgProgresso"));
        progress.setWindowTitle(windowTitle());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QEventLoop loop;
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        connect(&progress, &QProgressDialog::canceled, &loop, [&cancel, &progress] {
            *cancel = true;
            progress.setLabelText(tr("A cancelar..."));
            progress.setCancelButton(nullptr);
        });
        progress.show();
        if (!worker->isFinished())
            loop.exec();
        worker->wait();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const db::Error& e) {
            if (*cancel && e.code() == report::Cancelled)
                return nullptr;
            throw;
        }
    }
    return document;
}
