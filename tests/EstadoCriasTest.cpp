// The egg and chick states screen: at most one of the five outcome flags per
// state, whether the user ticks or clears one, and rows that came with several.
#include "core/grid/GridFunctions.h"
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "tables/frmEstadoCrias.h"

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

// The names serve as column names in both grid and table, and their order fixes the digits of the
// flag strings: "01000" means Infértil alone.
const QStringList Flags{"Presente", "Infértil", "Morte Embrionária", "Morte Crescimento", "Morte Negligente"};

// The five flags of a state as "10000", from the grid's current row.
QString flagsInGrid(DataGrid* grid)
{
    // Takes the values of the current row, unsaved changes included, so the right row must be
    // current before the call.
    QString out;
    for (const QString& f : Flags)
        out += grid->column(f).value().toBool() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Reads the same five digits from the table, so until the row is written it still gives the old
// state. A null flag counts as 0.
QString flagsStored(const QString& code)
{
    QString out;
    for (const QString& f : Flags)
        out += dbValue(QStringLiteral("SELECT [%1] FROM Ovo_Estado WHERE CodEstado = ?").arg(f), {code}).toInt()
            ? QLatin1Char('1')
            : QLatin1Char('0');
    return out;
}

// Writes past the screen and so can set up combinations that the screen would not leave, such as
// "11000". The string needs one digit per flag, and the call comes before the form opens. Column
// names can't be bound as parameters, so they are put into the SQL text.
void storeFlags(const QString& code, const QString& flags)
{
    for (int i = 0; i < Flags.size(); ++i)
        DbConnection::get()->execute(QStringLiteral("UPDATE Ovo_Estado SET [%1] = ? WHERE CodEstado = ?").arg(Flags[i]),
                                     {flags[i] == QLatin1Char('1') ? 1 : 0, code});
}

} // namespace

class EstadoCriasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statesInCodeOrderWithCheckBoxes();
    void oneFlagAtMost_data();
    void oneFlagAtMost();
    void otherColumnsChangeNoFlag();
    void widthsKeptUnderTheCaption();
};

void EstadoCriasTest::statesInCodeOrderWithCheckBoxes()
{
    AppFixture app;
    // Inserted last but expected first, which shows that the rows are sorted by code and not shown
    // in the order they were added.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Ovo_Estado (CodEstado, Estado) VALUES ('0', 'Por ver')"));
    frmEstadoCrias w;
    showActive(&w);
    DataGrid* g = w.findChild<DataGrid*>(QStringLiteral("Grid"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Estado das Crias."));
    QCOMPARE(columnTexts(g, 0), (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
    for (const QString& f : Flags)
        QCOMPARE(g->column(f).style(), ColumnStyle::CheckBox);
}

void EstadoCriasTest::oneFlagAtMost_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("current"); // the cell the user was on
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("how");     // the space bar on the cell, or a mouse click on the box
    QTest::addColumn<QString>("after");
    // A ticked flag ends up alone, and clearing a flag leaves none, even when others were set:
    // "11111" with one cleared gives "00000", not "11101". The current cell varies because the
    // result must not depend on where the user was.
    const QList<std::tuple<const char*, QString, QString, QString, QString, QString>> cases{
        {"ticking Infértil where Presente is ticked", "1", "10000", "CodEstado", "Infértil", "01000"},
        {"ticking Infértil from the Presente cell", "1", "10000", "Presente", "Infértil", "01000"},
        {"clearing the only flag", "1", "10000", "CodEstado", "Presente", "00000"},
        {"ticking on a state without flags", "6", "00000", "CodEstado", "Morte Negligente", "00001"},
        {"ticking the first flag", "5", "00001", "CodEstado", "Presente", "10000"},
        {"several written elsewhere, one ticked", "6", "11000", "CodEstado", "Morte Embrionária", "00100"},
        {"several written elsewhere, one cleared", "6", "11111", "CodEstado", "Morte Crescimento", "00000"},
    };
    // Every case runs once for each way of toggling, so seven cases give 14 rows; the way is part
    // of the row's name to keep the names distinct.
    for (const QString& how : {QStringLiteral("keyboard"), QStringLiteral("mouse")})
        for (const auto& [name, code, before, current, flag, after] : cases)
            QTest::addRow("%s, %s", name, qPrintable(how)) << code << before << current << flag << how << after;
}

// A click on a box toggles it without first making its column current.
void EstadoCriasTest::oneFlagAtMost()
{
    QFETCH(QString, code);
    QFETCH(QString, before);
    QFETCH(QString, current);
    QFETCH(QString, flag);
    QFETCH(QString, how);
    QFETCH(QString, after);
    AppFixture app;
    storeFlags(code, before);
    frmEstadoCrias w;
    showActive(&w);
    DataGrid* g = w.findChild<DataGrid*>(QStringLiteral("Grid"));
    const int row = columnTexts(g, 0).indexOf(code);
    // Makes the state's row current, often on another column than the flag, which also lets
    // flagsInGrid read the right row.
    QVERIFY(g->setCurrentCell(row, g->column(current).index()));
    QCOMPARE(flagsInGrid(g), before); // shown as stored until a flag is changed
    if (how == QLatin1String("mouse"))
        clickCheckBox(g, row, g->column(flag).index());
    else
        toggle(g, row, g->column(flag).index());
    QCOMPARE(flagsInGrid(g), after);
    QCOMPARE(flagsStored(code), before); // written with the row, not before
    // Code 1 is on row 0, which has no row above it, so there the row is left downwards.
    leaveRow(row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(flagsStored(code), after);
}

void EstadoCriasTest::otherColumnsChangeNoFlag()
{
    AppFixture app;
    // Two flags are set on purpose: editing the other columns must not trigger the clearing that a
    // change of a flag does, so "01010" has to survive as it is.
    storeFlags(QStringLiteral("6"), QStringLiteral("01010"));
    frmEstadoCrias w;
    showActive(&w);
    DataGrid* g = w.findChild<DataGrid*>(QStringLiteral("Grid"));
    const int row = columnTexts(g, 0).indexOf(QStringLiteral("6"));
    typeAndTab(g, row, 1, QStringLiteral("Ovo desaparecido"));
    // The code itself changes from 6 to 7 within the same unsaved row, so the row number found
    // earlier still holds and the checks then look for 7.
    typeAndTab(g, row, 0, QStringLiteral("7"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(dbValue(QStringLiteral("SELECT Estado FROM Ovo_Estado WHERE CodEstado = '7'")).toString(),
             QStringLiteral("Ovo desaparecido"));
    QCOMPARE(flagsStored(QStringLiteral("7")), QStringLiteral("01010"));
}

void EstadoCriasTest::widthsKeptUnderTheCaption()
{
    AppFixture app;
    {
        frmEstadoCrias w;
        showActive(&w);
        w.findChild<DataGrid*>(QStringLiteral("Grid"))->column(QStringLiteral("Morte Negligente")).setWidth(211);
        // The first form is closed and destroyed before the second is made, so 211 can reach the
        // second only through the stored setting.
        w.close();
    }
    // This form is not shown, so the stored width must already be applied when it is constructed.
    frmEstadoCrias again;
    QCOMPARE(again.findChild<DataGrid*>(QStringLiteral("Grid"))->column(QStringLiteral("Morte Negligente")).width(), 211);
    QCOMPARE(GridFunctions::GetColumnWidth(QStringLiteral("Estado das Crias."), QStringLiteral("Morte Negligente"), 1),
             211);
}

QTEST_MAIN(EstadoCriasTest)
#include "EstadoCriasTest.moc"
