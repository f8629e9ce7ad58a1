// The eggs-laid and chicks lists: what each selects, the age column, the sort
// menu with each window's translations (the age by its number of days), the
// print button, the menu entries and the remembered widths.
#include "ReportFixture.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "breeding/frmCrias.h"
#include "breeding/frmOvosPostos.h"
#include "app/MainMenu.h"
#include "app/frmMDI.h"
#include "reports/frmViewer.h"

#include <QHeaderView>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

// "Today" is 2024-06-15. Two clutches of this year and one of last year; eggs
// waiting, chicks hatched today, 9, 10 and 100 days ago, one without a hatching
// date, an infertile egg, a chick of last year.
void fill()
{
    // The rows go in through DbConnection::get(), so each test builds its AppFixture first, then
    // calls fill, and opens its window last.
    auto c = DbConnection::get();
    // Males and females rank the clutches differently: by male M1, M3, M9 gives 0001, 0002, 2023,
    // while by female F1, F2, F9 gives 0002, 0001, 2023. A sort on the wrong parent therefore
    // shows.
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES "
                              "('A_2024_0001', 'Canário', '2024', 'M1', 'F2'), "
                              "('A_2024_0002', 'Canário', '2024', 'M3', 'F1'), "
                              "('A_2023_0001', 'Canário', '2023', 'M9', 'F9')"));
    const QString egg = QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], "
                                       "[Nascimento Previsto], Estado, [Data de Eclosão], Anilha) VALUES (?,?,?,?,?,?,?)");
    // An invalid QVariant is bound as NULL, so a missing state or date is absent and not an empty
    // text.
    const QVariant none;
    // The rings of 2024_0001 run against the hatching dates: egg 3 hatched a day before egg 2 but
    // wears R-4 against R-3. Sorting by ring and sorting by date thus give different lists.
    const QList<QVariantList> eggs{
        {"A_2024_0001", 1, QDate(2024, 5, 28), QDate(2024, 6, 14), "1", QDate(2024, 6, 15), "R-5"},
        {"A_2024_0001", 2, QDate(2024, 5, 20), QDate(2024, 6, 6), "1", QDate(2024, 6, 6), "R-3"},
        {"A_2024_0001", 3, QDate(2024, 5, 19), QDate(2024, 6, 5), "1", QDate(2024, 6, 5), "R-4"},
        {"A_2024_0001", 4, QDate(2024, 5, 29), QDate(2024, 6, 15), "2", none, none},
        {"A_2024_0001", 5, QDate(2024, 6, 10), QDate(2024, 6, 27), none, none, none},
        {"A_2024_0002", 1, QDate(2024, 2, 20), QDate(2024, 3, 7), "1", QDate(2024, 3, 7), "R-1"},
        {"A_2024_0002", 2, QDate(2024, 6, 1), QDate(2024, 6, 18), none, none, none},
        {"A_2024_0002", 3, QDate(2024, 2, 21), QDate(2024, 3, 8), "1", none, "R-2"},
        {"A_2023_0001", 1, QDate(2023, 4, 10), QDate(2023, 4, 27), "1", QDate(2023, 5, 1), "R-23"},
        {"A_2023_0001", 2, QDate(2023, 4, 11), QDate(2023, 4, 28), none, none, none},
    };
    for (const QVariantList& e : eggs)
        c->execute(egg, e);
}

// The rows of the list as "clutch/egg".
QStringList eggsListed(BreedingList& w)
{
    // Both columns are looked up by name, because they stand at different places among the
    // headings of other lists and may move.
    const QStringList clutches = columnTexts(w.grid(), w.grid()->column(QStringLiteral("Ninhada")).index());
    const QStringList eggs = columnTexts(w.grid(), w.grid()->column(QStringLiteral("Ovo")).index());
    QStringList out;
    // The two columns are joined row by row; value(i) gives an empty text if the second were
    // shorter, so a mismatch ends in a failed comparison and not in an index out of range.
    for (int i = 0; i < clutches.size(); ++i)
        out << clutches[i] + QLatin1Char('/') + eggs.value(i);
    return out;
}

QStringList headings(DataGrid* grid)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << grid->column(c).name();
    return out;
}

// Gives a list that is not shown yet; the caller owns it and shows it. A name other than
// "frmCrias" opens the eggs, so a misspelt name in a data row would test the wrong window.
std::unique_ptr<BreedingList> openList(const QString& className)
{
    if (className == QLatin1String("frmCrias"))
        return std::make_unique<frmCrias>();
    return std::make_unique<frmOvosPostos>();
}

// Right-clicks the column's heading and chooses "Ordenar por este campo".
void sortFromHeading(BreedingList& w, const QString& column)
{
    QTableView* v = w.grid()->view();
    const int index = w.grid()->column(column).index();
    // The heading has to be inside the viewport before its position is taken, or the click would
    // land outside. Scrolling goes through a cell of row 0, so the list needs at least one row.
    v->scrollTo(v->model()->index(0, index));
    // Five pixels in from the section's left edge, so the click belongs to this column and not to
    // its neighbour.
    const QPoint at(v->horizontalHeader()->sectionViewportPosition(index) + 5, 5);
    // The header is a scroll area and gets its mouse events on its viewport, so the click is sent
    // there.
    QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::RightButton, {}, at);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("mnuOrder"));
    QTRY_VERIFY(menu->isVisible());
    // The action is triggered directly, which does not close the popup as a real choice would;
    // hence the hide() after it, without which the menu would stay open over the rest of the test.
    menu->findChild<QAction*>(QStringLiteral("mnuOrd"))->trigger();
    menu->hide();
}

} // namespace

// Each test fills a fixture of its own and expects exact rows, so the updates and deletions made
// in one must not reach the next. Only the date below is shared by the whole run.
class BreedingListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ages and "this year" are counted from this date; with the real one the expected "9 DIAS"
    // would be wrong a day later and the list would empty at the new year.
    void initTestCase() { qputenv("NIDOTECA_TODAY", "2024-06-15"); }
    void cleanupTestCase() { qunsetenv("NIDOTECA_TODAY"); }
    void eggsWithoutAnOutcome();
    void chicksOfThisYearStillPresent();
    void ageSortsByItsDays();
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once per row.
    void sortMenu_data();
    void sortMenu();
    void refusedSortShowsNothing();
    void menuOpensAndPrintButtonPrints_data();
    void menuOpensAndPrintButtonPrints();
    void widthsRemembered_data();
    void widthsRemembered();
    void firstOpeningShowsWholeTexts_data();
    void firstOpeningShowsWholeTexts();
};

// An egg is listed while it has no state, whatever its year: the 2023 egg stands beside those of
// 2024, unlike in the list of chicks.
void BreedingListsTest::eggsWithoutAnOutcome()
{
    AppFixture app;
    fill();
    frmOvosPostos w;
    showActive(&w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Ovos Postos"));
    QCOMPARE(headings(w.grid()),
             (QStringList{"Fêmea", "Macho", "Ninhada", "Ovo", "Data de Postura", "Nascimento Previsto"}));
    QCOMPARE(eggsListed(w), (QStringList{"A_2023_0001/2", "A_2024_0001/5", "A_2024_0002/2"}));
    // Bookmark 1 is the second row, A_2024_0001/5, expected on 2024-06-27; the cell shows the date
    // with slashes, year first.
    QCOMPARE(w.grid()->column(QStringLiteral("Nascimento Previsto")).cellText(w.records().bookmark(1)),
             QStringLiteral("2024/06/27"));

    // The list shows what it read; a re-sort reads the register again.
    DbConnection::get()->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '6' WHERE Ninhada = 'A_2024_0001' AND Ovo = 5"));
    // A bare line with no state and no dates is enough to count as an egg waiting.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo) VALUES ('A_2024_0002', 4)"));
    // Still the three rows read at opening, although one no longer qualifies and a new one does.
    QCOMPARE(eggsListed(w).size(), 3);
    w.SortBy(QStringLiteral("Ninhada"));
    // Egg 5 has left and egg 4 has come in. The count is three again, so only the names of the
    // rows prove the new reading.
    QCOMPARE(eggsListed(w), (QStringList{"A_2023_0001/2", "A_2024_0002/2", "A_2024_0002/4"}));
}

void BreedingListsTest::chicksOfThisYearStillPresent()
{
    AppFixture app;
    fill();
    frmCrias w;
    showActive(&w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Crias"));
    QCOMPARE(headings(w.grid()), (QStringList{"Fêmea", "Macho", "Ninhada", "Ovo", "Anilha", "Nascimento Previsto",
                                              "Data de Eclosão", "IDADE"}));
    // Not the infertile egg, not the eggs without a state, not last year's chick.
    QCOMPARE(eggsListed(w),
             (QStringList{"A_2024_0001/1", "A_2024_0001/2", "A_2024_0001/3", "A_2024_0002/1", "A_2024_0002/3"}));
    // Whole days from the hatching to today: 7 March to 15 June is 24 + 30 + 31 + 15 = 100.
    // Without a hatching date the number is missing and the bare " DIAS" stays.
    QCOMPARE(columnTexts(w.grid(), w.grid()->column(QStringLiteral("IDADE")).index()),
             (QStringList{"0 DIAS", "9 DIAS", "10 DIAS", "100 DIAS", " DIAS"}));

    // A state that stops counting as present takes its chicks out at the next reading.
    DbConnection::get()->execute(QStringLiteral("UPDATE Ovo_Estado SET Presente = 0 WHERE CodEstado = '1'"));
    w.LoadList();
    // The five chicks all have state '1', so clearing its flag empties the list. The flag in
    // Ovo_Estado decides, not the code itself.
    QCOMPARE(eggsListed(w), QStringList{});
}

// Goes through the heading's menu and not through SortBy, so the translation from the shown column
// to the number of days is tested too. The chick without a date comes before age 0.
void BreedingListsTest::ageSortsByItsDays()
{
    AppFixture app;
    fill();
    frmCrias w;
    showActive(&w);
    sortFromHeading(w, QStringLiteral("IDADE"));
    // By the number of days, youngest first; as text "10 DIAS" would come before "9 DIAS".
    QCOMPARE(columnTexts(w.grid(), w.grid()->column(QStringLiteral("IDADE")).index()),
             (QStringList{" DIAS", "0 DIAS", "9 DIAS", "10 DIAS", "100 DIAS"}));
}

// The rows expect ascending order and are chosen so that, for all but the male among the eggs, the
// result differs from the order by clutch within 2024.
void BreedingListsTest::sortMenu_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("order");
    const QString eggs = QStringLiteral("frmOvosPostos");
    const QString chicks = QStringLiteral("frmCrias");
    // F1, F2, F9 are the mothers of 0002, 0001 and the clutch of 2023.
    QTest::newRow("eggs by female") << eggs << "Fêmea" << QStringList{"A_2024_0002/2", "A_2024_0001/5", "A_2023_0001/2"};
    QTest::newRow("eggs by male") << eggs << "Macho" << QStringList{"A_2024_0001/5", "A_2024_0002/2", "A_2023_0001/2"};
    // Laid on 11 April 2023, 1 June and 10 June 2024: egg 2 of the second clutch precedes egg 5 of
    // the first.
    QTest::newRow("eggs by laying date")
        << eggs << "Data de Postura" << QStringList{"A_2023_0001/2", "A_2024_0002/2", "A_2024_0001/5"};
    QTest::newRow("eggs by expected hatching")
        << eggs << "Nascimento Previsto" << QStringList{"A_2023_0001/2", "A_2024_0002/2", "A_2024_0001/5"};
    // 7 and 8 March, then 5, 6 and 14 June. The chick without a hatching date has an expected one,
    // so here it takes an ordinary place, second.
    QTest::newRow("chicks by expected hatching")
        << chicks << "Nascimento Previsto"
        << QStringList{"A_2024_0002/1", "A_2024_0002/3", "A_2024_0001/3", "A_2024_0001/2", "A_2024_0001/1"};
    // Rings R-1 to R-5 in turn; R-3 before R-4 puts egg 2 before egg 3, the reverse of both date
    // orders.
    QTest::newRow("chicks by ring, a column sorted by its own name")
        << chicks << "Anilha"
        << QStringList{"A_2024_0002/1", "A_2024_0002/3", "A_2024_0001/2", "A_2024_0001/3", "A_2024_0001/1"};
    // The missing date comes first, ahead of 7 March.
    QTest::newRow("chicks by hatching date")
        << chicks << "Data de Eclosão"
        << QStringList{"A_2024_0002/3", "A_2024_0002/1", "A_2024_0001/3", "A_2024_0001/2", "A_2024_0001/1"};
}

void BreedingListsTest::sortMenu()
{
    QFETCH(QString, window);
    QFETCH(QString, column);
    QFETCH(QStringList, order);
    AppFixture app;
    fill();
    auto w = openList(window);
    showActive(w.get());
    sortFromHeading(*w, column);
    QCOMPARE(eggsListed(*w), order);
}

void BreedingListsTest::refusedSortShowsNothing()
{
    AppFixture app;
    // Collects the messages the program would show, so the test can prove there were none.
    TestSupport::MessageRecorder messages;
    fill();
    frmOvosPostos w;
    showActive(&w);
    // No column has this name. The request has to end quietly and leave the window usable, which
    // the valid sort after it shows.
    w.SortBy(QStringLiteral("Não Existe"));
    QVERIFY(messages.messages.isEmpty());
    w.SortBy(QStringLiteral("Ovo"));
    QCOMPARE(eggsListed(w).size(), 3);
}

void BreedingListsTest::menuOpensAndPrintButtonPrints_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("report");
    // The action's object name, the class name by which the main window finds its child, the
    // caption and the report the button must open.
    QTest::newRow("eggs laid") << "mnuAvCriOvPostos" << "frmOvosPostos" << "Ovos Postos" << "OvosPostos.rpt";
    QTest::newRow("chicks") << "mnuAvCriCrias" << "frmCrias" << "Crias" << "Crias.rpt";
}

void BreedingListsTest::menuOpensAndPrintButtonPrints()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, report);
    AppFixture app;
    TestSupport::MessageRecorder messages;
    // Templates and data source have to be in place before the button is clicked, since the viewer
    // builds the report from them.
    ReportFixture::installTemplates(app.folder());
    ReportFixture::registerDataSource(app.databasePath());
    fill();
    frmMDI mdi;
    mdi.show();
    mdi.findChild<QAction*>(menuItem)->trigger();
    MdiChild* list = mdi.FindChild(window);
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), caption);
    // The list is the content of an MDI subwindow; the maximised state belongs to that frame, its
    // parent.
    QVERIFY(list->parentWidget()->isMaximized());

    // Despite its name and its tooltip this button prints: the click opens the report viewer.
    auto* button = list->findChild<QToolButton*>(QStringLiteral("cmdNovo"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Novo Registo"));
    button->click();
    // The cast gives null both for a missing window and for one of another class, so the next
    // check covers the two cases.
    auto* viewer = qobject_cast<frmViewer*>(mdi.FindChild(QStringLiteral("frmViewer")));
    QVERIFY(viewer);
    QCOMPARE(viewer->Report(), report);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
}

void BreedingListsTest::widthsRemembered_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("eggs laid") << "frmOvosPostos";
    QTest::newRow("chicks") << "frmCrias";
}

void BreedingListsTest::widthsRemembered()
{
    QFETCH(QString, window);
    AppFixture app;
    fill();
    // Declared outside the block, because the first window is closed and destroyed before the
    // second one is made to compare with it.
    int widened = 0;
    {
        auto w = openList(window);
        showActive(w.get());
        QHeaderView* header = w->grid()->view()->horizontalHeader();
        // Wider than the current width by 57, so falling back to the default width cannot pass for
        // a remembered one.
        widened = header->sectionSize(2) + 57;
        header->resizeSection(2, widened);
        w->close();
    }
    auto again = openList(window);
    showActive(again.get());
    QCOMPARE(again->grid()->view()->horizontalHeader()->sectionSize(2), widened);
}

void BreedingListsTest::firstOpeningShowsWholeTexts_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::newRow("chicks listed") << true;
    // The widths of the first opening are kept, also when it came in winter.
    QTest::newRow("no chicks yet") << false;
}

void BreedingListsTest::firstOpeningShowsWholeTexts()
{
    QFETCH(bool, withRows);
    AppFixture app;
    fill();
    if (!withRows)
        DbConnection::get()->execute(QStringLiteral("DELETE FROM Criações_Lin"));
    frmCrias w;
    showActive(&w);
    // Cells and headings may use different fonts, so each text is measured in its own.
    const QFontMetrics cells(w.grid()->view()->font());
    const QFontMetrics heading(w.grid()->view()->horizontalHeader()->font());
    int total = 0;
    for (int c = 0; c < w.grid()->columnCount(); ++c) {
        const GridColumn& column = w.grid()->column(c);
        QVERIFY2(column.width() > heading.horizontalAdvance(column.name()), qPrintable(column.name()));
        // The fixture's females have short names such as F2; a long identification has to fit as
        // well, even when no row shows one.
        if (column.name() == QLatin1String("Fêmea"))
            QVERIFY(column.width() > cells.horizontalAdvance(QStringLiteral("AGA-2017-030890")));
        // With no chicks this loop does nothing, and the heading and the long identification alone
        // set the demands on the width.
        for (int row = 0; row < w.records().loadedCount(); ++row)
            QVERIFY2(column.width() > cells.horizontalAdvance(column.cellText(w.records().bookmark(row))),
                     qPrintable(column.name()));
        total += column.width();
    }
    // Narrow enough that the whole line, the age included, fits a modest screen.
    QVERIFY2(total < 1000, qPrintable(QString::number(total)));
}

// The windows need a QApplication, which this main creates. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(BreedingListsTest)
#include "BreedingListsTest.moc"
