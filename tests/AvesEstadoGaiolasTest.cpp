// The bird states screen (its check-box flags and a table that cannot be read)
// and the cages screen (the value derived from the three measures).
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "tables/frmAvesEstado.h"
#include "tables/frmGaiolas.h"

#include <QLabel>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// The object name "Grid" is what ties the tests to the screens: findChild gives null when no
// DataGrid of that name is below the window.
DataGrid* gridOf(QWidget* w)
{
    return w->findChild<DataGrid*>(QStringLiteral("Grid"));
}

// Looks the cage up by its code in column 0, so the tests do not depend on the order of the rows.
// A code that is not listed gives -1.
int rowOfCage(DataGrid* grid, const QString& code)
{
    return columnTexts(grid, 0).indexOf(code);
}

} // namespace

class AvesEstadoGaiolasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void birdStatesGrid();
    void tickingAFlagStoresIt_data();
    void tickingAFlagStoresIt();
    void birdStatesThatCannotBeReadAreReported();
    void derivedFromTheTypedMeasures_data();
    void derivedFromTheTypedMeasures();
    void otherColumnsLeaveTheDerivedValue();
    void measureInWordsIsRefused();
    void leadingNumberOfAMeasure_data();
    void leadingNumberOfAMeasure();
};

void AvesEstadoGaiolasTest::birdStatesGrid()
{
    AppFixture app;
    frmAvesEstado w;
    showActive(&w);
    DataGrid* g = gridOf(&w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Estado das aves"));
    QCOMPARE(g->findChild<QLabel*>(QStringLiteral("GridCaption"))->text(), QStringLiteral("Estado das Aves"));
    QVERIFY(!w.opensMaximized());
    QCOMPARE(columnTexts(g, 0), dbColumn(QStringLiteral("SELECT CodEstado FROM Passaros_Estado ORDER BY rowid")));
    QCOMPARE(g->column(QStringLiteral("Fértil")).style(), ColumnStyle::CheckBox);
    QCOMPARE(g->column(QStringLiteral("Presente")).style(), ColumnStyle::CheckBox);
    QVERIFY(!QApplication::overrideCursor());
}

void AvesEstadoGaiolasTest::tickingAFlagStoresIt_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("stored");
    // The test toggles the box once, so each expected value is the opposite of what the flag
    // starts with: for N, Fértil goes from 0 to 1.
    QTest::newRow("Fértil ticked") << "Fértil" << "N" << 1;
    QTest::newRow("Fértil cleared") << "Fértil" << "R" << 0;
    QTest::newRow("Presente cleared") << "Presente" << "D" << 0;
}

void AvesEstadoGaiolasTest::tickingAFlagStoresIt()
{
    QFETCH(QString, flag);
    QFETCH(QString, code);
    QFETCH(int, stored);
    AppFixture app;
    frmAvesEstado w;
    showActive(&w);
    DataGrid* g = gridOf(&w);
    const int row = columnTexts(g, 0).indexOf(code);
    toggle(g, row, g->column(flag).index());
    // The row is stored when the cursor leaves it. The first row has none above it, so only there
    // the way out is downwards.
    leaveRow(row == 0 ? Qt::Key_Down : Qt::Key_Up);
    // The flag is a column name and has to be put into the SQL text, in brackets; a bound
    // parameter can stand only for a value, as the code does.
    QCOMPARE(dbValue(QStringLiteral("SELECT [%1] FROM Passaros_Estado WHERE CodEstado = ?").arg(flag), {code}).toInt(),
             stored);
}

void AvesEstadoGaiolasTest::birdStatesThatCannotBeReadAreReported()
{
    AppFixture app;
    DbConnection::get()->execute(QStringLiteral("DROP TABLE Passaros_Estado"));
    // The recorder has to exist before the screen does: the screen reads its table while it is
    // constructed, and the message comes then.
    MessageRecorder messages;
    frmAvesEstado w;
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().title, QStringLiteral("Estado das aves"));
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(messages.lastText().contains(QStringLiteral("Passaros_Estado")), qPrintable(messages.lastText()));
    QVERIFY(!QApplication::overrideCursor());
    // A failed load leaves the grid with no columns at all, rather than half set up.
    QCOMPARE(gridOf(&w)->columnCount(), 0);
}

void AvesEstadoGaiolasTest::derivedFromTheTypedMeasures_data()
{
    QTest::addColumn<QStringList>("measures");
    QTest::addColumn<double>("derived");
    // The expected values fit the product of the measures divided by 27000 and rounded: 60 x 30 x
    // 45 = 81000 gives 3, and 50 x 40 x 40 = 80000 gives 2.96, so 3 as well.
    QTest::newRow("60 30 45") << QStringList{"60", "30", "45"} << 3.0;
    QTest::newRow("50 40 40 rounds up") << QStringList{"50", "40", "40"} << 3.0;
    // An empty measure counts as 0, which makes the whole product 0.
    QTest::newRow("one left empty") << QStringList{"50", "", "40"} << 0.0;
    QTest::newRow("decimal point") << QStringList{"45.5", "30", "40"} << 2.0;
    QTest::newRow("large, no grouping stored") << QStringList{"300", "300", "300"} << 1000.0;
}

void AvesEstadoGaiolasTest::derivedFromTheTypedMeasures()
{
    QFETCH(QStringList, measures);
    QFETCH(double, derived);
    AppFixture app;
    frmGaiolas w;
    showActive(&w);
    DataGrid* g = gridOf(&w);
    const int row = rowOfCage(g, QStringLiteral("G03"));
    // Columns 2 to 4 hold the three measures and column 5 the value derived from them.
    for (int i = 0; i < 3; ++i)
        typeAndTab(g, row, 2 + i, measures[i]);
    // Checked before the row is left: the value follows the typing and does not wait for the row
    // to be stored.
    QCOMPARE(g->column(5).value().toDouble(), derived);
    leaveRow(Qt::Key_Up);
    QCOMPARE(dbValue(QStringLiteral("SELECT Volume FROM Gaiolas WHERE CodGaiola = 'G03'")).toDouble(), derived);
    // Text with a grouping mark, such as "1 000", would be kept by SQLite as text, and typeof
    // would tell.
    QCOMPARE(dbValue(QStringLiteral("SELECT typeof(Volume) FROM Gaiolas WHERE CodGaiola = 'G03'")).toString(),
             QStringLiteral("real"));
    QCOMPARE(dbValue(QStringLiteral("SELECT Identificação FROM Gaiolas WHERE CodGaiola = 'G03'")).toString(),
             QStringLiteral("Gaiola individual"));
}

void AvesEstadoGaiolasTest::otherColumnsLeaveTheDerivedValue()
{
    AppFixture app;
    // The measures of G01 give 3, so 99 can only survive if nothing recalculates it. It is set
    // before the screen reads the table.
    DbConnection::get()->execute(QStringLiteral("UPDATE Gaiolas SET Volume = 99 WHERE CodGaiola = 'G01'"));
    frmGaiolas w;
    showActive(&w);
    DataGrid* g = gridOf(&w);
    const int row = rowOfCage(g, QStringLiteral("G01"));
    typeAndTab(g, row, 1, QStringLiteral("Gaiola nova"));
    // This changes the code itself, so the stored row is looked up as G09 below.
    typeAndTab(g, row, 0, QStringLiteral("G09"));
    leaveRow(Qt::Key_Down);
    QCOMPARE(dbValue(QStringLiteral("SELECT Volume FROM Gaiolas WHERE CodGaiola = 'G09'")).toDouble(), 99.0);
}

// The measure columns hold numbers, so the grid refuses words before the
// derived value is touched: the row keeps measures and value that agree.
void AvesEstadoGaiolasTest::measureInWordsIsRefused()
{
    AppFixture app;
    MessageRecorder messages;
    frmGaiolas w;
    showActive(&w);
    DataGrid* g = gridOf(&w);
    const int row = rowOfCage(g, QStringLiteral("G01"));
    typeAndTab(g, row, 3, QStringLiteral("trinta"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(g->column(3).value().toDouble(), 30.0);
    QCOMPARE(g->column(5).value().toDouble(), 3.0);
    // The refused text leaves no pending edit behind, so leaving the row has nothing to store.
    QVERIFY(!g->isDirty());
}

void AvesEstadoGaiolasTest::leadingNumberOfAMeasure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "45" << 45.0;
    QTest::newRow("point") << "45.5" << 45.5;
    // Blanks before the number are skipped and whatever follows it is ignored. Text without a
    // leading number counts as 0.
    QTest::newRow("unit after it") << " 60 cm" << 60.0;
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("words") << "sessenta" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void AvesEstadoGaiolasTest::leadingNumberOfAMeasure()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(frmGaiolas::measure(text), value);
    // 300 x 90 = 27000 cancels the divisor, so the result is the first measure rounded: "45.5"
    // gives 46 and ".5" gives 1.
    QCOMPARE(frmGaiolas::derivedValue(text, QStringLiteral("300"), QStringLiteral("90")), qRound64(value));
}

QTEST_MAIN(AvesEstadoGaiolasTest)
#include "AvesEstadoGaiolasTest.moc"
