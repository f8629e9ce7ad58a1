// A bird's recorded genes follow the bird: through a new identification in
// either list, through moves between stock and archive (and a move undone),
// and they go with a deleted bird, so that a new bird of the same
// identification, or a chick copied from the register, starts with none.
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "breeding/data/ChickCopy.h"
#include "core/data/DbError.h"
#include "genetics/data/BirdGenes.h"
#include "genetics/data/MutationCatalogue.h"
#include "genetics/data/GeneticsQueries.h"
#include "stock/frmArquivoAves.h"
#include "stock/frmAves.h"

#include <algorithm>
#include <QAction>
#include <QComboBox>

#include <memory>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

const QString Budgie = QStringLiteral("Periquito-comum");
constexpr int IdCol = 2;

void addBird(const QString& table, const QString& id, const QString& sex)
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação, Raça, Sexo, Estado) "
                                                "VALUES (?, ?, 'Cria', ?, 'N')")
                                     .arg(table),
                                 {Budgie, id, sex});
}

SpeciesGenetics budgie()
{
    MutationCatalogue::load(DbConnection::get(), Budgie, false);
    MutationCatalogue::load(DbConnection::get(), Budgie, true);
    return GeneticsQueries::read(DbConnection::get(), Budgie);
}

// The genes recorded under an identification, per table: "stock AZ=P" / "archive CN=V".
QStringList recorded(const QString& id)
{
    return dbColumn(QStringLiteral("SELECT CASE Arquivo WHEN 1 THEN 'archive ' ELSE 'stock ' END || CodGene || '=' || "
                                   "Estado FROM GEN_AVES WHERE Identificação = ? ORDER BY Arquivo, CodGene"),
                    {id});
}

void record(const SpeciesGenetics& s, const QString& id, bool archive, BirdSex sex, const QStringList& genes)
{
    Genotype g = Genotype::normal(s, sex);
    for (const QString& item : genes) {
        const QStringList kv = item.split(QLatin1Char('='));
        parseState(kv[1], g.states[size_t(s.find(kv[0]))]);
    }
    BirdGenes::write(DbConnection::get(), s, id, archive, g);
}

struct List {
    explicit List(bool archive)
        : window(archive ? static_cast<MdiChild*>(new frmArquivoAves) : static_cast<MdiChild*>(new frmAves))
    {
        showActive(window.get());
        auto* species = window->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
        species->lineEdit()->setFocus();
        typeText(species->lineEdit(), Budgie);
        QTest::keyClick(species->lineEdit(), Qt::Key_Return);
    }
    std::unique_ptr<MdiChild> window;
    DataGrid* grid = window->findChild<DataGrid*>(QStringLiteral("Grid"));

    int rowOf(const QString& id) const { return columnTexts(grid, IdCol).indexOf(id); }
    void rename(const QString& from, const QString& to)
    {
        typeAndTab(grid, rowOf(from), IdCol, to);
        leaveRow(Qt::Key_Down);
    }
    void move(const QString& id)
    {
        ScreenDriver::selectRows(grid, {rowOf(id)});
        window->findChild<QAction*>(QStringLiteral("mnuArqAdd"))->trigger();
    }
    void remove(const QString& id)
    {
        QVERIFY(grid->setCurrentCell(rowOf(id), IdCol));
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_Delete);
    }
};

} // namespace

class BirdGenesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void genesFollowARename_data();
    void genesFollowARename();
    void genesFollowAMove_data();
    void genesFollowAMove();
    void deletedBirdTakesItsGenes();
    void newBirdsStartWithoutGenes();
    void writtenAndReadBack();
};

void BirdGenesTest::genesFollowARename_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("stock list") << false;
    QTest::newRow("archive list") << true;
}

void BirdGenesTest::genesFollowARename()
{
    QFETCH(bool, archive);
    AppFixture app;
    const SpeciesGenetics s = budgie();
    const QString table = archive ? QStringLiteral("Arquivo_Passaros") : QStringLiteral("Passaros");
    addBird(table, QStringLiteral("M1"), QStringLiteral("M"));
    // The other table's bird of the same identification keeps its own genes.
    addBird(archive ? QStringLiteral("Passaros") : QStringLiteral("Arquivo_Passaros"), QStringLiteral("M1"), QStringLiteral("M"));
    record(s, QStringLiteral("M1"), archive, BirdSex::Male, {QStringLiteral("AZ=P"), QStringLiteral("OP=V")});
    record(s, QStringLiteral("M1"), !archive, BirdSex::Male, {QStringLiteral("FE=SF")});
    MessageRecorder messages;
    List list(archive);
    list.rename(QStringLiteral("M1"), QStringLiteral("M9"));
    QVERIFY(messages.messages.isEmpty());
    const QString here = archive ? QStringLiteral("archive ") : QStringLiteral("stock ");
    QCOMPARE(recorded(QStringLiteral("M9")), (QStringList{here + "AZ=P", here + "OP=V"}));
    QCOMPARE(recorded(QStringLiteral("M1")),
             QStringList{(archive ? QStringLiteral("stock ") : QStringLiteral("archive ")) + "FE=SF"});
}

void BirdGenesTest::genesFollowAMove_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("to the archive") << false << QMessageBox::Yes;
    QTest::newRow("to the archive, undone") << false << QMessageBox::No;
    QTest::newRow("back to the stock") << true << QMessageBox::Yes;
}

void BirdGenesTest::genesFollowAMove()
{
    QFETCH(bool, archive);
    QFETCH(QMessageBox::StandardButton, answer);
    AppFixture app;
    const SpeciesGenetics s = budgie();
    addBird(archive ? QStringLiteral("Arquivo_Passaros") : QStringLiteral("Passaros"), QStringLiteral("F1"), QStringLiteral("F"));
    record(s, QStringLiteral("F1"), archive, BirdSex::Female, {QStringLiteral("AZ=V"), QStringLiteral("CN=V")});
    MessageRecorder messages;
    messages.answerNext(answer);
    List list(archive);
    list.move(QStringLiteral("F1"));
    QCOMPARE(messages.messages.size(), 1);
    const bool moved = answer == QMessageBox::Yes;
    const QString where = archive != moved ? QStringLiteral("archive ") : QStringLiteral("stock ");
    QCOMPARE(recorded(QStringLiteral("F1")), (QStringList{where + "AZ=V", where + "CN=V"}));
    const Genotype g = BirdGenes::read(DbConnection::get(), s, QStringLiteral("F1"), archive != moved, BirdSex::Female);
    QCOMPARE(g.states[size_t(s.find(QStringLiteral("CN")))], GeneState::V);
}

void BirdGenesTest::deletedBirdTakesItsGenes()
{
    AppFixture app;
    const SpeciesGenetics s = budgie();
    addBird(QStringLiteral("Passaros"), QStringLiteral("A1"), QStringLiteral("M"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("A2"), QStringLiteral("M"));
    record(s, QStringLiteral("A1"), false, BirdSex::Male, {QStringLiteral("AZ=P")});
    record(s, QStringLiteral("A2"), false, BirdSex::Male, {QStringLiteral("AZ=V")});
    MessageRecorder messages;
    {
        List list(false);
        list.remove(QStringLiteral("A1"));
    }
    QCOMPARE(dbColumn(QStringLiteral("SELECT Identificação FROM Passaros")), QStringList{"A2"});
    QVERIFY(recorded(QStringLiteral("A1")).isEmpty());
    QCOMPARE(recorded(QStringLiteral("A2")), QStringList{"stock AZ=V"});
    // A new bird under the old identification is a bird without genes.
    addBird(QStringLiteral("Passaros"), QStringLiteral("A1"), QStringLiteral("M"));
    QVERIFY(std::ranges::all_of(BirdGenes::read(DbConnection::get(), s, QStringLiteral("A1"), false, BirdSex::Male).states,
                                [](GeneState g) { return g == GeneState::N; }));
}

void BirdGenesTest::newBirdsStartWithoutGenes()
{
    AppFixture app;
    const SpeciesGenetics s = budgie();
    // An archived bird of the chick's identification, and genes left without any bird.
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("C-1"), QStringLiteral("M"));
    record(s, QStringLiteral("C-1"), true, BirdSex::Male, {QStringLiteral("AZ=V")});
    app.db()->execute(QStringLiteral("INSERT INTO GEN_AVES (Identificação, Arquivo, CodGene, Estado) VALUES ('C-1', 0, 'AR', 'P')"));
    app.db()->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES ('PER_2026_0001', ?, '2026', 'M1', 'F1')"),
                      {Budgie});
    app.db()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, [Data de Eclosão]) "
                                     "VALUES ('PER_2026_0001', 1, 'C-1', '2026-04-16')"));
    ChickCopy::copy(app.db(), QStringLiteral("PER_2026_0001"), 1);
    QVERIFY(std::ranges::all_of(BirdGenes::read(app.db(), s, QStringLiteral("C-1"), false, BirdSex::Male).states,
                                [](GeneState g) { return g == GeneState::N; }));
    QCOMPARE(recorded(QStringLiteral("C-1")), QStringList{"archive AZ=V"});
}

void BirdGenesTest::writtenAndReadBack()
{
    AppFixture app;
    const SpeciesGenetics s = budgie();
    addBird(QStringLiteral("Passaros"), QStringLiteral("M1"), QStringLiteral("M"));
    Genotype male = Genotype::normal(s, BirdSex::Male);
    male.states[size_t(s.find(QStringLiteral("CN")))] = GeneState::P;
    male.states[size_t(s.find(QStringLiteral("IN")))] = GeneState::P;
    male.chromosome[size_t(s.find(QStringLiteral("IN")))] = 2;
    male.states[size_t(s.find(QStringLiteral("FE")))] = GeneState::DF;
    BirdGenes::write(app.db(), s, QStringLiteral("M1"), false, male);
    const Genotype back = BirdGenes::read(app.db(), s, QStringLiteral("M1"), false, BirdSex::Male);
    QVERIFY(back.states == male.states);
    QCOMPARE(back.chromosome[size_t(s.find(QStringLiteral("CN")))], 1);
    QCOMPARE(back.chromosome[size_t(s.find(QStringLiteral("IN")))], 2);

    // Read as a female (her sex was corrected): a split sex-linked gene cannot be hers.
    QStringList ignored;
    const Genotype female = BirdGenes::read(app.db(), s, QStringLiteral("M1"), false, BirdSex::Female, &ignored);
    QCOMPARE(ignored, (QStringList{"CN=P", "IN=P"}));
    QCOMPARE(female.states[size_t(s.find(QStringLiteral("FE")))], GeneState::DF);

    // Normal again: nothing recorded; and no bird, no genes.
    BirdGenes::write(app.db(), s, QStringLiteral("M1"), false, Genotype::normal(s, BirdSex::Male));
    QVERIFY(recorded(QStringLiteral("M1")).isEmpty());
    const QString id = QStringLiteral("M1");
    QVERIFY_THROWS_EXCEPTION(db::Error, BirdGenes::write(app.db(), s, id, true, male));
    Genotype wrong = Genotype::normal(s, BirdSex::Female);
    wrong.states[size_t(s.find(QStringLiteral("CN")))] = GeneState::P;
    QVERIFY_THROWS_EXCEPTION(GenotypeError, BirdGenes::write(app.db(), s, id, false, wrong));
}

QTEST_MAIN(BirdGenesTest)
#include "BirdGenesTest.moc"
