// The helpers every grid shares: the keyboard, the column widths remembered
// per window caption and column name, Enter-to-Tab in text boxes, and the sort
// menu with its column finder.
#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/grid/GridFunctions.h"
#include "core/MdiChild.h"
#include "core/data/RecordSet.h"
#include "core/data/RegistryFunctions.h"
#include "core/grid/SortMenu.h"
#include "GridHost.h"
#include "TestSupport.h"
#include "core/grid/TextBoxFunctions.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace RegistryFunctions;
using TestSupport::AppFixture;

namespace {

// Takes the caption first and hands it on second, since GridHost expects the SQL before it. The
// fixed size gives the tests that click or measure columns enough room.
struct Host : TestSupport::GridHost {
    Host(const QString& caption, const QString& sql) : GridHost(sql, caption, QSize(800, 300)) {}
};
using TestSupport::showActive;

// Builds the path root\caption\column, for example Espécies\Nome below the root. Nothing in it
// tells two windows with the same caption apart, which is why they share widths.
QString keyOf(const QString& caption, const QString& column)
{
    return RegistryRoot() + QLatin1Char('\\') + caption + QLatin1Char('\\') + column;
}

// Reads the registry directly, so a test can check what was stored without going through
// GridFunctions. If the key cannot be opened the result is an invalid QVariant, whose toInt() is 0
// and matches none of the expected widths.
QVariant storedWidth(const QString& caption, const QString& column)
{
    RegKey key;
    QVariant v;
    if (OpenKey(keyOf(caption, column), false, key) == ERROR_SUCCESS)
        QueryRegistryValue(key, QStringLiteral("Width"), v);
    return v;
}

} // namespace

// The width tests leave keys behind under RegistryRoot, so each of them starts with its own
// AppFixture. Only enterToTab and twips do without one, as they use neither registry nor database.
class GridFunctionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void getColumnWidthStoresTheDefaultOnce();
    void getColumnWidthRepairsAMissingValue();
    void saveColumnWidthNeverCreatesAKey();
    void widthsRoundTripThroughAWindow();
    void windowsWithOneCaptionShareWidths();
    void gridKeyPress_data();
    void gridKeyPress();
    void enterToTab();
    void columnAtX_data();
    void columnAtX();
    void sortMenu();
    void twips();
};

// The first call finds nothing, returns its default of 120 and stores it. The second call offers
// 80 but must get 120, because a stored width wins over a later default.
void GridFunctionsTest::getColumnWidthStoresTheDefaultOnce()
{
    AppFixture app;
    QCOMPARE(GridFunctions::GetColumnWidth(QStringLiteral("Espécies"), QStringLiteral("Nome"), 120), 120);
    RegKey key;
    QCOMPARE(OpenKey(keyOf(QStringLiteral("Espécies"), QStringLiteral("Nome")), false, key), ERROR_SUCCESS);
    QCOMPARE(ValueKind(key, QStringLiteral("Width")), REG_DWORD);
    QCOMPARE(storedWidth(QStringLiteral("Espécies"), QStringLiteral("Nome")).toInt(), 120);
    QCOMPARE(GridFunctions::GetColumnWidth(QStringLiteral("Espécies"), QStringLiteral("Nome"), 80), 120);
}

// Covers a key that is there without its Width value: the default must be returned and also
// written, just as when the whole key is missing.
void GridFunctionsTest::getColumnWidthRepairsAMissingValue()
{
    AppFixture app;
    RegKey key;
    QCOMPARE(CreateKey(keyOf(QStringLiteral("Plantel"), QStringLiteral("Anilha")), key), ERROR_SUCCESS);
    SetRegistryValue(key, QStringLiteral("Outro"), REG_DWORD, 5); // the key exists, "Width" does not
    QCOMPARE(GridFunctions::GetColumnWidth(QStringLiteral("Plantel"), QStringLiteral("Anilha"), 90), 90);
    QCOMPARE(storedWidth(QStringLiteral("Plantel"), QStringLiteral("Anilha")).toInt(), 90);
}

// The same save is tried twice. The first is dropped because no key exists; after GetColumnWidth
// has created the key with 100, the second stores 300. Widths must therefore be loaded before they
// can be saved.
void GridFunctionsTest::saveColumnWidthNeverCreatesAKey()
{
    AppFixture app;
    GridFunctions::SaveColumnWidth(QStringLiteral("Plantel"), QStringLiteral("IDADE"), 300);
    QVERIFY(!KeyExists(keyOf(QStringLiteral("Plantel"), QStringLiteral("IDADE"))));
    GridFunctions::GetColumnWidth(QStringLiteral("Plantel"), QStringLiteral("IDADE"), 100);
    GridFunctions::SaveColumnWidth(QStringLiteral("Plantel"), QStringLiteral("IDADE"), 300);
    QCOMPARE(storedWidth(QStringLiteral("Plantel"), QStringLiteral("IDADE")).toInt(), 300);
}

void GridFunctionsTest::widthsRoundTripThroughAWindow()
{
    AppFixture app;
    // Kept outside the block because the first window is gone by the time the second one is
    // compared with this width.
    int given = 0;
    {
        Host first(QStringLiteral("Espécies"), QStringLiteral("SELECT * FROM Especies"));
        // Hidden before the widths are loaded, to check that a hidden column gets its key as well.
        first.grid->column(QStringLiteral("CodEspecie")).setVisible(false);
        given = first.grid->column(QStringLiteral("Prefixo")).width();
        GridFunctions::LoadColumnWidths(first.grid);
        // Every column has its key now, the hidden one included.
        for (int c = 0; c < first.grid->columnCount(); ++c)
            QVERIFY(KeyExists(keyOf(QStringLiteral("Espécies"), first.grid->column(c).name())));
        showActive(&first);
        // Resizes the section in the header itself, as dragging it would, so saving has to pick up
        // the change from the view. Section 2 is Prefixo.
        first.grid->view()->horizontalHeader()->resizeSection(2, given + 40);
        GridFunctions::SaveColumnWidths(first.grid);
    }
    Host second(QStringLiteral("Espécies"), QStringLiteral("SELECT * FROM Especies"));
    // A new window does not start with the saved width, so the match further down can come only
    // from LoadColumnWidths.
    QVERIFY(second.grid->column(QStringLiteral("Prefixo")).width() != given + 40);
    GridFunctions::LoadColumnWidths(second.grid);
    QCOMPARE(second.grid->column(QStringLiteral("Prefixo")).width(), given + 40);
    showActive(&second);
    // Checks the view too, since a width held by the column would be of no use if the shown table
    // ignored it.
    QCOMPARE(second.grid->view()->columnWidth(2), given + 40);
}

void GridFunctionsTest::windowsWithOneCaptionShareWidths()
{
    AppFixture app;
    Host species(QStringLiteral("Tabela"), QStringLiteral("SELECT Nome, Prefixo FROM Especies"));
    // The alias gives this window a Nome column from another table and in another position, so the
    // shared width can be matched only by caption and column name.
    Host states(QStringLiteral("Tabela"), QStringLiteral("SELECT CodEstado, Estado AS Nome FROM Passaros_Estado"));
    Host other(QStringLiteral("Outra"), QStringLiteral("SELECT Nome FROM Especies"));
    // Loading comes first because it creates the keys; without them the save of 333 would be
    // dropped.
    GridFunctions::LoadColumnWidths(species.grid);
    GridFunctions::LoadColumnWidths(other.grid);
    species.grid->column(QStringLiteral("Nome")).setWidth(333);
    GridFunctions::SaveColumnWidths(species.grid);
    GridFunctions::LoadColumnWidths(states.grid);
    GridFunctions::LoadColumnWidths(other.grid);
    QCOMPARE(states.grid->column(QStringLiteral("Nome")).width(), 333);
    QVERIFY(other.grid->column(QStringLiteral("Nome")).width() != 333);
}

// Enter is swallowed (its code becomes 0) and moves one cell on, Escape keeps its code but
// discards the edit, and a letter passes through with no effect.
void GridFunctionsTest::gridKeyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("cancels");
    QTest::newRow("Enter") << 13 << 0 << true << false;
    QTest::newRow("Escape") << 27 << 27 << false << true;
    QTest::newRow("letter") << int('a') << int('a') << false << false;
}

void GridFunctionsTest::gridKeyPress()
{
    QFETCH(int, key);
    QFETCH(int, after);
    QFETCH(bool, moves);
    QFETCH(bool, cancels);
    AppFixture app;
    Host host(QStringLiteral("Espécies"), QStringLiteral("SELECT * FROM Especies"));
    showActive(&host);
    QVERIFY(host.grid->setCurrentCell(0, 2));
    host.grid->view()->setFocus();
    // Leaves an unsaved edit in the row, so that Escape has something to cancel and the other keys
    // can be seen to keep it.
    host.grid->column(2).setValue(QStringLiteral("ZZ"));
    QVERIFY(host.grid->isDirty());
    int code = key;
    // The code is passed by reference, and the function reports through it: 0 means that the key
    // has been dealt with.
    GridFunctions::GridKeyPress(host.grid, code);
    QCOMPARE(code, after);
    QCoreApplication::processEvents(); // the Tab arrives after the key
    QCOMPARE(host.grid->currentColumn(), moves ? 3 : 2);
    QCOMPARE(host.grid->isDirty(), !cancels);
}

void GridFunctionsTest::enterToTab()
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    showActive(&form);
    first->setFocus();
    int code = 'x';
    TextBoxFunctions::EnterToTab(code);
    QCOMPARE(code, int('x'));
    code = 13;
    TextBoxFunctions::EnterToTab(code);
    QCOMPARE(code, 0);
    // The focus moves only once the event loop has handled the Tab, so the check is repeated until
    // it succeeds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), second);
}

// The places are given as words because the pixel positions are known only after the grid is
// shown. The name "antes" in a row means that the remembered name must be left as it was.
void GridFunctionsTest::columnAtX_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("inside the second column") << "inside 1" << true << "Prefixo";
    // The left edge itself does not count as inside the column, so x equal to left() finds
    // nothing.
    QTest::newRow("on a left edge") << "edge 1" << false << "antes";
    QTest::newRow("right of every column") << "beyond" << false << "antes";
    QTest::newRow("where the hidden column would be") << "hidden" << true << "Periodo de incubação";
}

void GridFunctionsTest::columnAtX()
{
    QFETCH(QString, where);
    QFETCH(bool, found);
    QFETCH(QString, name);
    AppFixture app;
    Host host(QStringLiteral("Espécies"), QStringLiteral("SELECT Nome, Prefixo, [Ovo de início de choco], [Periodo de incubação] FROM Especies"));
    host.grid->column(2).setVisible(false);
    showActive(&host);
    const GridColumn& second = host.grid->column(1);
    int x = 0;
    if (where == QLatin1String("inside 1"))
        x = second.left() + second.width() / 2;
    else if (where == QLatin1String("edge 1"))
        x = second.left();
    else if (where == QLatin1String("beyond"))
        x = host.grid->column(3).left() + host.grid->column(3).width() + 5;
    else
        x = host.grid->column(3).left() + 2; // the hidden column takes no room
    // A starting value that is no column's name, so a failed search can be seen to leave it alone.
    QString remembered = QStringLiteral("antes");
    QCOMPARE(GridFunctions::ColumnAtX(host.grid, x, remembered), found);
    QCOMPARE(remembered, name);
}

void GridFunctionsTest::sortMenu()
{
    AppFixture app;
    Host host(QStringLiteral("Ovos Postos"), QStringLiteral("SELECT Nome, Prefixo FROM Especies"));
    SortMenu sort(host.grid, &host, QStringLiteral("mnuOrder"), QStringLiteral("mnuOrd"));
    QSignalSpy requested(&sort, &SortMenu::sortRequested);
    showActive(&host);
    QTableView* v = host.grid->view();

    // Chosen before any heading was right-clicked: nothing to sort by.
    sort.item()->trigger();
    QCOMPARE(requested.count(), 0);

    // A right click on a cell must not open the menu; only the headings do that.
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(1, 1)).center());
    QVERIFY(!host.findChild<QMenu*>(QStringLiteral("mnuOrder"))->isVisible());

    // Ten pixels into the heading of column 1, which is Prefixo, the column the menu should then
    // remember.
    const QPoint heading(v->horizontalHeader()->sectionViewportPosition(1) + 10, 5);
    QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::RightButton, {}, heading);
    QMenu* menu = host.findChild<QMenu*>(QStringLiteral("mnuOrder"));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(sort.column(), QStringLiteral("Prefixo"));
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("mnuOrd"))->text(), QStringLiteral("Ordenar por este campo"));
    menu->findChild<QAction*>(QStringLiteral("mnuOrd"))->trigger();
    // Triggering the action from code does not close the popup as a click on it would, so it is
    // closed here.
    menu->hide();
    // A count of 1 covers the whole test: the trigger made before any heading was clicked must
    // have sent nothing.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().toString(), QStringLiteral("Prefixo"));
}

// A pixel is 15 twips, so 1440 gives exactly 96, while 2300 / 15 is 153.33 and comes out as the
// whole number 153.
void GridFunctionsTest::twips()
{
    QCOMPARE(GridFunctions::Twips(1440), 96);
    QCOMPARE(GridFunctions::Twips(2300), 153);
}

QTEST_MAIN(GridFunctionsTest)
#include "GridFunctionsTest.moc"
