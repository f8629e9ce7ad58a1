// The stock list and its twin, the archive list, driven as a breeder uses
// them: filters, ages, identification changes with the breeding register,
// sorting, moving birds between the two tables, deleting and new rows.
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "app/MainMenu.h"
#include "app/frmMDI.h"
#include "core/grid/GridDropDown.h"
#include "reports/frmViewer.h"
#include "stock/frmBI.h"
#include "stock/frmArquivoAves.h"
#include "stock/frmAves.h"
#include "stock/data/ParentLookup.h"
#include "stock/data/Pedigree.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <memory>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

const QString Stock = QStringLiteral("Passaros");
const QString Archive = QStringLiteral("Arquivo_Passaros");
constexpr int IdCol = 2;
const QDate Today(2026, 6, 15);

struct Bird {
    QString id;
    QString sex = QStringLiteral("M");
    QVariant state = QStringLiteral("N");
    QVariant birth = {};
    QVariant death = {};
    QVariant species = QStringLiteral("Canário");
    QVariant breed = QStringLiteral("Cria");
};

void addBird(const QString& table, const Bird& b)
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO %1 (Espécie, Identificação, Anilha, Raça, Sexo, Estado, Nascimento, Morte) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table),
        {b.species, b.id.isEmpty() ? QVariant() : QVariant(b.id), QStringLiteral("R-") + b.id, b.breed, b.sex,
         b.state, b.birth, b.death});
}

void addBirds(const QString& table, const QStringList& ids)
{
    for (const QString& id : ids)
        addBird(table, Bird{id});
}

QStringList idsIn(const QString& table)
{
    return dbColumn(QStringLiteral("SELECT Identificação FROM %1 ORDER BY Identificação").arg(table));
}

void addClutch(const QString& number, const QString& male, const QString& female)
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, 'Canário', '2025', ?, ?)"),
        {number, male, female});
}

QStringList clutchParents()
{
    QStringList out;
    for (const QVariantList& r : DbConnection::get()->rows(QStringLiteral("SELECT Macho, Fêmea FROM Criações ORDER BY Ninhada")))
        out << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString();
    return out;
}

// One of the two windows, with its controls found by their names.
struct Screen {
    explicit Screen(bool archive)
        : window(archive ? static_cast<MdiChild*>(new frmArquivoAves) : static_cast<MdiChild*>(new frmAves))
    {
        showActive(window.get());
    }
    std::unique_ptr<MdiChild> window;
    QComboBox* species = window->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    QComboBox* breed = window->findChild<QComboBox*>(QStringLiteral("cmbRaca"));
    DataGrid* grid = window->findChild<DataGrid*>(QStringLiteral("Grid"));

    // The user types into a combo and presses Enter.
    void choose(QComboBox* combo, const QString& text)
    {
        combo->lineEdit()->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        typeText(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
    void load(const QString& speciesText = QStringLiteral("Canário"), const QString& breedText = QStringLiteral("Cria"))
    {
        choose(species, speciesText);
        if (!breedText.isNull())
            choose(breed, breedText);
    }
    QStringList ids() const { return columnTexts(grid, IdCol); }
    int rowOf(const QString& id) const { return ids().indexOf(id); }
    QString cell(const QString& id, const QString& column) const
    {
        const int row = rowOf(id);
        return row < 0 ? QString() : grid->column(column).cellText(grid->recordSet()->bookmark(row));
    }
    QStringList texts(const QString& column) const
    {
        return columnTexts(grid, grid->column(column).index());
    }
    void rightClickHeading(const QString& column)
    {
        QHeaderView* h = grid->view()->horizontalHeader();
        const int index = grid->column(column).index();
        const int x = h->sectionViewportPosition(index) + h->sectionSize(index) / 2;
        QTest::mousePress(h->viewport(), Qt::RightButton, {}, QPoint(x, h->height() / 2));
    }
    void sortBy(const QString& column)
    {
        rightClickHeading(column);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuOrdenar"));
        QVERIFY(menu && menu->isVisible());
        menu->close();
        window->findChild<QAction*>(QStringLiteral("mnuOrdenar"))->trigger();
    }
    // Opens a drop-down cell's list and picks an entry by its name.
    void pick(int row, const QString& column, const QString& name)
    {
        QVERIFY(grid->setCurrentCell(row, grid->column(column).index()));
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(grid->editor());
        QVERIFY(list);
        list->showPopup();
        list->hidePopup();
        const int index = list->findText(name);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    // Presses the small button inside the identification cell of a row.
    void pressCardButton(int row)
    {
        QVERIFY(grid->setCurrentCell(row, IdCol));
        QTableView* v = grid->view();
        const QRect cell = v->visualRect(v->model()->index(row, IdCol));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    }
    QMenu* moveMenu() const { return window->findChild<QMenu*>(QStringLiteral("mnuArqAdd")); }
    void rightClickRow(int row)
    {
        QTableView* v = grid->view();
        v->scrollTo(v->model()->index(row, IdCol));
        QTest::mousePress(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(row, IdCol)).center());
    }
    void select(const QStringList& birds)
    {
        QList<int> rows;
        for (const QString& id : birds)
            rows << rowOf(id);
        ScreenDriver::selectRows(grid, rows);
    }
    // Selects the birds and chooses the move from the rows' menu; the cursor
    // is then on the bird named (the selection kept), else on the last one chosen.
    void move(const QStringList& birds, const QString& cursor = {})
    {
        select(birds);
        if (!cursor.isEmpty())
            QVERIFY(grid->setCurrentCell(rowOf(cursor), IdCol));
        rightClickRow(rowOf(birds.first()));
        QVERIFY(moveMenu()->isVisible());
        moveMenu()->close();
        window->findChild<QAction*>(QStringLiteral("mnuArqAdd"))->trigger();
    }
};

} // namespace

class BirdListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("NIDOTECA_TODAY", Today.toString(Qt::ISODate).toUtf8()); }
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }

    void windowsAndControls();
    void menuOpensOneOfEachAndPrintButton();
    void failuresReported_data();
    void failuresReported();
    void filtersCascade();
    void birdsListedOrNot_data();
    void birdsListedOrNot();
    void ages_data();
    void ages();
    void dropDownsStoreCodesAndShowNames();
    void newRowChecks_data();
    void newRowChecks();
    void identificationChecks_data();
    void identificationChecks();
    void archiveAcceptsAnyIdentification();
    void renameReachesBreedingRegister_data();
    void renameReachesBreedingRegister();
    void renameKeepsTheParentage();
    void escapeDropsTheRename();
    void failingRenameLeavesRowUnwritten();
    void sorting_data();
    void sorting();
    void moveMenuOnlyWithSelection();
    void moveBirds_data();
    void moveBirds();
    void moveManyBirds_data();
    void moveManyBirds();
    void failedCopyLeavesBothTables_data();
    void failedCopyLeavesBothTables();
    void deletion_data();
    void deletion();
    void cardButtonOnNewRow();
    void cardButtonOpensTheBird();
    void widthsRemembered();
};

void BirdListsTest::windowsAndControls()
{
    AppFixture app;
    for (const bool archive : {false, true}) {
        Screen s(archive);
        QCOMPARE(s.window->objectName(), archive ? QStringLiteral("frmArquivoAves") : QStringLiteral("frmAves"));
        QCOMPARE(s.window->windowTitle(), archive ? QStringLiteral("Arquivo de Aves") : QStringLiteral("Plantel"));
        QVERIFY(s.species && s.breed && s.grid);
        for (const char* name : {"DD1", "DD2"})
            QVERIFY(s.window->findChild<GridDropDown*>(QString::fromLatin1(name)));
        auto* print = s.window->findChild<QWidget*>(QStringLiteral("cmdImprimir"));
        QVERIFY(print);
        QCOMPARE(print->toolTip(), QStringLiteral("Imprimir"));
        QCOMPARE(s.window->findChild<QAction*>(QStringLiteral("mnuOrdenar"))->text(),
                 QStringLiteral("Ordenar por este campo"));
        QCOMPARE(s.window->findChild<QAction*>(QStringLiteral("mnuArqAdd"))->text(),
                 archive ? QStringLiteral("&Adicionar registos ao Plantel")
                         : QStringLiteral("&Adicionar registos ao arquivo"));
        // Nothing is listed before a species or breed is chosen.
        QCOMPARE(ScreenDriver::shownRows(s.grid), 0);
    }
}

void BirdListsTest::menuOpensOneOfEachAndPrintButton()
{
    AppFixture app;
    MessageRecorder messages; // the viewer's own complaints about a missing template
    frmMDI mdi;
    mdi.show();
    const QList<std::pair<QString, QString>> items{{QStringLiteral("mnuAvPlantel"), QStringLiteral("Plantel.rpt")},
                                                  {QStringLiteral("mnuAvArq"), QStringLiteral("Arquivo.rpt")}};
    for (const auto& [item, report] : items) {
        auto* action = mdi.findChild<QAction*>(item);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QWidget* first = mdi.mdiArea()->activeSubWindow()->widget();
        action->trigger();
        QCOMPARE(mdi.mdiArea()->activeSubWindow()->widget(), first);
        QCOMPARE(QString::fromLatin1(MainMenu::find(item)->className), first->objectName());
        QTest::mouseClick(first->findChild<QToolButton*>(QStringLiteral("cmdImprimir")), Qt::LeftButton);
        auto* viewer = qobject_cast<frmViewer*>(mdi.FindChild(QStringLiteral("frmViewer")));
        QVERIFY(viewer);
        QCOMPARE(viewer->Report(), report);
    }
    QCOMPARE(mdi.mdiArea()->subWindowList().size(), 3);
}

// Opening and loading fail here because a table they read is missing.
void BirdListsTest::failuresReported_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("stock: opening") << false << "Sexo" << "no such table: Sexo" << "Plantel";
    QTest::newRow("archive: opening") << true << "Sexo" << "In Arquivo no such table: Sexo" << "Aviso!";
    QTest::newRow("stock: loading") << false << "Passaros" << "no such table: Passaros" << "Plantel";
    QTest::newRow("archive: loading, skipped") << true << "Arquivo_Passaros" << "" << "";
}

void BirdListsTest::failuresReported()
{
    QFETCH(bool, archive);
    QFETCH(QString, dropped);
    QFETCH(QString, text);
    QFETCH(QString, title);
    AppFixture app;
    DbConnection::get()->execute(QStringLiteral("DROP TABLE %1").arg(dropped));
    MessageRecorder messages;
    Screen s(archive);
    s.choose(s.species, QStringLiteral("Canário"));
    QCOMPARE(messages.texts(), text.isEmpty() ? QStringList{} : QStringList{text});
    if (!text.isEmpty()) {
        QCOMPARE(messages.messages.first().title, title);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    }
    QVERIFY(s.window->isVisible());
}

void BirdListsTest::filtersCascade()
{
    AppFixture app;
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Canário', 'Mosaico'), ('Caturra', 'Lutino')"));
    addBird(Stock, Bird{QStringLiteral("C1")});
    addBird(Stock, Bird{QStringLiteral("C2"), QStringLiteral("F"), QStringLiteral("N"), {}, {}, QStringLiteral("Canário"),
                        QStringLiteral("Mosaico")});
    addBird(Stock, Bird{QStringLiteral("T1"), QStringLiteral("M"), QStringLiteral("N"), {}, {}, QStringLiteral("Caturra"),
                        QStringLiteral("Lutino")});
    Screen s(false);
    s.choose(s.species, QStringLiteral("Canário"));
    QStringList breeds;
    for (int i = 0; i < s.breed->count(); ++i)
        breeds << s.breed->itemText(i);
    QCOMPARE(breeds, (QStringList{"Cria", "Mosaico"}));
    QCOMPARE(s.breed->currentText(), QString());
    QCOMPARE(s.ids(), (QStringList{"C1", "C2"})); // a blank breed matches every breed
    s.choose(s.breed, QStringLiteral("Mosaico"));
    QCOMPARE(s.ids(), QStringList{"C2"});
    // Another species clears the breed and lists all its birds.
    s.choose(s.species, QStringLiteral("Caturra"));
    QCOMPARE(s.breed->currentText(), QString());
    QCOMPARE(s.ids(), QStringList{"T1"});
    // A blank species matches every species.
    s.choose(s.species, QStringLiteral(" "));
    QCOMPARE(s.ids(), (QStringList{"C1", "C2", "T1"}));
}

void BirdListsTest::birdsListedOrNot_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QVariant>("species");
    QTest::addColumn<QVariant>("breed");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QString>("breedFilter"); // the species filter is "Canário" when this is not blank
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("shownState");
    const QVariant can = QStringLiteral("Canário"), cria = QStringLiteral("Cria"), normal = QStringLiteral("N");
    for (const bool archive : {false, true}) {
        const char* k = archive ? "archive: " : "stock: ";
        QTest::addRow("%snull species", k) << archive << QVariant() << cria << normal << " " << true << "Normal";
        QTest::addRow("%snull breed", k) << archive << can << QVariant() << normal << " " << true << "Normal";
        QTest::addRow("%snull breed, any breed of the species", k) << archive << can << QVariant() << normal << "%"
                                                                   << true << "Normal";
        QTest::addRow("%snull breed, a breed chosen", k) << archive << can << QVariant() << normal << "Cria" << false
                                                         << QString();
        QTest::addRow("%sno state", k) << archive << can << cria << QVariant() << " " << true << QString();
        QTest::addRow("%sunknown state", k) << archive << can << cria << QVariant(QStringLiteral("Z")) << " " << true
                                            << "Z";
        QTest::addRow("%sknown state", k) << archive << can << cria << QVariant(QStringLiteral("R")) << " " << true
                                          << "Reprodutor";
    }
}

void BirdListsTest::birdsListedOrNot()
{
    QFETCH(bool, archive);
    QFETCH(QVariant, species);
    QFETCH(QVariant, breed);
    QFETCH(QVariant, state);
    QFETCH(QString, breedFilter);
    QFETCH(bool, listed);
    QFETCH(QString, shownState);
    AppFixture app;
    addBird(archive ? Archive : Stock, Bird{QStringLiteral("X1"), QStringLiteral("M"), state, {}, {}, species, breed});
    Screen s(archive);
    // A blank filter is "%" for both.
    s.load(breedFilter.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("Canário"), breedFilter);
    QCOMPARE(s.ids().contains(QStringLiteral("X1")), listed);
    if (listed)
        QCOMPARE(s.cell(QStringLiteral("X1"), QStringLiteral("Estado")), shownState);
}

void BirdListsTest::ages_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("age");
    for (const bool archive : {false, true}) {
        const char* k = archive ? "archive" : "stock";
        QTest::addRow("%s: 400 days", k) << archive << 400 << "1 Anos 1 Meses";
        QTest::addRow("%s: 730 days", k) << archive << 730 << "2 Anos 0 Meses";
        QTest::addRow("%s: 395 days", k) << archive << 395 << "1 Anos 0 Meses";
        QTest::addRow("%s: 3 years 11 months", k) << archive << 3 * 365 + 360 << "3 Anos 11 Meses";
        QTest::addRow("%s: unknown", k) << archive << -1 << " Anos  Meses";
    }
}

void BirdListsTest::ages()
{
    QFETCH(bool, archive);
    QFETCH(int, days);
    QFETCH(QString, age);
    AppFixture app;
    // The archive counts to the day of death, which lies well before today.
    const QDate end = archive ? QDate(2020, 3, 1) : Today;
    const QVariant birth = days < 0 ? QVariant() : QVariant(end.addDays(-days));
    addBird(archive ? Archive : Stock, Bird{QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("N"), birth,
                                            archive ? QVariant(end) : QVariant()});
    Screen s(archive);
    s.load();
    QCOMPARE(s.cell(QStringLiteral("A"), QStringLiteral("IDADE")), age);
    QVERIFY(s.grid->column(QStringLiteral("IDADE")).isLocked());
    if (archive) {
        // A bird whose death is not recorded has no age reached.
        DbConnection::get()->execute(QStringLiteral("UPDATE Arquivo_Passaros SET Morte = NULL"));
        s.choose(s.species, QStringLiteral("Caturra"));
        s.load();
        QCOMPARE(s.cell(QStringLiteral("A"), QStringLiteral("IDADE")), QStringLiteral(" Anos  Meses"));
    }
}

void BirdListsTest::dropDownsStoreCodesAndShowNames()
{
    AppFixture app;
    addBird(Stock, Bird{QStringLiteral("A1"), QStringLiteral("D"), QStringLiteral("N")});
    MessageRecorder messages;
    Screen s(false);
    s.load();
    QVERIFY(!s.grid->column(QStringLiteral("Espécie")).isVisible());
    QVERIFY(!s.grid->column(QStringLiteral("Raça")).isVisible());
    QCOMPARE(s.grid->column(IdCol).style(), ColumnStyle::EditButton);
    QCOMPARE(s.cell(QStringLiteral("A1"), QStringLiteral("Sexo")), QStringLiteral("Indefinido"));
    QCOMPARE(s.cell(QStringLiteral("A1"), QStringLiteral("Estado")), QStringLiteral("Normal"));
    auto* dd1 = s.window->findChild<GridDropDown*>(QStringLiteral("DD1"));
    QCOMPARE(dd1->description(0), QStringLiteral("Fêmea")); // listed by name, never by code
    s.pick(0, QStringLiteral("Sexo"), QStringLiteral("Fêmea"));
    s.pick(0, QStringLiteral("Estado"), QStringLiteral("Doente"));
    QVERIFY(s.grid->update());
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(dbValue(QStringLiteral("SELECT Sexo || Estado FROM Passaros")).toString(), QStringLiteral("FD"));
    QCOMPARE(s.cell(QStringLiteral("A1"), QStringLiteral("Sexo")), QStringLiteral("Fêmea"));
}

void BirdListsTest::newRowChecks_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("breed");
    QTest::addColumn<QStringList>("expected");
    const QString noSpecies = QStringLiteral("Tem que seleccionar a espécie do pássaro");
    const QString noBreed = QStringLiteral("Tem que seleccionar a raça do pássaro");
    for (const bool archive : {false, true}) {
        const char* k = archive ? "archive" : "stock";
        QTest::addRow("%s: both blank", k) << archive << "" << "" << QStringList{noSpecies, noBreed};
        QTest::addRow("%s: breed blank", k) << archive << "Canário" << " " << QStringList{noBreed};
        QTest::addRow("%s: species blank", k) << archive << "" << "Cria" << QStringList{noSpecies};
        QTest::addRow("%s: both chosen", k) << archive << "Canário" << "Cria" << QStringList{};
    }
}

void BirdListsTest::newRowChecks()
{
    QFETCH(bool, archive);
    QFETCH(QString, species);
    QFETCH(QString, breed);
    QFETCH(QStringList, expected);
    AppFixture app;
    const QString table = archive ? Archive : Stock;
    addBirds(table, {QStringLiteral("A1")});
    MessageRecorder messages;
    Screen s(archive);
    s.load();
    // What the boxes hold when the row is written counts, not what was chosen.
    s.species->setEditText(species);
    s.breed->setEditText(breed);
    const int newRow = ScreenDriver::shownRows(s.grid) - 1;
    typeAndTab(s.grid, newRow, IdCol, QStringLiteral("N1"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(messages.texts(), expected);
    for (const auto& m : messages.messages)
        QCOMPARE(m.title, QStringLiteral("Nidoteca"));
    const QStringList stored = dbColumn(QStringLiteral("SELECT Espécie || '/' || Raça FROM %1 WHERE Identificação = 'N1'").arg(table));
    QCOMPARE(stored, expected.isEmpty() ? QStringList{"Canário/Cria"} : QStringList{});
    if (expected.isEmpty())
        QCOMPARE(s.ids().contains(QStringLiteral("N1")), true);
    else
        QVERIFY(s.grid->isDirty());
}

void BirdListsTest::identificationChecks_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QString duplicate = QStringLiteral("Já existe uma ave com esta identificação no Plantel");
    QTest::newRow("undetermined sex") << "D" << "B9" << "SEXO Indefinido; Defina o sexo da ave!" << "B1";
    // The count includes the bird itself, so its own identification typed
    // again (in any case) is refused; the very same text is no change at all.
    QTest::newRow("own, other case") << "F" << "b1" << duplicate << "B1";
    QTest::newRow("own, same text") << "M" << "B1" << "" << "B1";
    QTest::newRow("another bird's") << "M" << "B2" << duplicate << "B1";
    QTest::newRow("only in the archive") << "F" << "ARQ1" << "" << "ARQ1";
    QTest::newRow("new") << "M" << "B9" << "" << "B9";
    QTest::newRow("blank") << "M" << "" << "A identificação da ave não pode ficar em branco." << "B1";
}

void BirdListsTest::identificationChecks()
{
    QFETCH(QString, sex);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    AppFixture app;
    addBird(Stock, Bird{QStringLiteral("B1"), sex});
    addBird(Stock, Bird{QStringLiteral("B2"), QStringLiteral("F")});
    addBird(Archive, Bird{QStringLiteral("ARQ1")});
    MessageRecorder messages;
    Screen s(false);
    s.load();
    typeAndTab(s.grid, s.rowOf(QStringLiteral("B1")), IdCol, typed);
    leaveRow();
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(dbValue(QStringLiteral("SELECT Identificação FROM Passaros WHERE Anilha = 'R-B1'")).toString(), stored);
    QVERIFY(!s.grid->isDirty());
    QCOMPARE(s.ids().contains(stored), true);
}

void BirdListsTest::archiveAcceptsAnyIdentification()
{
    AppFixture app;
    addBird(Archive, Bird{QStringLiteral("A1"), QStringLiteral("D")});
    addBird(Archive, Bird{QStringLiteral("A2")});
    addBird(Stock, Bird{QStringLiteral("S1")});
    addClutch(QStringLiteral("CAN_2025_0001"), QStringLiteral("A1"), QStringLiteral("F"));
    MessageRecorder messages;
    Screen s(true);
    s.load();
    // Undetermined sex, a stock bird's identification: the archive does not check.
    typeAndTab(s.grid, s.rowOf(QStringLiteral("A1")), IdCol, QStringLiteral("S1"));
    leaveRow();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(idsIn(Archive), (QStringList{"A2", "S1"}));
    QCOMPARE(clutchParents(), QStringList{"A1/F"});
    // One already in the archive: the table's own uniqueness refuses it.
    typeAndTab(s.grid, s.rowOf(QStringLiteral("A2")), IdCol, QStringLiteral("s1"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(idsIn(Archive), (QStringList{"A2", "S1"}));
}

void BirdListsTest::renameReachesBreedingRegister_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("named");   // how the register writes the bird
    QTest::addColumn<QStringList>("parents");
    QTest::newRow("male") << "M" << "M1" << QStringList{"X9/F1", "X9/F2", "M2/F1"};
    QTest::newRow("female") << "F" << "F1" << QStringList{"X/X9", "X/F2", "M2/X9"};
    // The same bird by the rule of identity.
    QTest::newRow("male, another letter case") << "M" << "m1" << QStringList{"X9/F1", "X9/F2", "M2/F1"};
    QTest::newRow("female, another letter case") << "F" << "f1" << QStringList{"X/X9", "X/F2", "M2/X9"};
}

void BirdListsTest::renameReachesBreedingRegister()
{
    QFETCH(QString, sex);
    QFETCH(QString, named);
    QFETCH(QStringList, parents);
    AppFixture app;
    const QString bird = sex == QLatin1String("M") ? QStringLiteral("M1") : QStringLiteral("F1");
    addBird(Stock, Bird{bird, sex});
    if (sex == QLatin1String("M")) {
        addClutch(QStringLiteral("C1"), named, QStringLiteral("F1"));
        addClutch(QStringLiteral("C2"), named, QStringLiteral("F2"));
        addClutch(QStringLiteral("C3"), QStringLiteral("M2"), QStringLiteral("F1"));
    } else {
        addClutch(QStringLiteral("C1"), QStringLiteral("X"), named);
        addClutch(QStringLiteral("C2"), QStringLiteral("X"), QStringLiteral("F2"));
        addClutch(QStringLiteral("C3"), QStringLiteral("M2"), named);
    }
    MessageRecorder messages;
    Screen s(false);
    s.load();
    // Two changes before the row is written: the rename goes from the stored
    // identification to the last one typed.
    typeAndTab(s.grid, 0, IdCol, QStringLiteral("X8"));
    typeAndTab(s.grid, 0, IdCol, QStringLiteral("X9"));
    QCOMPARE(clutchParents().join(','), sex == QLatin1String("M") ? QStringLiteral("%1/F1,%1/F2,M2/F1").arg(named)
                                                                  : QStringLiteral("X/%1,X/F2,M2/%1").arg(named));
    leaveRow();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(idsIn(Stock), QStringList{"X9"});
    QCOMPARE(clutchParents(), parents);
}

// A home-bred bird's parents are found through its egg line: renamed in the
// list, the bird and its father keep their place in the pedigree.
void BirdListsTest::renameKeepsTheParentage()
{
    AppFixture app;
    addBird(Stock, Bird{QStringLiteral("PAI"), QStringLiteral("M")});
    addBird(Stock, Bird{QStringLiteral("MAE"), QStringLiteral("F")});
    addBird(Stock, Bird{QStringLiteral("FILHO"), QStringLiteral("M")});
    addClutch(QStringLiteral("C1"), QStringLiteral("PAI"), QStringLiteral("MAE"));
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, Loc) VALUES ('C1', 1, 'FILHO', 'P')"));
    MessageRecorder messages;
    Screen s(false);
    s.load();
    typeAndTab(s.grid, s.rowOf(QStringLiteral("FILHO")), IdCol, QStringLiteral("FILHA"));
    leaveRow();
    typeAndTab(s.grid, s.rowOf(QStringLiteral("PAI")), IdCol, QStringLiteral("PAI-2"));
    leaveRow();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(idsIn(Stock), (QStringList{"FILHA", "MAE", "PAI-2"}));
    ParentLookup lookup(DbConnection::get());
    const Pedigree pedigree = Pedigree::Walk(lookup, QStringLiteral("FILHA"), QStringLiteral("R-FILHO"));
    QCOMPARE(pedigree.bird(1), CAve(QStringLiteral("PAI-2"), QStringLiteral("R-PAI")));
    QCOMPARE(pedigree.bird(2), CAve(QStringLiteral("MAE"), QStringLiteral("R-MAE")));
}

void BirdListsTest::escapeDropsTheRename()
{
    AppFixture app;
    addBird(Stock, Bird{QStringLiteral("M1")});
    addClutch(QStringLiteral("C1"), QStringLiteral("M1"), QStringLiteral("F1"));
    MessageRecorder messages;
    Screen s(false);
    s.load();
    typeAndTab(s.grid, 0, IdCol, QStringLiteral("M9"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(!s.grid->isDirty());
    QCOMPARE(s.cell(QStringLiteral("M1"), QStringLiteral("Anilha")), QStringLiteral("R-M1"));
    leaveRow();
    QCOMPARE(idsIn(Stock), QStringList{"M1"});
    QCOMPARE(clutchParents(), QStringList{"M1/F1"});
    // A later change of the same row does not bring the abandoned rename back.
    typeInto(s.grid, 0, s.grid->column(QStringLiteral("Anilha")).index(), QStringLiteral("R-NEW"));
    leaveRow();
    QCOMPARE(dbValue(QStringLiteral("SELECT Anilha FROM Passaros")).toString(), QStringLiteral("R-NEW"));
    QCOMPARE(clutchParents(), QStringList{"M1/F1"});
    QVERIFY(messages.messages.isEmpty());
}

void BirdListsTest::failingRenameLeavesRowUnwritten()
{
    AppFixture app;
    addBird(Stock, Bird{QStringLiteral("M1")});
    addClutch(QStringLiteral("C1"), QStringLiteral("M1"), QStringLiteral("F1"));
    DbConnection::get()->execute(QStringLiteral(
        "CREATE TRIGGER recusa BEFORE UPDATE ON Criações BEGIN SELECT RAISE(ABORT, 'registo bloqueado'); END"));
    MessageRecorder messages;
    Screen s(false);
    s.load();
    typeAndTab(s.grid, 0, IdCol, QStringLiteral("M9"));
    leaveRow();
    QCOMPARE(messages.texts(), QStringList{"ERRO:-> registo bloqueado"});
    QVERIFY(s.grid->isDirty()); // the row stays in edit with what was typed
    QCOMPARE(idsIn(Stock), QStringList{"M1"});
    QCOMPARE(clutchParents(), QStringList{"M1/F1"});
    // Once the register accepts it, both are written together.
    DbConnection::get()->execute(QStringLiteral("DROP TRIGGER recusa"));
    QVERIFY(s.grid->update());
    QCOMPARE(idsIn(Stock), QStringList{"M9"});
    QCOMPARE(clutchParents(), QStringList{"M9/F1"});
}

void BirdListsTest::sorting_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("order");
    // Birth and death: A lived 8 years and is 8 years old, B 1 year, C 3 years, D unknown.
    for (const bool archive : {false, true}) {
        const char* k = archive ? "archive" : "stock";
        QTest::addRow("%s: IDADE", k) << archive << "IDADE" << QStringList{"B", "C", "A", "D"};
        QTest::addRow("%s: Estado", k) << archive << "Estado" << QStringList{"D", "B", "C", "A"};
        QTest::addRow("%s: Valor Estimado", k) << archive << "Valor Estimado" << QStringList{"C", "B", "D", "A"};
        // Names in a reader's order, not the bytes' (Cria, Zé, amarelo, ágata).
        QTest::addRow("%s: Anilha", k) << archive << "Anilha" << QStringList{"A", "C", "B", "D"};
    }
}

void BirdListsTest::sorting()
{
    QFETCH(bool, archive);
    QFETCH(QString, column);
    QFETCH(QStringList, order);
    AppFixture app;
    const QString table = archive ? Archive : Stock;
    struct Row { const char* id; const char* sex; const char* state; int years; const char* ring; int value; };
    // In the archive the births are chosen so that birth order and age reached disagree.
    const Row rows[] = {{"A", "M", "R", 8, "ágata", 9000}, {"B", "F", "D", 1, "Cria", 500},
                        {"C", "M", "N", 3, "amarelo", 100}, {"D", "F", nullptr, -1, "Zé", 700}};
    for (const Row& r : rows) {
        QVariant birth, death;
        if (r.years >= 0) {
            death = archive ? QDate(2010 + r.years * 2, 1, 1) : QDate();
            birth = (archive ? death.toDate() : Today).addDays(-r.years * 365 - 10);
        }
        DbConnection::get()->execute(
            QStringLiteral("INSERT INTO %1 (Espécie, Raça, Identificação, Anilha, Sexo, Estado, Nascimento, Morte, [Valor Estimado]) "
                           "VALUES ('Canário', 'Cria', ?, ?, ?, ?, ?, ?, ?)").arg(table),
            {r.id, r.ring, r.sex, r.state ? QVariant(r.state) : QVariant(), birth, death, r.value * 100});
    }
    Screen s(archive);
    s.load();
    QCOMPARE(s.ids(), (QStringList{"A", "B", "C", "D"}));
    s.sortBy(column);
    QCOMPARE(s.ids(), order);
    // The order holds for later loads, also of another species.
    s.choose(s.species, QStringLiteral("Caturra"));
    s.choose(s.species, QStringLiteral("Canário"));
    QCOMPARE(s.ids(), order);
}

void BirdListsTest::moveMenuOnlyWithSelection()
{
    AppFixture app;
    addBirds(Stock, {QStringLiteral("A1"), QStringLiteral("A2")});
    Screen s(false);
    s.load();
    QVERIFY(s.grid->setCurrentCell(0, IdCol));
    s.rightClickRow(0);
    QVERIFY(!s.moveMenu()->isVisible());
    QVERIFY(!s.window->findChild<QMenu*>(QStringLiteral("mnuOrdenar"))->isVisible());
    s.select({QStringLiteral("A2")});
    s.rightClickRow(0);
    QVERIFY(s.moveMenu()->isVisible());
    s.moveMenu()->close();
    // The headings give the sort menu, never the move.
    s.rightClickHeading(QStringLiteral("Anilha"));
    QVERIFY(!s.moveMenu()->isVisible());
    QVERIFY(s.window->findChild<QMenu*>(QStringLiteral("mnuOrdenar"))->isVisible());
    s.window->findChild<QMenu*>(QStringLiteral("mnuOrdenar"))->close();
}

void BirdListsTest::moveBirds_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("to the archive, yes") << false << QMessageBox::Yes;
    QTest::newRow("to the archive, no") << false << QMessageBox::No;
    QTest::newRow("back to the stock, yes") << true << QMessageBox::Yes;
    QTest::newRow("back to the stock, no") << true << QMessageBox::No;
}

void BirdListsTest::moveBirds()
{
    QFETCH(bool, archive);
    QFETCH(QMessageBox::StandardButton, answer);
    AppFixture app;
    const QString from = archive ? Archive : Stock;
    const QString to = archive ? Stock : Archive;
    addBird(from, Bird{QStringLiteral("A1"), QStringLiteral("F"), QStringLiteral("R"), QDate(2024, 5, 2), QDate(2025, 1, 1)});
    addBirds(from, {QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")});
    addBirds(to, {QStringLiteral("Z1")});
    MessageRecorder messages;
    messages.answerNext(answer);
    Screen s(archive);
    s.load();
    s.move({QStringLiteral("A3"), QStringLiteral("A1"), QStringLiteral("A4")});
    QCOMPARE(messages.texts(), QStringList{archive ? QStringLiteral("Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?")
                                                   : QStringLiteral("Tem a certeza que deseja eliminar esta ave do Plantel, S/N?")});
    QCOMPARE(messages.messages.first().title, QStringLiteral("Alerta"));
    if (answer == QMessageBox::Yes) {
        QCOMPARE(idsIn(from), QStringList{"A2"});
        QCOMPARE(idsIn(to), (QStringList{"A1", "A3", "A4", "Z1"}));
        QCOMPARE(s.ids(), QStringList{"A2"});
        // The whole row moves.
        QCOMPARE(dbValue(QStringLiteral("SELECT Sexo || Estado || Nascimento || Morte || Anilha FROM %1 WHERE Identificação = 'A1'").arg(to)).toString(),
                 QStringLiteral("FR2024-05-022025-01-01R-A1"));
    } else {
        QCOMPARE(idsIn(from), (QStringList{"A1", "A2", "A3", "A4"}));
        QCOMPARE(idsIn(to), QStringList{"Z1"});
        QCOMPARE(s.ids(), (QStringList{"A1", "A2", "A3", "A4"}));
    }
}

// Many rows leave the list in one pass; what the list held comes back whole
// when the move is undone.
void BirdListsTest::moveManyBirds_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::newRow("yes") << "yes";
    QTest::newRow("no") << "no";
    QTest::newRow("late copy refused") << "refused";
}

void BirdListsTest::moveManyBirds()
{
    QFETCH(QString, outcome);
    AppFixture app;
    QStringList all, moving, staying;
    for (int i = 0; i < 80; ++i) {
        const QString id = QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
        all << id;
        (i % 2 ? staying : moving) << id;
    }
    addBirds(Stock, all);
    if (outcome == QLatin1String("refused"))
        addBirds(Archive, {moving.at(30)});
    MessageRecorder messages;
    messages.answerNext(outcome == QLatin1String("no") ? QMessageBox::No : QMessageBox::Yes);
    Screen s(false);
    s.load();
    s.move(moving, QStringLiteral("B51"));
    if (outcome == QLatin1String("yes")) {
        QCOMPARE(idsIn(Stock), staying);
        QCOMPARE(idsIn(Archive), moving);
        QCOMPARE(s.ids(), staying);
        QCOMPARE(s.grid->column(IdCol).text(), QStringLiteral("B51")); // the cursor stays on its bird
    } else {
        QCOMPARE(idsIn(Stock), all);
        QCOMPARE(idsIn(Archive), outcome == QLatin1String("no") ? QStringList{} : QStringList{moving.at(30)});
        QCOMPARE(s.ids(), all);
    }
}

void BirdListsTest::failedCopyLeavesBothTables_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("blocking");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("already archived") << false << "A2" << "Nidoteca"
                                      << "A ave \"A2\" não pode ser movida: já existe uma ave com a identificação \"A2\" no arquivo.";
    QTest::newRow("blank identification") << false << "" << "Nidoteca" << "não tem identificação";
    QTest::newRow("back: already in stock") << true << "A2" << "Arquivo de Aves"
                                            << "A ave \"A2\" não pode ser movida: já existe uma ave com a identificação \"A2\" no plantel.";
    QTest::newRow("back: blank identification") << true << "" << "Arquivo de Aves" << "não tem identificação";
}

// A copy refused half-way, or a bird that cannot be copied, undoes the copies
// already made and deletes nothing.
void BirdListsTest::failedCopyLeavesBothTables()
{
    QFETCH(bool, archive);
    QFETCH(QString, blocking);
    QFETCH(QString, title);
    QFETCH(QString, said);
    AppFixture app;
    const QString from = archive ? Archive : Stock;
    const QString to = archive ? Stock : Archive;
    addBirds(from, {QStringLiteral("A1"), QStringLiteral("A3")});
    if (blocking.isEmpty())
        addBird(from, Bird{QString()});
    else
        addBird(from, Bird{blocking});
    if (!blocking.isEmpty())
        addBird(to, Bird{blocking, QStringLiteral("F")});
    const int fromCount = dbValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(from)).toInt();
    const QStringList toBefore = idsIn(to);
    MessageRecorder messages;
    Screen s(archive);
    s.load();
    s.move({QStringLiteral("A1"), blocking, QStringLiteral("A3")});
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.lastText().startsWith(QStringLiteral("ERRO:-> ")));
    QVERIFY2(messages.lastText().contains(said), qPrintable(messages.lastText()));
    QCOMPARE(messages.messages.first().title, title);
    QCOMPARE(messages.messages.first().icon, archive ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(from)).toInt(), fromCount);
    QCOMPARE(idsIn(to), toBefore);
    QCOMPARE(s.grid->recordSet()->loadedCount(), fromCount);
}

void BirdListsTest::deletion_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("stock, no") << false << QMessageBox::No;
    QTest::newRow("stock, yes") << false << QMessageBox::Yes;
    QTest::newRow("archive, no") << true << QMessageBox::No;
    QTest::newRow("archive, yes") << true << QMessageBox::Yes;
}

void BirdListsTest::deletion()
{
    QFETCH(bool, archive);
    QFETCH(QMessageBox::StandardButton, answer);
    AppFixture app;
    const QString table = archive ? Archive : Stock;
    addBirds(table, {QStringLiteral("A1"), QStringLiteral("A2")});
    addBirds(archive ? Stock : Archive, {QStringLiteral("A1")});
    addClutch(QStringLiteral("C1"), QStringLiteral("A1"), QStringLiteral("F"));
    MessageRecorder messages;
    messages.answerNext(answer);
    Screen s(archive);
    s.load();
    QVERIFY(s.grid->setCurrentCell(0, IdCol));
    s.grid->view()->setFocus();
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.texts(), QStringList{archive ? QStringLiteral("Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?")
                                                   : QStringLiteral("Tem a certeza que deseja eliminar esta ave do Plantel, S/N?")});
    QCOMPARE(messages.messages.first().title, QStringLiteral("Alerta"));
    QCOMPARE(messages.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(idsIn(table), answer == QMessageBox::Yes ? QStringList{"A2"} : (QStringList{"A1", "A2"}));
    // Only the list's own table is touched.
    QCOMPARE(idsIn(archive ? Stock : Archive), QStringList{"A1"});
    QCOMPARE(clutchParents(), QStringList{"A1/F"});
}

void BirdListsTest::cardButtonOnNewRow()
{
    AppFixture app;
    addBirds(Stock, {QStringLiteral("A1")});
    for (const bool archive : {false, true}) {
        MessageRecorder messages;
        Screen s(archive);
        s.load();
        s.pressCardButton(ScreenDriver::shownRows(s.grid) - 1);
        QCOMPARE(messages.texts(), QStringList{"Primeiro tem que gravar o registo!"});
    }
    QVERIFY(!frmBI::existing());
}

namespace {
// Counts the times a window is asked to close.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

// The identification the card shows.
QString shownBird(const frmBI* card)
{
    return card->findChild<QLineEdit*>(QStringLiteral("txtFields_6"))->text();
}
} // namespace

// The stock list closes the card (writing its bird) before showing another
// bird; the archive list keeps a visible card and has it load the new bird.
void BirdListsTest::cardButtonOpensTheBird()
{
    AppFixture app;
    addBirds(Stock, {QStringLiteral("S1"), QStringLiteral("S2")});
    addBirds(Archive, {QStringLiteral("A1"), QStringLiteral("A2")});
    MessageRecorder messages;
    CloseCounter counter;
    {
        Screen stock(false);
        stock.load();
        stock.pressCardButton(stock.rowOf(QStringLiteral("S2")));
        frmBI* card = frmBI::existing();
        QVERIFY(card && card->isVisible());
        card->installEventFilter(&counter);
        // S2 is in the stock only: the card shows it when it read the stock.
        QCOMPARE(shownBird(card), QStringLiteral("S2"));
        stock.pressCardButton(stock.rowOf(QStringLiteral("S1")));
        QCOMPARE(counter.closes, 1);
        QVERIFY(card->isVisible());
        QCOMPARE(shownBird(card), QStringLiteral("S1"));
        QCOMPARE(stock.ids(), (QStringList{"S1", "S2"})); // the list was read again
    }
    Screen archive(true);
    archive.load();
    archive.pressCardButton(archive.rowOf(QStringLiteral("A2")));
    frmBI* card = frmBI::existing();
    QCOMPARE(counter.closes, 1);
    QVERIFY(card->isVisible());
    QCOMPARE(shownBird(card), QStringLiteral("A2")); // in the archive only
    QVERIFY(messages.messages.isEmpty());
    delete frmBI::existing();
}

void BirdListsTest::widthsRemembered()
{
    AppFixture app;
    addBirds(Stock, {QStringLiteral("A1")});
    {
        Screen s(false);
        s.load();
        s.grid->view()->horizontalHeader()->resizeSection(s.grid->column(QStringLiteral("Anilha")).index(), 233);
        // A reload keeps the width the user gave.
        s.load();
        QCOMPARE(s.grid->column(QStringLiteral("Anilha")).width(), 233);
        s.window->close();
    }
    Screen s(false);
    s.load();
    QCOMPARE(s.grid->column(QStringLiteral("Anilha")).width(), 233);
}

QTEST_MAIN(BirdListsTest)
#include "BirdListsTest.moc"
