// The species screen: opened from the menu, a plain editable grid over the
// whole table, the breed "Cria" for every species added, nothing else touched
// by edits and renames, and the column widths kept between openings.
#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/data/RegistryFunctions.h"
#include "core/data/Schema.h"
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "tables/frmEspecies.h"
#include "app/frmMDI.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableView>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// The column names of a table, in the table's order, as the engine lists them.
QStringList columnsOf(const db::ConnectionPtr& c, const QString& table)
{
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        out << row.at(1).toString();
    return out;
}

// Reads straight from the database, past the grid, so a check sees what was stored and not what
// the screen still holds unsaved.
QVariant dbValue(const QString& sql, const QVariantList& params = {})
{
    return DbConnection::get()->scalar(sql, params);
}

// The main window with the species screen opened from its menu item.
struct Screen {
    // The window has to be shown and active before the menu item is used: the tests send keys to
    // QApplication::focusWidget(), which is null while no window of the program has the focus.
    Screen()
    {
        mdi = new frmMDI;
        mdi->show();
        mdi->activateWindow();
        if (!QTest::qWaitForWindowActive(mdi))
            qWarning("the main window did not become active");
        mdi->findChild<QAction*>(QStringLiteral("mnuTabEspecies"))->trigger();
        // Both pointers are null if the screen or its grid is not found by object name;
        // opensFromTheMenuMaximised checks them before it goes on.
        screen = qobject_cast<frmEspecies*>(mdi->FindChild(QStringLiteral("frmEspecies")));
        grid = screen ? screen->findChild<DataGrid*>(QStringLiteral("Grid")) : nullptr;
        if (grid)
            grid->view()->setFocus();
    }
    // The screen sits inside the main window and goes with it. Tests declare the AppFixture first,
    // so C++ destroys it last and the fixture outlives the windows.
    ~Screen() { delete mdi; }

    frmMDI* mdi;
    frmEspecies* screen;
    DataGrid* grid;
};

// Keystrokes as a keyboard sends them, accented letters included.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // The char form of keyClick works out the key from an ASCII character. A letter such as á
        // (225) is outside that range, so it goes as an unknown key carrying the letter as its
        // text.
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the text of a cell but leaves its editor open; the caller still has to send Tab, Return
// or an arrow key to the focused widget.
void typeInto(DataGrid* grid, int row, int column, const QString& text)
{
    QVERIFY(grid->setCurrentCell(row, column));
    QTest::keyClick(grid->view(), Qt::Key_F2);
    // F2 opens the cell's editor, which is found as the focused widget; another kind of widget
    // gives null here and ends the helper.
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(line);
    line->selectAll();
    typeText(line, text);
}

// Moving to another row is what writes an edited row. The key goes to the focused widget, which
// may be an open cell editor or the grid's view. Up needs a row above the current one.
void leaveRow()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
}

// A null name reads as '<nulo>', because toString() would turn null and empty text into the same
// thing. Sorting makes two lists comparable whatever order the rows are stored in.
QStringList names()
{
    QStringList out;
    for (const QVariantList& r : DbConnection::get()->rows(QStringLiteral("SELECT Coalesce(Nome, '<nulo>') FROM Especies ORDER BY 1")))
        out << r.value(0).toString();
    return out;
}

int rowOf(DataGrid* grid, const QString& name)
{
    for (int r = 0; r < ScreenDriver::shownRows(grid); ++r)
        if (grid->view()->model()->index(r, 1).data().toString() == name)
            return r;
    return -1;
}

} // namespace

class EspeciesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensFromTheMenuMaximised();
    void addingASpeciesGivesItCria();
    void editsAddNoBreed_data();
    void editsAddNoBreed();
    void renameChangesOnlyTheSpecies();
    void speciesWithoutANameIsRefused_data();
    void speciesWithoutANameIsRefused();
    void enterAndEscape();
    void deleteAsksFirst();
    void columnWidthsAreKept();
};

void EspeciesTest::opensFromTheMenuMaximised()
{
    AppFixture app;
    Screen s;
    QVERIFY(s.screen);
    QVERIFY(s.grid);
    QCOMPARE(s.screen->windowTitle(), QStringLiteral("Espécies"));
    QVERIFY(qobject_cast<QMdiSubWindow*>(s.screen->parentWidget())->isMaximized());
    QCOMPARE(s.grid->findChild<QLabel*>(QStringLiteral("GridCaption"))->text(), QStringLiteral("Espécies"));
    QStringList headings;
    for (int c = 0; c < s.grid->columnCount(); ++c)
        headings << s.grid->view()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, columnsOf(app.db(), QStringLiteral("Especies")));
    QCOMPARE(ScreenDriver::shownRows(s.grid), 7); // six species and the new-row line
    // The menu brings the one window forward instead of opening another.
    s.mdi->findChild<QAction*>(QStringLiteral("mnuTabEspecies"))->trigger();
    QCOMPARE(s.mdi->findChildren<frmEspecies*>().size(), 1);
}

void EspeciesTest::addingASpeciesGivesItCria()
{
    AppFixture app;
    // The species and its breeds are removed first, so the counts of 1 at the end can come only
    // from what is typed. Five of the six species remain in rows 0 to 4, which makes row 5 the
    // new-row line.
    app.db()->execute(QStringLiteral("DELETE FROM Especies WHERE Nome = 'Canário'"));
    app.db()->execute(QStringLiteral("DELETE FROM Raca WHERE Espécie = 'Canário'"));
    Screen s;
    typeInto(s.grid, 5, 1, QStringLiteral("Canário"));
    // Tab commits the name and stays in the row, so the prefix goes into the same new record;
    // leaving the row then writes both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeInto(s.grid, 5, 2, QStringLiteral("CAN"));
    leaveRow();
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies WHERE Nome = 'Canário' AND Prefixo = 'CAN'")).toInt(), 1);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Espécie = 'Canário' AND Raça = 'Cria'")).toInt(), 1);
}

// The name, column 1, is left out because renaming has its own test. Each typed text is compared
// with the stored value as a string, so it must be written as the database gives it back.
void EspeciesTest::editsAddNoBreed_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("prefix") << 2 << "MDR";
    QTest::newRow("start egg") << 3 << "4";
    QTest::newRow("period") << 4 << "15";
    QTest::newRow("interval") << 5 << "2";
}

void EspeciesTest::editsAddNoBreed()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    AppFixture app;
    const int breeds = dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca")).toInt();
    Screen s;
    const int row = rowOf(s.grid, QStringLiteral("Mandarim"));
    typeInto(s.grid, row, column, typed);
    leaveRow();
    const QString name = columnsOf(app.db(), QStringLiteral("Especies")).at(column);
    QCOMPARE(dbValue(QStringLiteral("SELECT [%1] FROM Especies WHERE Nome = 'Mandarim'").arg(name)).toString(), typed);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca")).toInt(), breeds);
}

void EspeciesTest::renameChangesOnlyTheSpecies()
{
    AppFixture app;
    // Each of these tables gets one row for Canário; Raca is expected to have one from the
    // fixture. After the rename all four must still hold 1 row under the old name and 0 under the
    // new.
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Raça, Identificação, Estado) VALUES ('Canário', 'Cria', 'C1', 'N')"));
    app.db()->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano) VALUES ('CAN_2024_0001', 'Canário', '2024')"));
    app.db()->execute(QStringLiteral("INSERT INTO GEN_AUTOSSOMAS (Espécie, CodGene) VALUES ('Canário', 'G1')"));
    Screen s;
    typeInto(s.grid, rowOf(s.grid, QStringLiteral("Canário")), 1, QStringLiteral("Canário de canto"));
    // Down leaves the row here, which also works from the first row, where Up has nowhere to go.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies WHERE Nome = 'Canário de canto'")).toInt(), 1);
    for (const char* table : {"Raca", "Passaros", "Criações", "GEN_AUTOSSOMAS"}) {
        const QString t = QString::fromUtf8(table);
        QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE Espécie = 'Canário'").arg(t)).toInt(), 1);
        QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE Espécie = 'Canário de canto'").arg(t)).toInt(), 0);
    }
}

// The first case leaves the name untouched; the second types a single space, so blank text must
// count as no name.
void EspeciesTest::speciesWithoutANameIsRefused_data()
{
    QTest::addColumn<QString>("row");     // a species' name, or empty for the new-row line
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("new row, only a prefix") << "" << 2 << "XYZ";
    QTest::newRow("a species' name blanked") << "Mandarim" << 1 << " ";
}

// Neither the species nor a breed "Cria" of no species is written; the row
// stays in edit until Escape undoes it.
void EspeciesTest::speciesWithoutANameIsRefused()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    AppFixture app;
    const QStringList before = names();
    const int breeds = dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca")).toInt();
    MessageRecorder messages;
    Screen s;
    typeInto(s.grid, row.isEmpty() ? ScreenDriver::shownRows(s.grid) - 1 : rowOf(s.grid, row), column, typed);
    leaveRow();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("A espécie tem que ter um nome.")});
    QVERIFY(s.grid->isDirty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    leaveRow();
    QCOMPARE(names(), before);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca")).toInt(), breeds);
    QCOMPARE(messages.texts().size(), 1);
}

void EspeciesTest::enterAndEscape()
{
    AppFixture app;
    Screen s;
    typeInto(s.grid, 0, 2, QStringLiteral("CX"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return goes to the next column of the same row, not to the next row. The check retries for a
    // while, as the move may wait for the event loop.
    QTRY_COMPARE(s.grid->currentColumn(), 3);
    QCOMPARE(s.grid->currentRow(), 0);
    // The changed cell has already been left, so this Escape must undo the row's pending edits and
    // not just the text of an open editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(s.grid->column(2).text(), QStringLiteral("CAN"));
    leaveRow();
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE Nome = 'Canário'")).toString(), QStringLiteral("CAN"));
}

void EspeciesTest::deleteAsksFirst()
{
    AppFixture app;
    MessageRecorder messages;
    // Only the first question gets a prepared No, which must keep all six species. The second
    // Delete goes through on the recorder's default answer.
    messages.answerNext(QMessageBox::No);
    Screen s;
    QVERIFY(s.grid->setCurrentCell(rowOf(s.grid, QStringLiteral("Agapornis")), 1));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies")).toInt(), 6);
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.last().title, QStringLiteral("Espécies"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies WHERE Nome = 'Agapornis'")).toInt(), 0);
    // Deleting a species leaves its breed in place.
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Espécie = 'Agapornis'")).toInt(), 1);
}

void EspeciesTest::columnWidthsAreKept()
{
    AppFixture app;
    using namespace RegistryFunctions;
    int given = 0;
    {
        // The inner block closes and destroys the first window, so the second one can take the
        // width only from what was stored.
        Screen s;
        given = s.grid->column(QStringLiteral("Prefixo")).width();
        RegKey key;
        // The width is already stored on opening, before any change, under the grid's caption and
        // then the column's name, as a DWORD.
        QCOMPARE(OpenKey(RegistryRoot() + QStringLiteral("\\Espécies\\Prefixo"), false, key), ERROR_SUCCESS);
        QVariant stored;
        QCOMPARE(QueryRegistryValue(key, QStringLiteral("Width"), stored), ERROR_SUCCESS);
        QCOMPARE(stored.toInt(), given);
        QCOMPARE(ValueKind(key, QStringLiteral("Width")), REG_DWORD);
        // An offset from the width first given, so a reopening that fell back to that width would
        // fail. Section 2 is Prefixo.
        s.grid->view()->horizontalHeader()->resizeSection(2, given + 57);
        s.screen->parentWidget()->close();
    }
    Screen again;
    QCOMPARE(again.grid->column(QStringLiteral("Prefixo")).width(), given + 57);
    QCOMPARE(again.grid->view()->columnWidth(2), given + 57);
}

QTEST_MAIN(EspeciesTest)
#include "EspeciesTest.moc"
