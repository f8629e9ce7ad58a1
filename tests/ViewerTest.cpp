// The report viewer window: its menus and check marks, one window that every
// print request reuses, the "Form Load" message, and the viewer control's
// pages, group tree, printing and export.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/DbError.h"
#include "reports/ReportView.h"
#include "reports/ViewerDialogs.h"
#include "app/frmMDI.h"
#include "reports/frmViewer.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The page the viewer shows, as its page box says (counted from 0).
int shownPage(const ReportView* view)
{
    return view->findChild<QSpinBox*>(QStringLiteral("spnPage"))->value() - 1;
}

// The order of the members matters: the fixture comes first and goes last, so the message recorder
// and the main window live entirely within its lifetime.
struct World {
    TestSupport::AppFixture app;
    TestSupport::MessageRecorder messages;
    frmMDI mdi;

    explicit World(const TestSupport::AppFixture::Options& options = {})
        : app(options)
    {
        // The demo option brings its own birds, so the small report data is added only without it.
        // Templates and data source are needed in both cases, and before the first ShowReport.
        if (!options.demo)
            ReportFixture::fill(app.db());
        ReportFixture::installTemplates(app.folder());
        ReportFixture::registerDataSource(app.databasePath());
        mdi.show();
    }
    // Picks the viewers out of the main window's children by type, so a test can tell whether a
    // request opened a second one.
    QList<frmViewer*> viewers() const
    {
        QList<frmViewer*> out;
        for (MdiChild* c : mdi.children())
            if (auto* v = qobject_cast<frmViewer*>(c))
                out << v;
        return out;
    }
};

QAction* action(QWidget* w, const char* name)
{
    auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
    if (!a)
        qWarning("no action %s", name);
    return a;
}

// The tool-bar button of an action, as the user clicks it.
QWidget* toolButton(QWidget* w, const char* name)
{
    // widgetForAction gives null for a bar that does not hold the action, so the loop ends at the
    // first bar that does.
    for (auto* bar : w->findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(action(w, name)))
            return button;
    qWarning("no button for %s", name);
    return nullptr;
}

// Sets the demo option with its default values. The tests of paging and of the group tree use it
// because they need a report of several pages and groups.
TestSupport::AppFixture::Options demoAviary()
{
    TestSupport::AppFixture::Options o;
    o.demo = DemoData::Options{};
    return o;
}

// NIDOTECA_SCREENSHOTS=folder keeps pictures of the window for looking at it.
void keepPicture(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
    // Events are processed whether or not a picture is kept, so a run with the variable set goes
    // through the same steps as one without it.
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// Each test builds its own World and opens reports through ShowReport, as the rest of the program
// would. Menus and page buttons are driven through their actions, printing and export through the
// tool-bar buttons, and the dialogs are answered by responders. The date in the environment and
// the final clearing of the responders are shared by all of them.
class ViewerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowAndMenus();
    void checkMarksFollowToolbarAndTree();
    void oneWindowForEveryRequest();
    void missingListagensFolder();
    void brokenTemplate();
    void pagesAndZoom();
    void groupTreeShowsItsPage();
    void printThroughTheDialog();
    void exportToPdf();
};

// Runs once before the first test, so the date is already in the environment when any World is
// built.
void ViewerTest::initTestCase()
{
    qputenv("NIDOTECA_TODAY", ReportFixture::kToday);
}

// The responders are static and capture locals of the test that set them. Clearing them here
// covers a test that stopped at a failed check before reaching its own clean-up.
void ViewerTest::cleanupTestCase()
{
    qunsetenv("NIDOTECA_TODAY");
    ViewerDialogs::setPrintResponder(nullptr);
    ViewerDialogs::setSaveResponder(nullptr);
}

void ViewerTest::windowAndMenus()
{
    World w;
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QVERIFY(v);
    QCOMPARE(v->objectName(), QStringLiteral("frmViewer"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Viewer"));
    QVERIFY(qobject_cast<QMdiSubWindow*>(v->parentWidget())->isMaximized());
    QVERIFY(v->findChild<ReportView*>(QStringLiteral("CRViewer1")));
    QVERIFY(v->findChild<QStatusBar*>(QStringLiteral("StatusBar")));
    QCOMPARE(v->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Plantel"));
    QVERIFY(w.messages.messages.isEmpty());

    // The viewer's own menu bar, inside the window.
    auto* bar = v->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList menus;
    for (QAction* a : bar->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"View", "Help"}));
    const QList<QAction*> view = bar->actions().at(0)->menu()->actions();
    QCOMPARE(view.size(), 4);
    QCOMPARE(view[0]->objectName(), QStringLiteral("mnuCustomToolbar"));
    QCOMPARE(view[0]->text(), QStringLiteral("Display Custom Toolbar"));
    QVERIFY(view[1]->isSeparator());
    QCOMPARE(view[2]->text(), QStringLiteral("Display Crystal Toolbar"));
    QCOMPARE(view[3]->text(), QStringLiteral("Display Group Tree"));
    QCOMPARE(action(v, "mnuAbout")->text(), QStringLiteral("About"));

    // The control fills the window above the status bar.
    const auto* control = v->findChild<ReportView*>();
    const auto* status = v->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    QCOMPARE(control->geometry().left(), 0);
    QCOMPARE(control->width(), v->width());
    QVERIFY(control->geometry().bottom() < status->geometry().top());
    keepPicture(&w.mdi, QStringLiteral("viewer-plantel"));
}

void ViewerTest::checkMarksFollowToolbarAndTree()
{
    World w;
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    ReportView* control = v->findChild<ReportView*>();
    QAction* custom = action(v, "mnuCustomToolbar");
    QAction* toolbar = action(v, "mnuCRToolbar");
    QAction* tree = action(v, "mnuDisplayGroupTree");
    QVERIFY(custom->isChecked() && toolbar->isChecked() && tree->isChecked());
    QVERIFY(control->isToolbarVisible() && control->isGroupTreeVisible());

    toolbar->trigger();
    QVERIFY(!toolbar->isChecked());
    QVERIFY(!control->isToolbarVisible());
    QVERIFY(control->findChild<QToolBar*>(QStringLiteral("CRToolbar"))->isHidden());
    QVERIFY(tree->isChecked() && control->isGroupTreeVisible());
    toolbar->trigger();
    QVERIFY(toolbar->isChecked());
    QVERIFY(control->isToolbarVisible());

    tree->trigger();
    QVERIFY(!tree->isChecked());
    QVERIFY(control->findChild<QTreeWidget*>(QStringLiteral("GroupTree"))->isHidden());
    keepPicture(v, QStringLiteral("viewer-without-tree"));
    tree->trigger();
    QVERIFY(tree->isChecked() && control->isGroupTreeVisible());

    // "Display Custom Toolbar" does nothing and keeps its tick.
    custom->trigger();
    QVERIFY(custom->isChecked());
    QVERIFY(control->isToolbarVisible() && control->isGroupTreeVisible());

    // A later request keeps what the user chose in this window.
    toolbar->trigger();
    frmViewer::ShowReport(QStringLiteral("Crias.rpt"));
    QVERIFY(!toolbar->isChecked());
    QVERIFY(!control->isToolbarVisible());
}

void ViewerTest::oneWindowForEveryRequest()
{
    World w;
    frmViewer* first = frmViewer::ShowReport(QStringLiteral("Crias.rpt"));
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Crias"));
    QCOMPARE(first->findChild<ReportView*>()->document()->templateName, QStringLiteral("Crias.rpt"));

    // Another screen comes in front; printing the stock brings the viewer back with the stock.
    w.mdi.ShowChild(QStringLiteral("frmOutro"), [] { return new MdiChild; });
    QVERIFY(w.mdi.mdiArea()->activeSubWindow()->widget() != first);
    frmViewer* second = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QCOMPARE(second, first);
    QCOMPARE(w.viewers().size(), 1);
    QCOMPARE(w.mdi.mdiArea()->activeSubWindow()->widget(), first);
    QCOMPARE(first->Report(), QStringLiteral("Plantel.rpt"));
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Plantel"));
    QCOMPARE(first->findChild<ReportView*>()->document()->templateName, QStringLiteral("Plantel.rpt"));
    QCOMPARE(shownPage(first->findChild<ReportView*>()), 0);

    // Closed and asked again: a new window, starting with toolbar and tree shown.
    action(first, "mnuCRToolbar")->trigger();
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.viewers().size(), 0);
    frmViewer* third = frmViewer::ShowReport(QStringLiteral("Arquivo.rpt"));
    QVERIFY(action(third, "mnuCRToolbar")->isChecked());
    QVERIFY(third->findChild<ReportView*>()->isToolbarVisible());
    QCOMPARE(third->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Arquivo de Aves"));
    QVERIFY(w.messages.messages.isEmpty());
}

void ViewerTest::missingListagensFolder()
{
    World w;
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QVERIFY(v->findChild<ReportView*>()->pageCount() > 0);
    QVERIFY(QDir(QDir(w.app.folder()).filePath(QStringLiteral("Listagens"))).removeRecursively());

    frmViewer::ShowReport(QStringLiteral("Crias.rpt"));
    QCOMPARE(w.messages.messages.size(), 1);
    const auto& m = w.messages.messages.first();
    QCOMPARE(m.title, QStringLiteral("Form Load"));
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(m.text.startsWith(QStringLiteral("Error: 76\n\rModelo de listagem \"Crias.rpt\": a pasta \"")), qPrintable(m.text));
    QVERIFY2(m.text.endsWith(QStringLiteral("Listagens\" não existe")), qPrintable(m.text));
    // The window stays open, empty.
    QCOMPARE(w.viewers().size(), 1);
    QCOMPARE(v->findChild<ReportView*>()->pageCount(), 0);
    QVERIFY(!v->findChild<ReportView*>()->document());
    QVERIFY(v->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text().isEmpty());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void ViewerTest::brokenTemplate()
{
    World w;
    QFile f(QDir(w.app.folder()).filePath(QStringLiteral("Listagens/Plantel.rpt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Relatorio]\nTitulo = Plantel\n[Consulta]\nDELETE FROM Passaros\n[Coluna]\nCampo = A\n");
    f.close();
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QCOMPARE(w.messages.messages.size(), 1);
    QVERIFY2(w.messages.lastText().startsWith(QStringLiteral("Error: 23\n\rModelo de listagem \"Plantel.rpt\": a consulta "
                                                             "tenta alterar a base de dados")),
             qPrintable(w.messages.lastText()));
    QCOMPARE(w.app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 5);
    QCOMPARE(v->findChild<ReportView*>()->pageCount(), 0);
}

void ViewerTest::pagesAndZoom()
{
    World w(demoAviary());
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    ReportView* c = v->findChild<ReportView*>();
    const int pages = c->pageCount();
    QVERIFY(pages >= 3);
    auto* spin = c->findChild<QSpinBox*>(QStringLiteral("spnPage"));
    QCOMPARE(spin->value(), 1);
    QVERIFY(!action(c, "actPreviousPage")->isEnabled());
    action(c, "actNextPage")->trigger();
    QCOMPARE(shownPage(c), 1);
    QCOMPARE(spin->value(), 2);
    action(c, "actLastPage")->trigger();
    QCOMPARE(shownPage(c), pages - 1);
    QVERIFY(!action(c, "actNextPage")->isEnabled());
    action(c, "actNextPage")->trigger();
    QCOMPARE(shownPage(c), pages - 1);
    spin->setValue(2);
    QCOMPARE(shownPage(c), 1);
    action(c, "actFirstPage")->trigger();
    QCOMPARE(shownPage(c), 0);

    c->setZoom(1.0);
    action(c, "actZoomIn")->trigger();
    QCOMPARE(c->zoom(), 1.25);
    action(c, "actZoomOut")->trigger();
    action(c, "actZoomOut")->trigger();
    QCOMPARE(c->zoom(), 0.75);
    keepPicture(&w.mdi, QStringLiteral("viewer-demo"));
}

void ViewerTest::groupTreeShowsItsPage()
{
    World w(demoAviary());
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    ReportView* c = v->findChild<ReportView*>();
    auto* tree = c->findChild<QTreeWidget*>(QStringLiteral("GroupTree"));
    QVERIFY(tree->topLevelItemCount() >= 3);
    // Species at the top, their breeds below, as the report groups them.
    QCOMPARE(tree->topLevelItem(0)->text(0), c->document()->outline.front().text);
    QVERIFY(tree->topLevelItem(0)->childCount() >= 1);
    QVERIFY(tree->topLevelItem(0)->child(0)->text(0).startsWith(QStringLiteral("Raça ")));

    QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
    int expected = -1;
    for (const auto& e : c->document()->outline)
        if (e.level == 0 && e.text == last->text(0))
            expected = e.page;
    QVERIFY(expected > 0);
    tree->scrollToItem(last);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(last).center());
    QCOMPARE(shownPage(c), expected);
    keepPicture(v, QStringLiteral("viewer-group"));
}

void ViewerTest::printThroughTheDialog()
{
    World w;
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("OvosPostos.rpt"));
    const QString pdf = QDir(w.app.folder()).filePath(QStringLiteral("impresso.pdf"));
    int asked = 0;
    ViewerDialogs::setPrintResponder([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(toolButton(v->findChild<ReportView*>(), "actPrint"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QVERIFY(ReportFixture::pdfText(pdf).contains(QStringLiteral("Ninhada CAN_2024_0001")));
    QCOMPARE(w.mdi.statusBar()->currentMessage(), QStringLiteral("Impresso no ficheiro impresso.pdf"));
    w.mdi.statusBar()->clearMessage();

    // Cancelled in the dialog: nothing printed.
    QFile::remove(pdf);
    ViewerDialogs::setPrintResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    QVERIFY(!v->findChild<ReportView*>()->printReport());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(w.mdi.statusBar()->currentMessage(), QString());
    ViewerDialogs::setPrintResponder(nullptr);
    QVERIFY(w.messages.messages.isEmpty());
}

void ViewerTest::exportToPdf()
{
    World w;
    frmViewer* v = frmViewer::ShowReport(QStringLiteral("Arquivo.rpt"));
    QString suggested;
    const QString chosen = QDir(w.app.folder()).filePath(QStringLiteral("arquivo"));
    ViewerDialogs::setSaveResponder([&](const QString& s) {
        suggested = s;
        return chosen;
    });
    QTest::mouseClick(toolButton(v->findChild<ReportView*>(), "actExportPdf"), Qt::LeftButton);
    QVERIFY(suggested.endsWith(QStringLiteral("/Arquivo.pdf")));
    QVERIFY(ReportFixture::pdfText(chosen + QStringLiteral(".pdf")).contains(QStringLiteral("CAN-OLD")));
    // Said in passing, with the file's name, in the main window's status bar.
    QCOMPARE(w.mdi.statusBar()->currentMessage(), QStringLiteral("Gravado: arquivo.pdf"));
    w.mdi.statusBar()->clearMessage();

    // A file that cannot be written: the reason, with the window's caption.
    ViewerDialogs::setSaveResponder([&](const QString&) { return QStringLiteral("/pasta/que/nao/existe/a.pdf"); });
    QVERIFY(!v->findChild<ReportView*>()->exportPdf());
    QCOMPARE(w.messages.messages.size(), 1);
    QCOMPARE(w.messages.messages.first().title, QStringLiteral("Viewer"));
    QCOMPARE(w.messages.messages.first().icon, QMessageBox::Critical);
    QVERIFY(w.messages.lastText().contains(QStringLiteral("/pasta/que/nao/existe/a.pdf")));
    QCOMPARE(w.mdi.statusBar()->currentMessage(), QString());

    // Cancelled: nothing written, nothing said.
    ViewerDialogs::setSaveResponder([](const QString&) { return QString(); });
    QVERIFY(!v->findChild<ReportView*>()->exportPdf());
    QCOMPARE(w.messages.messages.size(), 1);
    ViewerDialogs::setSaveResponder(nullptr);
}

QTEST_MAIN(ViewerTest)
#include "ViewerTest.moc"
