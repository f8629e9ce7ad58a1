// The twin genetics editors: the species choice, the genes of the chosen
// species with new genes filed under it, the three exclusive dominance flags
// that only the autosomal editor has, the known mutations loaded beside the
// breeder's own genes, and the sex-linked editor's grid of linked genes.
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "tables/frmGeneticaAutossomas.h"
#include "tables/frmGeneticaLigSexo.h"
#include "app/frmMDI.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// Owns one editor window for the length of a test and finds the controls the tests drive. Any
// table name other than GEN_AUTOSSOMAS opens the sex-linked editor, so a mistyped name picks that
// twin without a warning.
struct Screen {
    explicit Screen(const QString& table)
        : window(table == QLatin1String("GEN_AUTOSSOMAS") ? static_cast<MdiChild*>(new frmGeneticaAutossomas)
                                                          : static_cast<MdiChild*>(new frmGeneticaLigSexo))
    {
    }
    // Must stay the first member: members are initialised in the order they are declared, and the
    // three lookups below go through this pointer. What they find is held by raw pointer and is
    // valid only while the window lives.
    std::unique_ptr<MdiChild> window;
    QComboBox* species = window->findChild<QComboBox*>(QStringLiteral("CmbSpecies"));
    QFrame* frame = window->findChild<QFrame*>(QStringLiteral("Frame1"));
    DataGrid* grid = window->findChild<DataGrid*>(QStringLiteral("Grid"));

    // Works the combo box through its line edit with key presses, as a user would, and ends with
    // Return to commit the choice. An empty text types nothing, so it amounts to clearing the box
    // and pressing Return.
    void choose(const QString& text)
    {
        species->lineEdit()->setFocus();
        species->lineEdit()->selectAll();
        // Typing would replace the selection by itself, but with an empty text nothing is typed
        // and the old species would stay in the box.
        QTest::keyClick(species->lineEdit(), Qt::Key_Delete);
        typeText(species->lineEdit(), text);
        QTest::keyClick(species->lineEdit(), Qt::Key_Return);
    }
};

// Files a gene straight in the database, past the editor. The table name is put into the SQL text
// because a placeholder can stand only for a value; the three values are bound. Columns not named
// here, the dominance flags among them, keep the table's defaults.
void addGene(const QString& table, const QString& species, const QString& code, const QString& gene)
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO %1 ([Espécie], CodGene, Gene) VALUES (?, ?, ?)").arg(table),
                                 {species, code, gene});
}

// Reads the table and not the grid, so it shows what was really written. The order by CodGene
// makes the result independent of the order in which the rows were inserted.
QStringList storedGenes(const QString& table, const QString& species)
{
    return dbColumn(QStringLiteral("SELECT Gene FROM %1 WHERE [Espécie] = ? ORDER BY CodGene").arg(table), {species});
}

// The order here fixes the digits of every flag string in the dominance tests: "100" is Recessivo,
// "010" is SemiDominante and "001" is Dominante. Changing it means rewriting those strings and the
// list of widths.
const QStringList Dominance{"Recessivo", "SemiDominante", "Dominante"};

// Names no row: it asks each column for its value, so the test makes the wanted row current before
// calling it. The result can be compared digit by digit with dominanceStored.
QString dominanceInGrid(DataGrid* grid)
{
    QString out;
    for (const QString& f : Dominance)
        out += grid->column(f).value().toBool() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Runs one query for each flag, in the order of Dominance, and counts any non-zero number as set.
// It looks up by code alone, without the species, so a test using it must give each gene its own
// code.
QString dominanceStored(const QString& code)
{
    QString out;
    for (const QString& f : Dominance)
        out += dbValue(QStringLiteral("SELECT [%1] FROM GEN_AUTOSSOMAS WHERE CodGene = ?").arg(f), {code}).toInt()
            ? QLatin1Char('1')
            : QLatin1Char('0');
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the test of the same name. Each test builds its own AppFixture before it touches the
// database or opens a window, so the window is also destroyed before the fixture.
class GeneticaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No test is called twins, so this runs only through the _data slots that forward to it. They
    // are needed because Qt Test pairs a test with its rows purely by name.
    void twins_data();
    void speciesChoice_data() { twins_data(); }
    void speciesChoice();
    void genesOfTheChosenSpecies_data() { twins_data(); }
    void genesOfTheChosenSpecies();
    void speciesWithoutGenes_data() { twins_data(); }
    void speciesWithoutGenes();
    void reachedFromTheHiddenMenu_data();
    void reachedFromTheHiddenMenu();
    void dominanceFlagsExclusive_data();
    void dominanceFlagsExclusive();
    void sexLinkedAppliesNoRule();
    void knownGenesBesideTheBreedersOwn_data() { twins_data(); }
    void knownGenesBesideTheBreedersOwn();
    void knownGenesRefused_data();
    void knownGenesRefused();
    void linkedGenesGrid_data();
    void linkedGenesGrid();
};

// Gives two rows, one for each editor, so a test that forwards here runs twice. A test need not
// fetch both columns: genesOfTheChosenSpecies, for one, uses only the table.
void GeneticaTest::twins_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::newRow("autosomal") << "GEN_AUTOSSOMAS" << "Genes Autossomais";
    QTest::newRow("sex-linked") << "GEN_LIGSEXO" << "Genes Ligados ao Sexo";
}

void GeneticaTest::speciesChoice()
{
    QFETCH(QString, table);
    QFETCH(QString, caption);
    AppFixture app;
    addGene(table, QStringLiteral("Canário"), QStringLiteral("A1"), QStringLiteral("Agata"));
    Screen s(table);
    showActive(s.window.get());
    QCOMPARE(s.window->windowTitle(), caption);
    QCOMPARE(s.grid->findChild<QLabel*>(QStringLiteral("GridCaption"))->text(), caption);
    QCOMPARE(s.window->findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QStringLiteral("Espécie"));
    QStringList listed;
    for (int i = 0; i < s.species->count(); ++i)
        listed << s.species->itemText(i);
    const QStringList inTableOrder = dbColumn(QStringLiteral("SELECT Nome FROM Especies ORDER BY CodEspecie"));
    QCOMPARE(listed, inTableOrder);
    QStringList sorted = inTableOrder;
    sorted.sort();
    QVERIFY(listed != sorted);

    QVERIFY(!s.frame->isVisible());
    s.choose(QStringLiteral("  "));
    QVERIFY(!s.frame->isVisible());
    s.choose(QStringLiteral("Canário"));
    QVERIFY(s.frame->isVisible());
    s.choose(QString());
    QVERIFY(s.frame->isVisible());
    QCOMPARE(columnTexts(s.grid, s.grid->column(QStringLiteral("Gene")).index()), QStringList{"Agata"});
}

// B2 is inserted before A1, so finding Agata ahead of Isabel shows that the grid sorts by code.
// The Caturra gene must stay out of the list until that species is chosen.
void GeneticaTest::genesOfTheChosenSpecies()
{
    QFETCH(QString, table);
    AppFixture app;
    addGene(table, QStringLiteral("Canário"), QStringLiteral("B2"), QStringLiteral("Isabel"));
    addGene(table, QStringLiteral("Canário"), QStringLiteral("A1"), QStringLiteral("Agata"));
    addGene(table, QStringLiteral("Caturra"), QStringLiteral("L1"), QStringLiteral("Lutino"));
    Screen s(table);
    showActive(s.window.get());
    s.choose(QStringLiteral("Canário"));
    const int gene = s.grid->column(QStringLiteral("Gene")).index();
    QCOMPARE(columnTexts(s.grid, gene), (QStringList{"Agata", "Isabel"}));
    // The species column is hidden, so the user cannot fill it in. That Opala is later found under
    // Canário shows that the editor supplies the species for a new row.
    QVERIFY(!s.grid->column(QStringLiteral("Espécie")).isVisible());
    QCOMPARE(s.grid->column(QStringLiteral("Gene")).fieldLen(), 50);
    QCOMPARE(s.grid->column(QStringLiteral("CodGene")).fieldLen(), 10);

    const int codeColumn = s.grid->column(QStringLiteral("CodGene")).index();
    // The two stored genes take rows 0 and 1, so row 2 is the blank one for a new gene. Seeding
    // another Canário gene would move it.
    typeAndTab(s.grid, 2, codeColumn, QStringLiteral("C3"));
    typeInto(s.grid, 2, gene, QStringLiteral("Opala"));
    // Leaving the row is what writes it. The blank row is the last one, so the way out is upwards.
    leaveRow(Qt::Key_Up);
    QCOMPARE(storedGenes(table, QStringLiteral("Canário")), (QStringList{"Agata", "Isabel", "Opala"}));

    // The column index found under the first species is used again here, so the new choice must
    // replace the rows while leaving the columns in their places.
    s.choose(QStringLiteral("Caturra"));
    QCOMPARE(columnTexts(s.grid, gene), QStringList{"Lutino"});
}

void GeneticaTest::speciesWithoutGenes()
{
    QFETCH(QString, table);
    AppFixture app;
    Screen s(table);
    showActive(s.window.get());
    s.choose(QStringLiteral("Mandarim"));
    QVERIFY(s.frame->isVisible() && s.grid->isVisible());
    QCOMPARE(ScreenDriver::shownRows(s.grid), 1);
    QCOMPARE(s.grid->column(QStringLiteral("Gene")).fieldLen(), 0);
    const int gene = s.grid->column(QStringLiteral("Gene")).index();
    typeInto(s.grid, 0, gene, QStringLiteral("Fulvo"));
    // Moving on past the last column writes the row.
    for (int c = gene; c < s.grid->columnCount() - 1; ++c)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(storedGenes(table, QStringLiteral("Mandarim")), QStringList{"Fulvo"});
}

void GeneticaTest::reachedFromTheHiddenMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("autosomal") << "mnuGenAutossomas" << "frmGeneticaAutossomas";
    QTest::newRow("sex-linked") << "mnuGenSexo" << "frmGeneticaLigSexo";
}

// The genetics menu is hidden in the main window, but its actions still exist and still open the
// editors when triggered.
void GeneticaTest::reachedFromTheHiddenMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    AppFixture app;
    frmMDI main;
    main.show();
    auto* menu = main.findChild<QMenu*>(QStringLiteral("mnuTabGenetica"));
    // A QMenu counts as invisible whenever it is not popped up, so asking the menu itself would
    // prove nothing. Its menuAction is the entry in the menu bar, and that is what has to be
    // hidden.
    QVERIFY(menu && !menu->menuAction()->isVisible());
    auto* action = main.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    MdiChild* opened = main.FindChild(window);
    QVERIFY(opened);
    // An MDI area wraps each window in a QMdiSubWindow, and the maximised state belongs to that
    // wrapper, which is the parent of the form.
    QVERIFY(qobject_cast<QMdiSubWindow*>(opened->parentWidget())->isMaximized());
}

// The before and after strings hold one digit per flag in the order of Dominance. Two rules are
// covered: setting a flag clears the other two, and clearing a flag leaves none set.
void GeneticaTest::dominanceFlagsExclusive_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("how"); // the space bar on the cell, or a mouse click on the box
    QTest::addColumn<QString>("after");
    // The states "101" and "011" break the exclusive rule on purpose, as rows already in the table
    // might. In the last case, unticking Dominante in "011" must give "000" and not "010", so the
    // other flag goes as well.
    const QList<std::tuple<const char*, QString, QString, QString>> cases{
        {"Dominante over Recessivo", "100", "Dominante", "001"},
        {"Recessivo over Dominante", "001", "Recessivo", "100"},
        {"SemiDominante over both", "101", "SemiDominante", "010"},
        {"clearing the only one", "100", "Recessivo", "000"},
        {"clearing one of several", "011", "Dominante", "000"},
    };
    // Each of the five cases runs once by keyboard and once by mouse, which makes ten rows, with
    // names such as "Dominante over Recessivo, mouse".
    for (const QString& how : {QStringLiteral("keyboard"), QStringLiteral("mouse")})
        for (const auto& [name, before, flag, after] : cases)
            QTest::addRow("%s, %s", name, qPrintable(how)) << before << flag << how << after;
}

void GeneticaTest::dominanceFlagsExclusive()
{
    QFETCH(QString, before);
    QFETCH(QString, flag);
    QFETCH(QString, how);
    QFETCH(QString, after);
    AppFixture app;
    addGene(QStringLiteral("GEN_AUTOSSOMAS"), QStringLiteral("Canário"), QStringLiteral("A1"), QStringLiteral("Agata"));
    // The second gene gives the test a row below A1 to move down to, and that move is what writes
    // A1.
    addGene(QStringLiteral("GEN_AUTOSSOMAS"), QStringLiteral("Canário"), QStringLiteral("B2"), QStringLiteral("Isabel"));
    // The flags are set by SQL, one column at a time, because addGene leaves them at their
    // defaults and the screen would not let two stand together.
    for (int i = 0; i < 3; ++i)
        DbConnection::get()->execute(QStringLiteral("UPDATE GEN_AUTOSSOMAS SET [%1] = ? WHERE CodGene = 'A1'").arg(Dominance[i]),
                                     {before[i] == QLatin1Char('1') ? 1 : 0});
    Screen s(QStringLiteral("GEN_AUTOSSOMAS"));
    showActive(s.window.get());
    s.choose(QStringLiteral("Canário"));
    // At 96 pixels to 1440 twips a pixel is 15 twips: 1300 / 15 is 86.67, rounded to 87, and 1800
    // / 15 is exactly 120.
    const QList<int> widths{87, 120, 87}; // 1300, 1800 and 1300 twips
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(s.grid->column(Dominance[i]).style(), ColumnStyle::CheckBox);
        QCOMPARE(s.grid->column(Dominance[i]).width(), widths[i]);
    }
    // Makes A1 the current row, which dominanceInGrid relies on since it names no row itself.
    QVERIFY(s.grid->setCurrentCell(0, 0));
    if (how == QLatin1String("mouse"))
        clickCheckBox(s.grid, 0, s.grid->column(flag).index());
    else
        toggle(s.grid, 0, s.grid->column(flag).index());
    // Checked before the row is left: the rule must show in the grid at once, not only in what is
    // later stored.
    QCOMPARE(dominanceInGrid(s.grid), after);
    leaveRow(Qt::Key_Down);
    QCOMPARE(dominanceStored(QStringLiteral("A1")), after);
}

// Ticks two flags in one row of the sex-linked editor and expects both to survive, where the
// autosomal editor would have cleared the first.
void GeneticaTest::sexLinkedAppliesNoRule()
{
    AppFixture app;
    // The two columns are added for this test so that the grid has flags to tick. This has to come
    // before the window opens and lists the table's columns. The default of 0 keeps the sum at the
    // end from becoming NULL.
    DbConnection::get()->execute(QStringLiteral("ALTER TABLE GEN_LIGSEXO ADD COLUMN [Recessivo] YESNO DEFAULT 0"));
    DbConnection::get()->execute(QStringLiteral("ALTER TABLE GEN_LIGSEXO ADD COLUMN [Dominante] YESNO DEFAULT 0"));
    addGene(QStringLiteral("GEN_LIGSEXO"), QStringLiteral("Canário"), QStringLiteral("S1"), QStringLiteral("Canela"));
    addGene(QStringLiteral("GEN_LIGSEXO"), QStringLiteral("Canário"), QStringLiteral("S2"), QStringLiteral("Pastel"));
    Screen s(QStringLiteral("GEN_LIGSEXO"));
    showActive(s.window.get());
    s.choose(QStringLiteral("Canário"));
    toggle(s.grid, 0, s.grid->column(QStringLiteral("Recessivo")).index());
    toggle(s.grid, 0, s.grid->column(QStringLiteral("Dominante")).index());
    leaveRow(Qt::Key_Down);
    // A sum of 2 needs both flags stored as 1. Had the second tick cleared the first, the sum
    // would be 1.
    QCOMPARE(dbValue(QStringLiteral("SELECT Recessivo + Dominante FROM GEN_LIGSEXO WHERE CodGene = 'S1'")).toInt(), 2);
}

// The breeder's blue under his own code and flag, and his own gene under the
// catalogue's code for cinnamon: both stay as they are, and the catalogue adds
// only what the species lacks, once.
void GeneticaTest::knownGenesBesideTheBreedersOwn()
{
    QFETCH(QString, table);
    QFETCH(QString, caption);
    const bool sexLinked = table == QLatin1String("GEN_LIGSEXO");
    AppFixture app;
    const QString budgie = QStringLiteral("Periquito-comum");
    // The name is in lower case and the code is the breeder's own, so the catalogue's Azul can be
    // recognised as already there only by a name comparison that ignores case.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO GEN_AUTOSSOMAS ([Espécie], CodGene, Gene, Dominante, Observações) "
                                                "VALUES (?, 'B1', 'azul', 1, 'a minha linha')"),
                                 {budgie});
    DbConnection::get()->execute(QStringLiteral("INSERT INTO GEN_LIGSEXO ([Espécie], CodGene, Gene) VALUES (?, 'CN', 'Canela-escura')"),
                                 {budgie});
    // Holds a copy of the rows in both tables, whichever editor is under test, so that loading
    // into one table is also shown to leave the other alone. The first entry reads "B1azul1a minha
    // linha".
    const QStringList before = dbColumn(QStringLiteral("SELECT CodGene || Gene || Dominante || Observações FROM GEN_AUTOSSOMAS"))
        + dbColumn(QStringLiteral("SELECT CodGene || Gene FROM GEN_LIGSEXO"));
    MessageRecorder messages;
    Screen s(table);
    showActive(s.window.get());
    s.choose(budgie);
    auto* load = s.window->findChild<QPushButton*>(QStringLiteral("cmdCarregarGenes"));
    QVERIFY(load && load->text() == QStringLiteral("Carregar genes conhecidos"));
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().title, caption);
    // Nine more autosomal genes beside blue; three sex-linked beside the code CN, one
    // pair of them linked (opaline-slate: cinnamon is not the catalogue's here).
    QCOMPARE(messages.lastText(), sexLinked ? QStringLiteral("Genes acrescentados: 3. Genes que já existiam: 1. "
                                                             "Pares de genes ligados acrescentados: 1.")
                                            : QStringLiteral("Genes acrescentados: 9. Genes que já existiam: 1."));
    QCOMPARE(dbColumn(QStringLiteral("SELECT CodGene || Gene || Dominante || Observações FROM GEN_AUTOSSOMAS WHERE CodGene = 'B1'"))
                 + dbColumn(QStringLiteral("SELECT CodGene || Gene FROM GEN_LIGSEXO WHERE CodGene = 'CN'")),
             before);
    // The breeder's own azul is not counted, as the comparison minds upper and lower case. A hit
    // would mean that the catalogue had added its blue or its cinnamon again.
    QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM %1 WHERE Gene = 'Azul' OR Gene = 'Canela'").arg(table)).toInt(), 0);
    // The species is not chosen again after loading, so the grid has to refresh itself to show the
    // new codes.
    const QStringList shown = columnTexts(s.grid, s.grid->column(QStringLiteral("CodGene")).index());
    QCOMPARE(shown, dbColumn(QStringLiteral("SELECT CodGene FROM %1 WHERE [Espécie] = ? ORDER BY CodGene").arg(table), {budgie}));
    if (sexLinked) {
        QCOMPARE(dbColumn(QStringLiteral("SELECT CodGene1 || '-' || CodGene2 || ' ' || [Recombinação] FROM GEN_LIGACAO")),
                 QStringList{"OP-SL 40.5"});
        // The grid of linked genes must refresh as well, not only the table behind it.
        auto* links = s.window->findChild<DataGrid*>(QStringLiteral("GridLigacao"));
        QCOMPARE(columnTexts(links, links->column(QStringLiteral("CodGene1")).index()), QStringList{"OP"});
    } else {
        // Joined in the order of Dominance, "010" means that the catalogue's gene FE arrives as
        // SemiDominante only.
        QCOMPARE(dbValue(QStringLiteral("SELECT Recessivo || SemiDominante || Dominante FROM GEN_AUTOSSOMAS WHERE CodGene = 'FE'")).toString(),
                 QStringLiteral("010"));
    }
    // Loaded again: nothing more.
    const int rows = dbValue(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    // Only the start of the message is compared, since its ending differs between the two editors.
    // The row count shows that the second load added nothing.
    QTest::mouseClick(load, Qt::LeftButton);
    QVERIFY(messages.lastText().startsWith(QStringLiteral("Genes acrescentados: 0.")));
    QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), rows);
}

// Each row fails at a different condition: no species, a species unknown to the table, and a
// species that is in the table but has no catalogue genes.
void GeneticaTest::knownGenesRefused_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("message");
    QTest::newRow("no species chosen") << "" << "Escolha primeiro a espécie.";
    QTest::newRow("not in the species table") << "Canário-belga"
                                              << "A espécie \"Canário-belga\" não está na tabela de espécies.";
    QTest::newRow("not in the catalogue") << "Pombo" << "Não há genes conhecidos para a espécie \"Pombo\"";
}

void GeneticaTest::knownGenesRefused()
{
    QFETCH(QString, species);
    QFETCH(QString, message);
    AppFixture app;
    // Puts Pombo in the species table, so that its refusal can come only from the catalogue.
    // Without this row it would get the message about the species table instead.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Especies (Nome, Prefixo) VALUES ('Pombo', 'POM')"));
    MessageRecorder messages;
    Screen s(QStringLiteral("GEN_AUTOSSOMAS"));
    showActive(s.window.get());
    // The empty name stands for a box never touched, so choose is not called at all.
    if (!species.isEmpty())
        s.choose(species);
    QTest::mouseClick(s.window->findChild<QPushButton*>(QStringLiteral("cmdCarregarGenes")), Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.lastText().startsWith(message), qPrintable(messages.lastText()));
    QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM GEN_AUTOSSOMAS")).toInt(), 0);
}

// An empty message marks the case in which the pair must be written; in the others the text is the
// start of the expected refusal.
void GeneticaTest::linkedGenesGrid_data()
{
    QTest::addColumn<QString>("gene1");
    QTest::addColumn<QString>("gene2");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << "S1" << "S2" << "12.5" << "";
    QTest::newRow("beyond 50") << "S1" << "S2" << "60" << "A recombinação é uma percentagem de 0 a 50";
    QTest::newRow("no figure") << "S1" << "S2" << "" << "A recombinação é uma percentagem de 0 a 50";
    QTest::newRow("a gene with itself") << "S1" << "S1" << "5" << "CodGene1 e CodGene2 devem ser dois genes diferentes.";
    // A1 is a real gene of the same species, but the test files it in the autosomal table. The
    // refusal therefore depends on where the gene is kept, not on the code being unknown.
    QTest::newRow("not a sex-linked gene") << "S1" << "A1" << "5"
                                           << "O gene A1 não é um gene ligado ao sexo da espécie Canário.";
}

void GeneticaTest::linkedGenesGrid()
{
    QFETCH(QString, gene1);
    QFETCH(QString, gene2);
    QFETCH(QString, percent);
    QFETCH(QString, message);
    AppFixture app;
    addGene(QStringLiteral("GEN_LIGSEXO"), QStringLiteral("Canário"), QStringLiteral("S1"), QStringLiteral("Canela"));
    addGene(QStringLiteral("GEN_LIGSEXO"), QStringLiteral("Canário"), QStringLiteral("S2"), QStringLiteral("Ágata"));
    addGene(QStringLiteral("GEN_AUTOSSOMAS"), QStringLiteral("Canário"), QStringLiteral("A1"), QStringLiteral("Opala"));
    MessageRecorder messages;
    {
        // The inner block destroys this window before the sex-linked editor opens. It is there
        // only to show that the autosomal twin has no grid of linked genes.
        Screen autosomal(QStringLiteral("GEN_AUTOSSOMAS"));
        QVERIFY(!autosomal.window->findChild<DataGrid*>(QStringLiteral("GridLigacao")));
    }
    Screen s(QStringLiteral("GEN_LIGSEXO"));
    showActive(s.window.get());
    auto* links = s.window->findChild<DataGrid*>(QStringLiteral("GridLigacao"));
    // The grid exists from the start but stays hidden until a species is chosen, as the pairs
    // belong to one species.
    QVERIFY(links && !links->isVisible());
    s.choose(QStringLiteral("Canário"));
    QVERIFY(links->isVisible());
    QVERIFY(!links->column(QStringLiteral("Espécie")).isVisible());
    // No pair is stored yet, so row 0 is the blank row, and the three cells are filled from left
    // to right.
    typeAndTab(links, 0, links->column(QStringLiteral("CodGene1")).index(), gene1);
    typeAndTab(links, 0, links->column(QStringLiteral("CodGene2")).index(), gene2);
    // The figure is the last column: moving on past it writes the row.
    typeAndTab(links, 0, links->column(QStringLiteral("Recombinação")).index(), percent);
    // Delivers any events still queued after the last Tab, before the messages and the table are
    // examined.
    QCoreApplication::processEvents();
    if (message.isEmpty()) {
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        // The species is part of the expected text although its column is hidden, which shows that
        // the editor filled it in.
        QCOMPARE(dbColumn(QStringLiteral("SELECT [Espécie] || ' ' || CodGene1 || '-' || CodGene2 || ' ' || [Recombinação] FROM GEN_LIGACAO")),
                 QStringList{"Canário S1-S2 12.5"});
    } else {
        // Exactly one message is allowed: a refused row must not complain a second time when the
        // focus moves on.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.lastText().startsWith(message), qPrintable(messages.lastText()));
        QCOMPARE(messages.messages.first().title, QStringLiteral("Genes Ligados ao Sexo"));
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM GEN_LIGACAO")).toInt(), 0);
    }
}

QTEST_MAIN(GeneticaTest)
#include "GeneticaTest.moc"
