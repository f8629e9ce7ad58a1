// The data grid as a user meets it: cells typed into, rows left, written or
// refused, Escape, the new-row line, deletion, the events that screens answer,
// and values that are not what the field holds.
#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/GridFunctions.h"
#include "core/MdiChild.h"
#include "core/data/Money.h"
#include "core/grid/data/RecordSet.h"
#include "GridHost.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// A screen holding one grid over one record set, as the table screens do.
using Host = TestSupport::GridHost;
using TestSupport::showActive;

// While a cell is being edited the keys belong to its editor, not to the view. Ask again before
// each key, since editors come and go between steps.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Opens the cell's editor (F2) and types over what it holds.
void typeInto(DataGrid* grid, int row, int column, const QString& text)
{
    // A failed QVERIFY returns from this helper alone; the calling test is marked as failed but
    // runs on.
    QVERIFY(grid->setCurrentCell(row, column));
    // F2 goes to the view, which needs the focus first; the editor it opens then takes the focus
    // over, and that is how it is found below.
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QWidget* editor = focused();
    QVERIFY(editor && editor != grid->view());
    auto* line = qobject_cast<QLineEdit*>(editor);
    QVERIFY(line);
    // With the old text selected, the first key replaces it; otherwise the new text would be added
    // to what the cell held.
    line->selectAll();
    // The text is left in the open editor, not yet accepted. The caller decides what comes next:
    // Tab to accept the cell, an arrow to leave the row, Escape to cancel.
    QTest::keyClicks(editor, text);
}

// Leaves the row the way a user does: the arrow key to the row above or below.
void leaveRow(DataGrid* grid, Qt::Key key = Qt::Key_Down)
{
    // Sent to whatever has the focus, so it also works with an editor still open: one key then
    // accepts the cell and leaves the row. Events still queued are handled before the caller
    // checks anything.
    QTest::keyClick(focused(), key);
    QCoreApplication::processEvents();
    Q_UNUSED(grid);
}

// Asks the database and not the grid, so it shows what has been written, whatever the row in edit
// holds.
QVariant dbValue(const QString& sql)
{
    return DbConnection::get()->scalar(sql);
}

// Adds a bird straight to the table, past the grid, so call it before the host opens its query.
// The estimated value is stored in cents: 1250 is shown as "12.50 €". Identifications must differ
// by more than case.
void addBird(const QString& id, const QString& sex = QStringLiteral("M"))
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Raça, Identificação, Sexo, Estado, Nascimento, [Valor Estimado]) "
                                                "VALUES ('Canário', 'Cria', ?, ?, 'N', '2024-01-10', 1250)"),
                                 {id, sex});
}

// Ordered by key, so that tests can count on positions: row 0 is species 1 (CAN), row 2 is species
// 3 (Caturra), six rows in all. Column 1 is the name and column 2 the prefix.
const QString kSpecies = QStringLiteral("SELECT * FROM Especies ORDER BY CodEspecie");

} // namespace

// The tests share no state: each makes an AppFixture first, as the host's query and dbValue() need
// its database, then the host with its grid. Handlers are set before showActive(), then keys and
// clicks are sent, and the outcome is checked both in the grid and in the table.
class DataGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void columnsFollowTheFields();
    void rowIsWrittenWhenLeftNeverCellByCell();
    void refusedWriteKeepsTheRowInEdit();
    void escapeCancelsTheRow();
    void newRowLine();
    void newRowLeftEmptyIsNotWritten();
    void deleteAsksUnlessSwitchedOff_data();
    void deleteAsksUnlessSwitchedOff();
    void beforeEventsCancel_data();
    void beforeEventsCancel();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void enterMovesToTheNextCell();
    void keyPressCanReplaceOrSwallow();
    void dropDownStoresCodeShowsName();
    void checkBoxesAndCellChanged();
    void buttonCells();
    void comboDropDownTakesTheScreensValue();
    void mouseDownAndHitTest();
    void rowLoadedAndCellStyles();
    void closingTheWindowWritesTheRow();
    void closingIsRefusedWhenTheRowCannotBeWritten();
    void largeQueryLoadsOnDemand();
    void reloadAfterUpdate();
    void moveRowsInOneUnitOfWork_data();
    void moveRowsInOneUnitOfWork();
};

void DataGridTest::columnsFollowTheFields()
{
    AppFixture app;
    Host host(QStringLiteral("SELECT * FROM Passaros_Estado"));
    DataGrid* g = host.grid;
    g->setCaption(QStringLiteral("Estado das Aves"));
    QCOMPARE(g->currentColumn(), -1); // until the grid first has the focus
    showActive(&host);
    QCOMPARE(g->columnCount(), 4);
    const QStringList names{"CodEstado", "Estado", "Fértil", "Presente"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(g->column(i).name(), names.at(i));
        QCOMPARE(g->view()->model()->headerData(i, Qt::Horizontal).toString(), names.at(i));
    }
    // Found although the case differs. Nothing here sets the style: the check box comes from the
    // field itself.
    QCOMPARE(g->column(QStringLiteral("fértil")).style(), ColumnStyle::CheckBox);
    QCOMPARE(g->column(QStringLiteral("Estado")).fieldLen(), 50);
    // An unknown name gives a null column that can be tested, not an error.
    QVERIFY(g->column(QStringLiteral("Nada")).isNull());
    auto* caption = g->findChild<QLabel*>(QStringLiteral("GridCaption"));
    QVERIFY(caption && caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Estado das Aves"));
    QCOMPARE(g->rowCount(), 6); // no new-row line unless adding is allowed
    g->setAllowAddNew(true);
    // The new-row line counts in rowCount(): with six records it is row 6. The tests that add rows
    // rely on this.
    QCOMPARE(g->rowCount(), 7);
}

void DataGridTest::rowIsWrittenWhenLeftNeverCellByCell()
{
    AppFixture app;
    Host host(kSpecies);
    showActive(&host);
    typeInto(host.grid, 0, 2, QStringLiteral("CNR"));
    // Tab accepts the cell into the row in edit. The row itself is not written, as the query
    // further down shows.
    QTest::keyClick(focused(), Qt::Key_Tab);
    typeInto(host.grid, 0, 4, QStringLiteral("14"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    // Two cells are changed by now and the table still has the old prefix; the values wait in the
    // row until it is left.
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 1")).toString(), QStringLiteral("CAN"));
    QVERIFY(host.grid->isDirty());
    leaveRow(host.grid);
    QCOMPARE(host.grid->currentRow(), 1);
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 1")).toString(), QStringLiteral("CNR"));
    QCOMPARE(dbValue(QStringLiteral("SELECT [Periodo de incubação] FROM Especies WHERE CodEspecie = 1")).toInt(), 14);
    QVERIFY(!host.grid->isDirty());
}

void DataGridTest::refusedWriteKeepsTheRowInEdit()
{
    AppFixture app;
    addBird(QStringLiteral("A1"));
    addBird(QStringLiteral("A2"));
    MessageRecorder messages;
    Host host(QStringLiteral("SELECT * FROM Passaros ORDER BY Identificação"), QStringLiteral("Plantel"));
    showActive(&host);
    // "a1" clashes with "A1" of the other bird, because the table's unique rule takes no account
    // of case.
    typeInto(host.grid, 1, 1, QStringLiteral("a1"));
    // The key would move to row 0, but the move depends on the write. When that fails, the cursor
    // has to stay on row 1.
    leaveRow(host.grid, Qt::Key_Up);
    QCOMPARE(messages.messages.size(), 1);
    // The title is the one given to the host, so the user sees which screen the message comes
    // from.
    QCOMPARE(messages.messages.first().title, QStringLiteral("Plantel"));
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(messages.lastText().contains(QStringLiteral("UNIQUE")), qPrintable(messages.lastText()));
    QCOMPARE(host.grid->currentRow(), 1);
    QVERIFY(host.grid->isDirty());
    // The refused text stays in the cell, ready to be put right, while the table keeps A2.
    QCOMPARE(host.grid->column(1).text(), QStringLiteral("a1"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros WHERE Identificação = 'A2'")).toInt(), 1);

    // The user puts it right and leaves again: written.
    typeInto(host.grid, 1, 1, QStringLiteral("A3"));
    leaveRow(host.grid, Qt::Key_Up);
    QCOMPARE(host.grid->currentRow(), 0);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros WHERE Identificação = 'A3'")).toInt(), 1);
}

void DataGridTest::escapeCancelsTheRow()
{
    AppFixture app;
    Host host(kSpecies);
    GridFunctions::UseGridKeyPress(host.grid);
    showActive(&host);
    typeInto(host.grid, 2, 1, QStringLiteral("Calopsita"));
    // The name is accepted into the row here, while the prefix typed next is still in its editor.
    // One Escape has to undo both.
    QTest::keyClick(focused(), Qt::Key_Tab);
    typeInto(host.grid, 2, 2, QStringLiteral("ZZ"));
    QTest::keyClick(focused(), Qt::Key_Escape); // in the editor: the whole row goes back
    QCOMPARE(host.grid->column(1).text(), QStringLiteral("Caturra"));
    QCOMPARE(host.grid->column(2).text(), QStringLiteral("CAT"));
    QVERIFY(!host.grid->isDirty());
    // Leaving the row after Escape must find nothing to write.
    leaveRow(host.grid);
    QCOMPARE(dbValue(QStringLiteral("SELECT Nome FROM Especies WHERE CodEspecie = 3")).toString(), QStringLiteral("Caturra"));
}

void DataGridTest::newRowLine()
{
    AppFixture app;
    Host host(kSpecies);
    host.grid->setAllowAddNew(true);
    int inserted = 0;
    int updated = 0;
    QString nameSeenAfterInsert;
    // The handler reads the current row, so during afterInsert the grid must still stand on the
    // line just written and not yet on the one the key leads to.
    QObject::connect(host.grid, &DataGrid::afterInsert, host.grid, [&] {
        ++inserted;
        nameSeenAfterInsert = host.grid->column(1).value().toString();
    });
    QObject::connect(host.grid, &DataGrid::afterUpdate, host.grid, [&] { ++updated; });
    showActive(&host);
    QCOMPARE(host.grid->view()->model()->headerData(6, Qt::Vertical).toString(), QStringLiteral("*"));
    typeInto(host.grid, 6, 1, QStringLiteral("Pintassilgo"));
    // While it is being filled in, the line counts as the add row, and the table still has six
    // species.
    QVERIFY(host.grid->isAddRow());
    QTest::keyClick(focused(), Qt::Key_Tab);
    typeInto(host.grid, 6, 2, QStringLiteral("PIN"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies")).toInt(), 6);
    leaveRow(host.grid, Qt::Key_Up);
    QCOMPARE(inserted, 1);
    // Writing a new row raises afterInsert alone; afterUpdate is for rows that were there before.
    QCOMPARE(updated, 0);
    QCOMPARE(nameSeenAfterInsert, QStringLiteral("Pintassilgo"));
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE Nome = 'Pintassilgo'")).toString(), QStringLiteral("PIN"));
    // Seven species and a fresh new-row line: the one that was filled in has become record 6.
    QCOMPARE(host.grid->rowCount(), 8);
    QVERIFY(host.grid->column(0).cellValue(host.records.bookmark(6)).toInt() > 0); // the key the table gave it
}

void DataGridTest::newRowLeftEmptyIsNotWritten()
{
    AppFixture app;
    Host host(kSpecies);
    host.grid->setAllowAddNew(true);
    showActive(&host);
    QVERIFY(host.grid->setCurrentCell(5, 8));
    QTest::keyClick(host.grid->view(), Qt::Key_Tab); // wraps onto the new-row line
    QCOMPARE(host.grid->currentRow(), 6);
    QTest::keyClick(host.grid->view(), Qt::Key_Up);
    QCOMPARE(host.grid->currentRow(), 5);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies")).toInt(), 6);
    QCOMPARE(host.grid->rowCount(), 7);
}

void DataGridTest::deleteAsksUnlessSwitchedOff_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("left");
    // Two of the six species are selected, so 4 are left when the deletion goes through and 6 when
    // it does not.
    QTest::newRow("prompt, yes") << false << true << QMessageBox::Yes << 1 << 4;
    QTest::newRow("prompt, no") << false << true << QMessageBox::No << 1 << 6;
    QTest::newRow("prompt switched off") << false << false << QMessageBox::Yes << 0 << 4;
    // The screen's refusal comes before the question, so none is asked although a Yes is waiting.
    QTest::newRow("cancelled") << true << true << QMessageBox::Yes << 0 << 6;
}

void DataGridTest::deleteAsksUnlessSwitchedOff()
{
    QFETCH(bool, cancel);
    QFETCH(bool, prompt);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, questions);
    QFETCH(int, left);
    AppFixture app;
    MessageRecorder messages;
    // The answer is queued beforehand, since the question is asked from inside the key press and
    // could not be answered after it. Rows that expect no question leave it unused.
    messages.answerNext(answer);
    Host host(kSpecies, QStringLiteral("Espécies"));
    host.grid->setAllowDelete(true);
    // Cancelling goes before the prompt: with both set, as in the last row, the answer is Refuse.
    host.grid->setBeforeDelete([&] {
        return cancel ? GridDeleteAnswer::Refuse : prompt ? GridDeleteAnswer::AskUser : GridDeleteAnswer::DeleteWithoutAsking;
    });
    showActive(&host);
    // The user selects two rows by their record selectors (the second with Ctrl).
    QHeaderView* selectors = host.grid->view()->verticalHeader();
    // Gives a point at half the height of a row's selector. The positions come from the laid-out
    // header, so the window has to be shown before this is used.
    const auto selector = [&](int row) { return QPoint(5, selectors->sectionViewportPosition(row) + selectors->sectionSize(row) / 2); };
    QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {}, selector(1));
    // Without Ctrl the second click would start a new selection and drop row 1.
    QTest::mouseClick(selectors->viewport(), Qt::LeftButton, Qt::ControlModifier, selector(3));
    QCOMPARE(host.grid->selectedBookmarks(), (QList<db::Bookmark>{host.records.bookmark(1), host.records.bookmark(3)}));
    QTest::keyClick(host.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.messages.size(), questions);
    if (questions)
        QCOMPARE(messages.messages.first().title, QStringLiteral("Espécies"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies")).toInt(), left);
    // The grid must have dropped the rows as well, without being reloaded by the test.
    QCOMPARE(host.grid->rowCount(), left);
    if (left == 4)
        QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Especies WHERE Nome IN ('Periquito-comum', 'Mandarim')")).toInt(), 0);
}

void DataGridTest::beforeEventsCancel_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("column update") << "column";
    QTest::newRow("insert") << "insert";
    QTest::newRow("update") << "update";
}

void DataGridTest::beforeEventsCancel()
{
    QFETCH(QString, event);
    AppFixture app;
    Host host(kSpecies);
    host.grid->setAllowAddNew(true);
    // A value no column has; -1 is already what the grid gives for no current column. It shows
    // whether the handler was called.
    int column = -2;
    QVariant old;
    QString proposed;
    // The old value comes as an argument, while the proposed one is read from the column, which
    // holds it during the call. Returning false refuses the change.
    host.grid->setBeforeColumnUpdate([&](int c, const QVariant& o) {
        column = c;
        old = o;
        proposed = host.grid->column(c).text();
        return event != QLatin1String("column");
    });
    host.grid->setBeforeInsert([&] { return event != QLatin1String("insert"); });
    host.grid->setBeforeUpdate([&] { return event != QLatin1String("update"); });
    showActive(&host);

    if (event == QLatin1String("insert")) {
        // The editor does open on F2. The insert is asked about at the first key typed, and the
        // refusal closes the editor again.
        typeInto(host.grid, 6, 1, QStringLiteral("X"));
        QVERIFY(!host.grid->editor()); // refused at the first keystroke
        QVERIFY(!host.grid->isDirty());
        // The record set must not be left in the middle of adding a row, or a later move would try
        // to write it.
        QCOMPARE(host.records.editMode(), db::RecordSet::EditMode::None);
        return;
    }
    typeInto(host.grid, 0, 2, QStringLiteral("NEW"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(column, 2);
    QCOMPARE(old.toString(), QStringLiteral("CAN"));
    QCOMPARE(proposed, QStringLiteral("NEW"));
    if (event == QLatin1String("column")) {
        // Refusing the column puts the old value back, and as it was the row's one change, the row
        // is no longer dirty.
        QCOMPARE(host.grid->column(2).text(), QStringLiteral("CAN"));
        QVERIFY(!host.grid->isDirty());
        return;
    }
    // Refusing the update differs from refusing the column: the typed value stays in the row,
    // which cannot be left.
    leaveRow(host.grid);
    QCOMPARE(host.grid->currentRow(), 0); // the row stays, still in edit
    QVERIFY(host.grid->isDirty());
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 1")).toString(), QStringLiteral("CAN"));
}

void DataGridTest::badInputIsRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("says");
    // The third column is what the cell shows after the refusal, in the grid's own format: the
    // stored 2024-01-10 reads 2024/01/10. A date with the day first is refused, not converted.
    QTest::newRow("day first") << "Nascimento" << "10/01/2024" << "2024/01/10" << "aaaa/mm/dd";
    QTest::newRow("not a date") << "Nascimento" << "ontem" << "2024/01/10" << "aaaa/mm/dd";
    QTest::newRow("weight in words") << "Peso_1Mes" << "doze" << "" << "número";
    QTest::newRow("value in words") << "Valor Estimado" << "caro" << "12.50 €" << "euros";
}

void DataGridTest::badInputIsRefused()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, says);
    AppFixture app;
    addBird(QStringLiteral("A1"));
    MessageRecorder messages;
    Host host(QStringLiteral("SELECT * FROM Passaros"));
    showActive(&host);
    // Looked up by name, as the query takes all fields of the table and their positions are not
    // fixed here.
    const int c = host.grid->column(column).index();
    // The column may lie outside the visible part of this wide table, so it is brought into view
    // before its editor is opened.
    host.grid->view()->scrollTo(host.grid->view()->model()->index(0, c));
    typeInto(host.grid, 0, c, typed);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(messages.messages.size(), 1);
    // The message has to tell the user both the form expected and the text that was refused.
    QVERIFY2(messages.lastText().contains(says) && messages.lastText().contains(typed), qPrintable(messages.lastText()));
    QCOMPARE(host.grid->column(c).text(), kept);
    QCOMPARE(host.grid->currentColumn(), c); // the user stays on the cell
    QVERIFY(!host.grid->isDirty());
}

void DataGridTest::enterMovesToTheNextCell()
{
    AppFixture app;
    Host host(kSpecies);
    QList<int> keysSeen;
    // Gets the code of each key and returns the one to go on with. Here the key is handed back
    // unchanged after GridKeyPress has acted on it, so Enter is answered by a Tab and not by
    // another code returned.
    host.grid->setKeyPress([&](int key) {
        keysSeen << key;
        GridFunctions::GridKeyPress(host.grid, key);
        return key;
    });
    showActive(&host);
    typeInto(host.grid, 0, 2, QStringLiteral("CX"));
    QTest::keyClick(focused(), Qt::Key_Return);
    // The Tab does not take effect within the key press itself, so the test waits for the column
    // to change.
    QTRY_COMPARE(host.grid->currentColumn(), 3);
    QCOMPARE(keysSeen.count(13), 1);
    QCOMPARE(keysSeen.count(9), 1); // the Tab that Enter sent
    QCOMPARE(host.grid->column(2).text(), QStringLiteral("CX"));
    // Enter goes along the row, not down to the next one, so the row is not written yet.
    QCOMPARE(host.grid->currentRow(), 0);
}

void DataGridTest::keyPressCanReplaceOrSwallow()
{
    AppFixture app;
    Host host(kSpecies);
    // Returning 0 drops the key and another code takes its place: in "axa" both a's turn into b
    // and the x disappears, which leaves "bb".
    host.grid->setKeyPress([](int key) {
        if (key == 'x')
            return 0;
        return key == 'a' ? int('b') : key;
    });
    showActive(&host);
    typeInto(host.grid, 0, 2, QStringLiteral("axa"));
    QCOMPARE(qobject_cast<QLineEdit*>(focused())->text(), QStringLiteral("bb"));
}

void DataGridTest::dropDownStoresCodeShowsName()
{
    AppFixture app;
    addBird(QStringLiteral("A1"), QStringLiteral("M"));
    Host host(QStringLiteral("SELECT Identificação, Sexo FROM Passaros"));
    db::RecordSet sexes;
    // Code first, name second. The cell keeps the code, and the list gives the name to show for
    // it.
    sexes.open(DbConnection::info(), QStringLiteral("SELECT CodSexo , Sexo FROM Sexo ORDER BY Sexo"));
    GridDropDown dd1;
    dd1.setRecordSet(&sexes);
    dd1.setColumnVisible(QStringLiteral("CodSexo"), false);
    host.grid->column(QStringLiteral("Sexo")).setDropDown(&dd1);
    host.grid->column(QStringLiteral("Sexo")).setStyle(ColumnStyle::ComboBox);
    QSignalSpy changed(host.grid, &DataGrid::cellChanged);
    QSignalSpy dropping(host.grid, &DataGrid::comboDropDown);
    showActive(&host);
    // text() is what the user sees and value() what the field holds: "Macho" for the stored M.
    QCOMPARE(host.grid->column(1).text(), QStringLiteral("Macho"));
    QCOMPARE(host.grid->column(1).value().toString(), QStringLiteral("M"));

    QVERIFY(host.grid->setCurrentCell(0, 1));
    QTest::keyClick(host.grid->view(), Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(host.grid->editor());
    QVERIFY(list);
    // Opening the list raises comboDropDown, once. The list is then closed by hand, so that the
    // choice can be made from code.
    QTest::keyClick(list, Qt::Key_F4);
    QCOMPARE(dropping.count(), 1);
    list->hidePopup();
    const int female = list->findText(QStringLiteral("Fêmea"));
    list->setCurrentIndex(female);
    // Qt sends activated() for a user's choice, not for setCurrentIndex(), so the test sends it
    // itself. Without it the grid would not hear of the new choice.
    Q_EMIT list->activated(female);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(host.grid->column(1).value().toString(), QStringLiteral("F"));
    QCOMPARE(host.grid->column(1).text(), QStringLiteral("Fêmea"));
    // update() writes the row without leaving it, so the code F reaches the table while the cursor
    // stays put.
    QVERIFY(host.grid->update());
    QCOMPARE(dbValue(QStringLiteral("SELECT Sexo FROM Passaros")).toString(), QStringLiteral("F"));
}

void DataGridTest::checkBoxesAndCellChanged()
{
    AppFixture app;
    Host host(QStringLiteral("SELECT * FROM Ovo_Estado ORDER BY CodEstado"));
    // The egg states screen keeps one flag per row through cellChanged.
    QObject::connect(host.grid, &DataGrid::cellChanged, host.grid, [&] {
        // The event carries no column, so the handler asks for the current one. It changes another
        // cell of the same row, and both must be written together when the row is left.
        if (host.grid->column(host.grid->currentColumn()).name() == QStringLiteral("Infértil"))
            host.grid->column(QStringLiteral("Presente")).setValue(false);
    });
    showActive(&host);
    const int infertil = host.grid->column(QStringLiteral("Infértil")).index();
    QVERIFY(host.grid->setCurrentCell(0, infertil));
    QTest::keyClick(host.grid->view(), Qt::Key_Space);
    QCOMPARE(host.grid->column(infertil).value().toBool(), true);
    QCOMPARE(host.grid->column(QStringLiteral("Presente")).value().toBool(), false);
    // The box is ticked in the row, but the table still has 0: check boxes wait for the row to be
    // left like any other cell.
    QCOMPARE(dbValue(QStringLiteral("SELECT Infértil FROM Ovo_Estado WHERE CodEstado = '1'")).toInt(), 0);
    QTest::keyClick(host.grid->view(), Qt::Key_Down);
    // One number for both flags: 1 means Infértil set and Presente cleared. 11 would mean that the
    // handler's change was lost, and 10 that Presente alone was set.
    QCOMPARE(dbValue(QStringLiteral("SELECT Infértil + 10 * Presente FROM Ovo_Estado WHERE CodEstado = '1'")).toInt(), 1);
}

void DataGridTest::buttonCells()
{
    AppFixture app;
    addBird(QStringLiteral("A1"));
    addBird(QStringLiteral("A2"));
    Host host(QStringLiteral("SELECT Identificação, Anilha, Estado FROM Passaros ORDER BY Identificação"));
    host.grid->column(0).setStyle(ColumnStyle::EditButton);
    host.grid->column(2).setStyle(ColumnStyle::Button);
    QList<int> rowsPressed;
    // Notes the current row at the moment of the event, which shows that the cursor has moved to
    // the clicked row before the screen is told.
    QObject::connect(host.grid, &DataGrid::buttonClicked, host.grid, [&] { rowsPressed << host.grid->currentRow(); });
    showActive(&host);
    QTableView* v = host.grid->view();
    // A Button cell answers a click at its centre, in a row that was not the current one.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 2)).center());
    QCOMPARE(rowsPressed, QList<int>{1});
    QCOMPARE(host.grid->currentColumn(), 2);
    // The edit-button's small button sits at the right of the current row's cell.
    QVERIFY(host.grid->setCurrentCell(0, 0));
    const QRect cell = v->visualRect(v->model()->index(0, 0));
    // Four pixels in from the right edge, to land on the small button and not on the text beside
    // it.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    QCOMPARE(rowsPressed, (QList<int>{1, 0}));
    // A Button cell cannot be typed into; it has no editor to open.
    QVERIFY(!(v->model()->flags(v->model()->index(0, 2)) & Qt::ItemIsEditable));
}

void DataGridTest::comboDropDownTakesTheScreensValue()
{
    AppFixture app;
    addBird(QStringLiteral("A1"));
    Host host(QStringLiteral("SELECT Identificação, Nascimento FROM Passaros"));
    // A combo column with no list of its own: the screen supplies the value when the arrow is
    // pressed, as one that shows a calendar would.
    host.grid->column(1).setStyle(ColumnStyle::ComboBox);
    QString seenBefore;
    // Notes the text at the time the column is about to be updated, to prove that a value set by
    // the screen passes through this event too.
    host.grid->setBeforeColumnUpdate([&](int c, const QVariant&) {
        seenBefore = host.grid->column(c).text();
        return true;
    });
    QObject::connect(host.grid, &DataGrid::comboDropDown, host.grid,
                     [&] { host.grid->column(1).setText(QStringLiteral("2025/05/04")); });
    showActive(&host);
    QVERIFY(host.grid->setCurrentCell(0, 1));
    QTableView* v = host.grid->view();
    const QRect cell = v->visualRect(v->model()->index(0, 1));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    QCOMPARE(seenBefore, QStringLiteral("2025/05/04")); // accepted like a typed value
    // The text set by the screen has been turned into a date, and as the row is still dirty it can
    // be cancelled like a typed one.
    QCOMPARE(host.grid->column(1).value().toDate(), QDate(2025, 5, 4));
    QVERIFY(host.grid->isDirty());
}

void DataGridTest::mouseDownAndHitTest()
{
    AppFixture app;
    Host host(kSpecies);
    QList<QList<int>> presses;
    // Collects the four numbers of the event in order: button, Shift state, then the x and y that
    // hitTest() is given below.
    QObject::connect(host.grid, &DataGrid::mouseDown, host.grid,
                     [&](int b, int s, int x, int y) { presses << QList<int>{b, s, x, y}; });
    showActive(&host);
    QTableView* v = host.grid->view();
    const QPoint onHeading(v->horizontalHeader()->sectionViewportPosition(1) + 10, 5);
    QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::RightButton, Qt::ShiftModifier, onHeading);
    QCOMPARE(presses.size(), 1);
    // The codes checked here are 2 for the right button and 1 for Shift held down.
    QCOMPARE(presses[0][0], 2);
    QCOMPARE(presses[0][1], 1);
    // The event's coordinates go back to hitTest() as they came. Both must count from the same
    // origin, whether the press was on the heading, a row or the caption.
    QCOMPARE(host.grid->hitTest(presses[0][2], presses[0][3]), GridHit::Heading);
    QString name;
    QVERIFY(GridFunctions::ColumnAtX(host.grid, presses[0][2], name));
    QCOMPARE(name, QStringLiteral("Nome"));

    const QPoint onRow = v->visualRect(v->model()->index(2, 1)).center();
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, onRow);
    QCOMPARE(presses.size(), 2);
    QCOMPARE(host.grid->hitTest(presses[1][2], presses[1][3]), GridHit::Row);
    QCOMPARE(host.grid->currentRow(), 0); // a right-click does not move the cursor

    // A press on the window around the grid (a label passes it on to the
    // window) is not the grid's: no event, and nothing breaks.
    auto* label = new QLabel(QStringLiteral("Raça"), &host);
    host.layout()->addWidget(label);
    label->show();
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(presses.size(), 2);
    // The grid's own caption is the grid's.
    host.grid->setCaption(QStringLiteral("Espécies"));
    auto* caption = host.grid->findChild<QLabel*>(QStringLiteral("GridCaption"));
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    // The three presses outside the grid added nothing, so this is the third event and the
    // caption's own.
    QCOMPARE(presses.size(), 3);
    QCOMPARE(host.grid->hitTest(presses[2][2], presses[2][3]), GridHit::Caption);
}

void DataGridTest::rowLoadedAndCellStyles()
{
    AppFixture app;
    Host host(kSpecies);
    host.grid->addStyleSet(QStringLiteral("C"), CellStyle{QColor(Qt::yellow), QColor(), true});
    // Rows are named by bookmark, because loading one does not make it the current row;
    // cellValue() and the style are both given that bookmark.
    QObject::connect(host.grid, &DataGrid::rowLoaded, host.grid, [&](db::Bookmark bm) {
        if (host.grid->column(QStringLiteral("Prefixo")).cellValue(bm).toString().startsWith(QLatin1Char('C')))
            host.grid->column(QStringLiteral("Nome")).setCellStyleSet(QStringLiteral("C"), bm);
    });
    // The handler was connected after the host had its query, so the rows are loaded again to pass
    // through it.
    host.records.requery();
    showActive(&host);
    QAbstractItemModel* m = host.grid->view()->model();
    QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow)); // CAN
    QVERIFY(!m->index(1, 1).data(Qt::BackgroundRole).isValid());                         // PER
    // A written row is loaded again: its marking follows the new values.
    typeInto(host.grid, 0, 2, QStringLiteral("XAN"));
    leaveRow(host.grid);
    QVERIFY(!m->index(0, 1).data(Qt::BackgroundRole).isValid());
}

void DataGridTest::closingTheWindowWritesTheRow()
{
    AppFixture app;
    // Made with new and deleted at the end of the test, so closing must not delete the window by
    // itself.
    auto* host = new Host(kSpecies);
    showActive(host);
    // The text is still in the open editor, with no Tab sent. Closing has to accept the cell first
    // and then write the row.
    typeInto(host->grid, 3, 2, QStringLiteral("MND"));
    QVERIFY(host->close());
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 4")).toString(), QStringLiteral("MND"));
    delete host;
}

void DataGridTest::closingIsRefusedWhenTheRowCannotBeWritten()
{
    AppFixture app;
    addBird(QStringLiteral("A1"));
    addBird(QStringLiteral("A2"));
    MessageRecorder messages;
    auto* host = new Host(QStringLiteral("SELECT * FROM Passaros ORDER BY Identificação"), QStringLiteral("Plantel"));
    showActive(host);
    typeInto(host->grid, 1, 1, QStringLiteral("A1"));
    // close() returns false when the window turns the request down, here because the second A1
    // breaks the unique rule. The window stays open with the user's row in it.
    QVERIFY(!host->close());
    QVERIFY(host->isVisible());
    QCOMPARE(messages.messages.size(), 1);
    // Once the edit is given up there is nothing left to write, and the same window closes.
    host->grid->cancelUpdate();
    QVERIFY(host->close());
    delete host;
}

void DataGridTest::largeQueryLoadsOnDemand()
{
    AppFixture app;
    // The recursive query counts from 1 to 3000 and adds the birds X1 to X3000 in one statement,
    // much quicker than 3000 calls of addBird().
    DbConnection::get()->executeScript(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO Passaros (Espécie, Raça, Identificação, Estado) SELECT 'Canário', 'Cria', 'X' || i, 'N' FROM n;"));
    Host host(QStringLiteral("SELECT * FROM Passaros"));
    host.grid->setAllowAddNew(true);
    showActive(&host);
    QVERIFY(host.grid->rowCount() < 3000);
    // While rows are still to be loaded, the last line shown is a bird: a new-row line there would
    // stand in the middle of the data.
    QVERIFY(!host.grid->view()->model()->headerData(host.grid->rowCount() - 1, Qt::Vertical).toString().contains('*'));
    host.grid->view()->setFocus();
    QVERIFY(host.grid->setCurrentCell(0, 1));
    // Ctrl+End asks for the very end, which forces the remaining rows to be loaded.
    QTest::keyClick(host.grid->view(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(host.grid->rowCount(), 3001); // every row, and the new-row line after them
    // The birds take rows 0 to 2999, so row 3000 is the new-row line.
    QCOMPARE(host.grid->currentRow(), 3000);
}

// The stock list reloads itself after every write, from inside afterUpdate.
void DataGridTest::reloadAfterUpdate()
{
    AppFixture app;
    Host host(kSpecies);
    int reloads = 0;
    // The reload replaces the rows while the grid is still busy leaving one of them, so nothing it
    // held about the old rows can be relied on after the event.
    QObject::connect(host.grid, &DataGrid::afterUpdate, host.grid, [&] {
        ++reloads;
        host.records.requery();
    });
    showActive(&host);
    typeInto(host.grid, 1, 2, QStringLiteral("PRQ"));
    QTableView* v = host.grid->view();
    // The row is left by a click on another one, so write and reload both happen inside the mouse
    // press.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(4, 2)).center());
    // One write, one event: the reload itself must not raise afterUpdate, or it would go round
    // again.
    QCOMPARE(reloads, 1);
    QCOMPARE(dbValue(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 2")).toString(), QStringLiteral("PRQ"));
    QCOMPARE(host.grid->rowCount(), 6);
    QCOMPARE(host.grid->view()->model()->index(1, 2).data().toString(), QStringLiteral("PRQ"));
    QVERIFY(!host.grid->isDirty());
}

// Copies into another table and the grid's deletion of the selected rows take
// effect together, or not at all (the stock list's move to the archive).
void DataGridTest::moveRowsInOneUnitOfWork_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("archived");
    QTest::addColumn<int>("inStock");
    // Two of the three birds are selected. Yes archives 2 and leaves 1; No must leave all 3 and an
    // empty archive.
    QTest::newRow("yes") << QMessageBox::Yes << 2 << 1;
    QTest::newRow("no") << QMessageBox::No << 0 << 3;
}

void DataGridTest::moveRowsInOneUnitOfWork()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, archived);
    QFETCH(int, inStock);
    AppFixture app;
    for (const char* id : {"A1", "A2", "A3"})
        addBird(QString::fromLatin1(id));
    MessageRecorder messages;
    messages.answerNext(answer);
    Host host(QStringLiteral("SELECT Identificação, Anilha FROM Passaros ORDER BY Identificação"), QStringLiteral("Plantel"));
    host.grid->setAllowDelete(true);
    showActive(&host);
    // Rows 0 and 2, with one between them that has to stay: the selection need not be a single
    // block.
    host.grid->selectRows({host.records.bookmark(0), host.records.bookmark(2)});
    // The function's result decides: true keeps everything done inside, false undoes it. That is
    // how the copies disappear when the user says No after they were made.
    const bool moved = host.records.transact([&](const db::ConnectionPtr& c) {
        // The copies come first, because they read the birds from the table that deleteSelected()
        // is about to empty of them. SELECT * needs both tables to have their columns in the same
        // order.
        for (db::Bookmark bm : host.grid->selectedBookmarks())
            c->execute(QStringLiteral("INSERT INTO Arquivo_Passaros SELECT * FROM Passaros WHERE Identificação = ?"),
                       {host.grid->column(0).cellValue(bm)});
        // Asks the user while the unit of work is open, and gives false for No.
        return host.grid->deleteSelected();
    });
    QCOMPARE(moved, answer == QMessageBox::Yes);
    // One question for the whole selection, not one for each bird.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt(), archived);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), inStock);
    QCOMPARE(host.grid->rowCount(), inStock);
}

// Makes a main() with a QApplication, which the widgets, the focus and the simulated keys need.
// The .moc is included because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
