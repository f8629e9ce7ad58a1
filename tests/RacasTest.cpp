// The breeds screen: the species choice, the grid of that species' breeds, the
// protected breed "Cria" and new breeds filed under the chosen species.
#include "core/data/RegistryFunctions.h"
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "tables/frmRacas.h"

#include <QLabel>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// Drives one breeds screen through its real widgets. The window is declared first because members
// are initialised in declaration order and the three lookups search its children by object name; a
// name that doesn't match gives a null pointer. Tests seed the database first, then build a
// Screen, show it and call choose, which fills the grid. Breeds are read at column 1, since column
// 0 holds the species and stays hidden.
struct Screen {
    frmRacas window;
    QComboBox* species = window.findChild<QComboBox*>(QStringLiteral("CmbSpecies"));
    QFrame* frame = window.findChild<QFrame*>(QStringLiteral("Frame1"));
    DataGrid* grid = window.findChild<DataGrid*>(QStringLiteral("Grid"));

    // The user types a species name and presses Enter.
    void choose(const QString& text)
    {
        // The old text is selected and deleted first, so a second choice replaces the earlier name
        // instead of being typed onto it.
        species->lineEdit()->setFocus();
        species->lineEdit()->selectAll();
        QTest::keyClick(species->lineEdit(), Qt::Key_Delete);
        typeText(species->lineEdit(), text);
        QTest::keyClick(species->lineEdit(), Qt::Key_Return);
    }
    // The match is exact, case included, and a missing breed gives -1.
    int rowOf(const QString& breed) { return columnTexts(grid, 1).indexOf(breed); }
};

// Writes straight to the table, past the screen's rules. The values go in by position, species
// then breed, so the statement depends on the column order of Raca.
void addBreeds(const QString& species, const QStringList& breeds)
{
    for (const QString& b : breeds)
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Raca VALUES (?, ?)"), {species, b});
}

// Reads the table, not the grid, so a test sees what was really written. The sort makes the result
// comparable with a fixed list.
QStringList storedBreeds(const QString& species)
{
    return dbColumn(QStringLiteral("SELECT [Raça] FROM Raca WHERE [Espécie] = ? ORDER BY [Raça]"), {species});
}

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data is no test but
// supplies the rows for the one it is named after. Each test builds its own AppFixture, and the
// expected lists count on the breed "Cria" that it already holds for the species used.
class RacasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosingASpeciesShowsItsBreeds();
    void namesInAReadersOrder_data();
    void namesInAReadersOrder();
    void blankChoiceChangesNothing();
    void criaCannotBeEdited_data();
    void criaCannotBeEdited();
    void anotherBreedMayBecomeCria();
    void newBreedsAreFiledUnderTheChosenSpecies();
    void speciesWithoutBreeds();
    void typedSpeciesNotInTheTable();
    void deletingHasNoRuleOfItsOwn();
    void widthsFollowEachChoice();
};

void RacasTest::choosingASpeciesShowsItsBreeds()
{
    AppFixture app;
    addBreeds(QStringLiteral("Canário"), {QStringLiteral("Mosaico"), QStringLiteral("Amarelo")});
    addBreeds(QStringLiteral("Caturra"), {QStringLiteral("Lutino")});
    Screen s;
    showActive(&s.window);
    QStringList listed;
    for (int i = 0; i < s.species->count(); ++i)
        listed << s.species->itemText(i);
    QCOMPARE(listed, dbColumn(QStringLiteral("SELECT Nome FROM Especies ORDER BY Nome")));
    QVERIFY(!s.frame->isVisible());

    s.choose(QStringLiteral("Canário"));
    QVERIFY(s.frame->isVisible());
    QCOMPARE(columnTexts(s.grid, 1), (QStringList{"Amarelo", "Cria", "Mosaico"}));
    QVERIFY(!s.grid->column(QStringLiteral("Espécie")).isVisible());
    QCOMPARE(s.grid->column(QStringLiteral("Raça")).fieldLen(), 50);
    QCOMPARE(s.grid->findChild<QLabel*>(QStringLiteral("GridCaption"))->text(), QStringLiteral("Raças"));

    s.choose(QStringLiteral("Caturra"));
    QCOMPARE(columnTexts(s.grid, 1), (QStringList{"Cria", "Lutino"}));
}

void RacasTest::namesInAReadersOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // The input is in code point order, C (67), a (97), á (225), so a plain binary sort would
    // leave it unchanged and fail.
    QTest::newRow("accent and case after the letter") << QStringList{"Cria", "amarelo", "ágata"}
                                                      << QStringList{"ágata", "amarelo", "Cria"};
    QTest::newRow("accented capitals") << QStringList{"Zebra", "Élio", "eixo", "Ávila", "avelã"}
                                       << QStringList{"avelã", "Ávila", "eixo", "Élio", "Zebra"};
    // Ç counts as c, so the third letters decide: "Çal" comes before "Canela" because l precedes
    // n.
    QTest::newRow("cedilla") << QStringList{"cinza", "Canela", "Çal"} << QStringList{"Çal", "Canela", "cinza"};
    // When nothing but case differs, the small letter comes first.
    QTest::newRow("case alone") << QStringList{"Opala", "opala"} << QStringList{"opala", "Opala"};
}

// The species of the choice and the breeds of the grid, each list sorted by
// the database as a Portuguese reader looks for a name.
void RacasTest::namesInAReadersOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    AppFixture app;
    for (const QString& n : names) {
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Especies (Nome) VALUES (?)"), {n});
        // Canário already has a "Cria", and the table accepts duplicates; a second one would
        // appear twice in the grid and spoil the comparison. As a species name it is still
        // inserted.
        if (n != QLatin1String("Cria"))
            addBreeds(QStringLiteral("Canário"), {n});
    }
    Screen s;
    showActive(&s.window);
    QStringList listed;
    // The fixture's own species are skipped, which leaves the relative order of the test's names.
    for (int i = 0; i < s.species->count(); ++i)
        if (names.contains(s.species->itemText(i)))
            listed << s.species->itemText(i);
    QCOMPARE(listed, sorted);
    s.choose(QStringLiteral("Canário"));
    QStringList breeds = columnTexts(s.grid, 1);
    // Drops the fixture's "Cria" in the rows that don't name it; removeIf keeps the order of the
    // rest.
    breeds.removeIf([&](const QString& b) { return !names.contains(b); });
    QCOMPARE(breeds, sorted);
}

void RacasTest::blankChoiceChangesNothing()
{
    AppFixture app;
    Screen s;
    showActive(&s.window);
    // Blank text is tried in both states: here with nothing chosen, where the frame must stay
    // hidden, and later with Canário chosen, where its breeds must stay listed.
    s.choose(QStringLiteral("   "));
    QVERIFY(!s.frame->isVisible());
    s.choose(QStringLiteral("Canário"));
    s.choose(QStringLiteral("  "));
    QVERIFY(s.frame->isVisible());
    QCOMPARE(columnTexts(s.grid, 1), QStringList{"Cria"});
}

// The protected name is recognised whatever its case, so each spelling must be refused alike.
void RacasTest::criaCannotBeEdited_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("as written") << "Cria";
    QTest::newRow("upper case") << "CRIA";
    QTest::newRow("lower case") << "cria";
}

void RacasTest::criaCannotBeEdited()
{
    QFETCH(QString, stored);
    AppFixture app;
    // Has to run before Amarelo is added: the condition names just the species, so a later UPDATE
    // would rename Amarelo too.
    DbConnection::get()->execute(QStringLiteral("UPDATE Raca SET [Raça] = ? WHERE [Espécie] = 'Canário'"), {stored});
    addBreeds(QStringLiteral("Canário"), {QStringLiteral("Amarelo")});
    MessageRecorder messages;
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Canário"));
    const int row = s.rowOf(stored);
    QVERIFY(row >= 0);
    typeInto(s.grid, row, 1, QStringLiteral("Mosaico"));
    // Leaving the row is what sends the edit to be written. The key is chosen so that there is a
    // row to go to: down from row 0, up from any other.
    leaveRow(row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(messages.texts(), QStringList{"Não pode alterar a raça 'Cria'"});
    QCOMPARE(messages.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // After the refusal the edit is discarded, so the grid isn't left dirty and the cell shows the
    // stored spelling again.
    QVERIFY(!s.grid->isDirty());
    QCOMPARE(s.grid->column(1).cellText(s.grid->recordSet()->bookmark(row)), stored);
    QCOMPARE(storedBreeds(QStringLiteral("Canário")), (QStringList{"Amarelo", stored}));
}

// The rule looks at the name a row had, not at the one it is given: Amarelo may become "CRIA"
// without a message, even beside an existing "Cria".
void RacasTest::anotherBreedMayBecomeCria()
{
    AppFixture app;
    addBreeds(QStringLiteral("Canário"), {QStringLiteral("Amarelo")});
    MessageRecorder messages;
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Canário"));
    typeInto(s.grid, s.rowOf(QStringLiteral("Amarelo")), 1, QStringLiteral("CRIA"));
    leaveRow();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(storedBreeds(QStringLiteral("Canário")), (QStringList{"CRIA", "Cria"}));
}

void RacasTest::newBreedsAreFiledUnderTheChosenSpecies()
{
    AppFixture app;
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Canário"));
    const int newRow = ScreenDriver::shownRows(s.grid) - 1;
    typeInto(s.grid, newRow, 1, QStringLiteral("Mosaico"));
    QVERIFY(s.grid->isAddRow());
    // Whatever stands in the hidden column, the chosen species wins.
    s.grid->column(0).setValue(QStringLiteral("Periquito-comum"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(storedBreeds(QStringLiteral("Canário")), (QStringList{"Cria", "Mosaico"}));
    QCOMPARE(storedBreeds(QStringLiteral("Periquito-comum")), QStringList{"Cria"});
}

void RacasTest::speciesWithoutBreeds()
{
    AppFixture app;
    DbConnection::get()->execute(QStringLiteral("DELETE FROM Raca WHERE [Espécie] = 'Mandarim'"));
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Mandarim"));
    QVERIFY(s.frame->isVisible());
    QCOMPARE(ScreenDriver::shownRows(s.grid), 1); // only the new-row line
    QCOMPARE(s.grid->column(QStringLiteral("Raça")).fieldLen(), 0);
    typeAndTab(s.grid, 0, 1, QStringLiteral("Bico vermelho")); // past the last column, onto a new line
    QCOMPARE(storedBreeds(QStringLiteral("Mandarim")), QStringList{"Bico vermelho"});
}

void RacasTest::typedSpeciesNotInTheTable()
{
    AppFixture app;
    addBreeds(QStringLiteral("Canário"), {QStringLiteral("Amarelo")});
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Pombo"));
    QVERIFY(s.frame->isVisible());
    QCOMPARE(ScreenDriver::shownRows(s.grid), 1);
    typeAndTab(s.grid, 0, 1, QStringLiteral("Correio"));
    QCOMPARE(storedBreeds(QStringLiteral("Pombo")), QStringList{"Correio"});
    QCOMPARE(s.species->currentText(), QStringLiteral("Pombo"));
}

// The protection of "Cria" covers edits alone. It is Caturra's one breed, at row 0, and it can be
// deleted once the grid's question is answered.
void RacasTest::deletingHasNoRuleOfItsOwn()
{
    AppFixture app;
    MessageRecorder messages;
    Screen s;
    showActive(&s.window);
    s.choose(QStringLiteral("Caturra"));
    QVERIFY(s.grid->setCurrentCell(0, 1));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.messages.size(), 1); // the grid's own question only
    QCOMPARE(storedBreeds(QStringLiteral("Caturra")), QStringList{});
}

void RacasTest::widthsFollowEachChoice()
{
    AppFixture app;
    {
        // The inner scope closes and destroys the first window before the second is built, so the
        // width can reach the second one only through what was saved.
        Screen s;
        showActive(&s.window);
        s.choose(QStringLiteral("Canário"));
        s.grid->column(QStringLiteral("Raça")).setWidth(333);
        s.window.close();
    }
    Screen s;
    showActive(&s.window);
    QCOMPARE(s.grid->columnCount(), 0); // no grid until a species is chosen
    // The width was set under Canário and is expected under Agapornis: it belongs to the column,
    // not to the species.
    s.choose(QStringLiteral("Agapornis"));
    QCOMPARE(s.grid->column(QStringLiteral("Raça")).width(), 333);
}

// Supplies main with a QApplication, which the widgets need.
QTEST_MAIN(RacasTest)
#include "RacasTest.moc"
