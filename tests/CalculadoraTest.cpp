// The genetic calculator window driven as a breeder uses it: opened from the
// Tabelas menu, a species, a male of the stock with his recorded genes, a
// female set by hand, the young listed, sorted, exported and printed, genes
// recorded back on the bird; a couple of the register opened at once; and the
// birds it must refuse.
#include "ModalAnswer.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "genetics/GenotypeEditor.h"
#include "genetics/data/BirdGenes.h"
#include "genetics/data/MutationCatalogue.h"
#include "genetics/data/GeneticsQueries.h"
#include "genetics/frmCalculadora.h"

#include <algorithm>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

const QString Budgie = QStringLiteral("Periquito-comum");

void addBird(const QString& table, const QString& id, const QString& sex, const QString& species = Budgie)
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação, Raça, Sexo, Estado) "
                                                "VALUES (?, ?, 'Cria', ?, 'N')")
                                     .arg(table),
                                 {species, id, sex});
}

// The budgerigar's genes, and a male split for blue, with cinnamon and ino on one Z.
void prepare()
{
    MutationCatalogue::load(DbConnection::get(), Budgie, false);
    MutationCatalogue::load(DbConnection::get(), Budgie, true);
    addBird(QStringLiteral("Passaros"), QStringLiteral("M1"), QStringLiteral("M"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("M2"), QStringLiteral("M"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("F1"), QStringLiteral("F"));
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("F9"), QStringLiteral("F"));
    DbConnection::get()->execute(QStringLiteral(
        "INSERT INTO GEN_AVES (Identificação, Arquivo, LigadoSexo, CodGene, Estado, Cromossoma) VALUES "
        "('M1', 0, 0, 'AZ', 'P', NULL), ('M1', 0, 1, 'CN', 'P', 1), ('M1', 0, 1, 'IN', 'P', 1), "
        "('F9', 1, 1, 'OP', 'V', NULL)"));
}

QStringList csvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

struct Window {
    Window() : w(new frmCalculadora) { showActive(w.get()); }
    std::unique_ptr<frmCalculadora> w;
    template <class T>
    T* child(const char* name) const
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    }
    QTableView* grid() const { return child<QTableView>("grdResultado"); }
    GenotypeEditor* genes(bool male) const { return child<GenotypeEditor>(male ? "GenesMacho" : "GenesFemea"); }
    void choose(const char* combo, const QString& text) const
    {
        auto* c = child<QComboBox>(combo);
        const int at = c->findText(text);
        QVERIFY2(at >= 0, qPrintable(text));
        c->setFocus();
        c->setCurrentIndex(at);
    }
    void chooseState(bool male, const QString& code, const QString& state) const
    {
        auto* c = genes(male)->findChild<QComboBox*>(QStringLiteral("cmbEstado_") + code);
        if (!c)
            c = genes(male)->findChild<QComboBox*>(QStringLiteral("cmbEstadoZ_") + code);
        QVERIFY(c);
        int at = -1;
        for (int i = 0; i < c->count(); ++i)
            at = c->itemText(i).startsWith(state + QStringLiteral(" -")) ? i : at;
        QVERIFY2(at >= 0, qPrintable(state));
        c->setCurrentIndex(at);
    }
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            out << grid()->model()->index(r, c).data().toString();
        return out;
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            out << grid()->model()->index(r, c).data().toString();
        return out;
    }
    void clickHeading(int column) const
    {
        QHeaderView* h = grid()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
};

} // namespace

class CalculadoraTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openedFromTheTablesMenu();
    void mainPath();
    void coupleOfTheRegister();
    void refusedBirds();
    void tooManyClassesSaid();
    void speciesWithoutGenes();
    void genesThatCannotBeRead();
};

void CalculadoraTest::openedFromTheTablesMenu()
{
    AppFixture app;
    frmMDI main;
    main.show();
    auto* tabelas = main.findChild<QMenu*>(QStringLiteral("mnuTabelas"));
    auto* item = main.findChild<QAction*>(QStringLiteral("mnuCalculadora"));
    QVERIFY(tabelas && item && tabelas->actions().contains(item) && item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("&Calculadora genética"));
    item->trigger();
    MdiChild* opened = main.FindChild(QStringLiteral("frmCalculadora"));
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QStringLiteral("Calculadora genética"));
    // The species' genes are kept in the genetics tables, which open from here
    // on the species the calculator shows.
    prepare();
    auto* species = opened->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    species->setCurrentIndex(species->findText(Budgie));
    QCOMPARE(opened->property("species").toString(), Budgie);
    const auto tableOn = [&](const char* button, const char* table) -> QString {
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(opened->parentWidget()));
        QTest::mouseClick(opened->findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        MdiChild* genes = main.FindChild(QString::fromLatin1(table));
        if (!genes || main.mdiArea()->currentSubWindow()->widget() != genes)
            return QStringLiteral("not in front");
        if (!genes->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible())
            return QStringLiteral("no rows shown");
        return genes->findChild<QComboBox*>(QStringLiteral("CmbSpecies"))->currentText();
    };
    QCOMPARE(tableOn("cmdGenesLigSexo", "frmGeneticaLigSexo"), Budgie);
    QCOMPARE(tableOn("cmdGenesAutossomas", "frmGeneticaAutossomas"), Budgie);
}

void CalculadoraTest::mainPath()
{
    AppFixture app;
    prepare();
    MessageRecorder messages;
    TestSupport::NoticeRecorder notices;
    Window c;
    c.choose("cmbSpecies", Budgie);
    QCOMPARE(c.child<QComboBox>("cmbMacho")->count(), 3); // by hand, M1, M2
    QCOMPARE(c.child<QComboBox>("cmbFemea")->count(), 2);
    // A normal pair to begin with.
    QCOMPARE(c.column(0), (QStringList{"Macho", "Fêmea"}));

    c.choose("cmbMacho", QStringLiteral("M1"));
    const Genotype male = c.genes(true)->genotype();
    const SpeciesGenetics& s = c.genes(true)->species();
    QCOMPARE(male.states[size_t(s.find(QStringLiteral("AZ")))], GeneState::P);
    QCOMPARE(male.chromosome[size_t(s.find(QStringLiteral("IN")))], 1);
    // A female can only be N or V for a sex-linked gene.
    QCOMPARE(c.genes(false)->findChild<QComboBox*>(QStringLiteral("cmbEstadoZ_CN"))->count(), 2);
    c.chooseState(false, QStringLiteral("AZ"), QStringLiteral("P"));

    // Blue 3 ways x cinnamon-ino 4 ways, in each sex.
    QCOMPARE(c.grid()->model()->rowCount(), 24);
    QCOMPARE(c.row(0), (QStringList{"Macho", "97/800", "12.13 %", "AZ=P", "Macho verde portador de azul"}));
    QCOMPARE(c.row(1), (QStringList{"Macho", "97/800", "12.13 %", "AZ=P,Z=CN+IN/-",
                                    "Macho verde portador de azul, canela e ino"}));
    QVERIFY(c.column(4).contains(QStringLiteral("Fêmea azul canela ino")));
    QVERIFY(c.column(3).contains(QStringLiteral("AZ=V,IN=P"))); // a son with ino alone: no chromosomes to tell
    QVERIFY(!c.child<QLabel>("lblResultado")->text().isEmpty());

    // Sorting by a heading: the probability by its value.
    c.clickHeading(1);
    QCOMPARE(c.row(0)[1], QStringLiteral("3/1600"));
    c.clickHeading(1);
    QCOMPARE(c.row(0)[1], QStringLiteral("97/800"));

    // The young as sorted, through the shared export: from the tool bar and from the table's menu.
    const QString csv = app.folder() + QStringLiteral("/crias.csv");
    TestSupport::answerExport(QStringLiteral("optCsv"), csv);
    c.child<QToolButton>("cmdExportar")->click();
    QStringList lines = csvLines(csv);
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines[0], QStringLiteral("Sexo,Probabilidade,Percentagem,Genótipo,Fenótipo"));
    QCOMPARE(lines[2], QStringLiteral("Macho,97/800,12.125,\"AZ=P,Z=CN+IN/-\",\"Macho verde portador de azul, canela e ino\""));
    QTest::mousePress(c.grid()->viewport(), Qt::RightButton, {}, c.grid()->visualRect(c.grid()->model()->index(0, 0)).center());
    auto* menu = c.grid()->findChild<QMenu*>(QStringLiteral("mnuTabela"));
    QVERIFY(menu && menu->isVisible());
    const QString xlsx = app.folder() + QStringLiteral("/crias.xlsx");
    TestSupport::answerExport(QStringLiteral("optXlsx"), xlsx);
    menu->close();
    menu->findChild<QAction*>(QStringLiteral("mnuExportar"))->trigger();
    QVERIFY(QFileInfo(xlsx).size() > 1000);
    // The export says what it wrote, each time, in passing.
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(notices.notices.size(), 2);
    QCOMPARE(notices.notices.last(), QStringLiteral("Exportadas 24 linhas para crias.xlsx"));
    messages.messages.clear();

    const QString pdf = app.folder() + QStringLiteral("/crias.pdf");
    Dialogs::setPrintResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    c.child<QToolButton>("cmdImprimir")->click();
    Dialogs::setPrintResponder({});
    QVERIFY(QFileInfo(pdf).size() > 1000);
    QCOMPARE(notices.notices.last(), QStringLiteral("Impresso no ficheiro crias.pdf"));

    // A change recorded on the bird.
    c.chooseState(true, QStringLiteral("AZ"), QStringLiteral("V"));
    QVERIFY(c.child<QPushButton>("cmdGravarMacho")->isEnabled());
    QVERIFY(!c.child<QPushButton>("cmdGravarFemea")->isEnabled());
    QTest::mouseClick(c.child<QPushButton>("cmdGravarMacho"), Qt::LeftButton);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(notices.notices.last(), QStringLiteral("Genes de M1 gravados"));
    QCOMPARE(dbColumn(QStringLiteral("SELECT CodGene || Estado || Coalesce(Cromossoma, '') FROM GEN_AVES "
                                     "WHERE Identificação = 'M1' ORDER BY CodGene")),
             (QStringList{"AZV", "CNP1", "INP1"}));
}

void CalculadoraTest::coupleOfTheRegister()
{
    AppFixture app;
    prepare();
    MessageRecorder messages;
    Window c;
    // Another species first: the couple brings its own.
    c.choose("cmbSpecies", QStringLiteral("Canário"));
    // The species and both parents change, and the young are listed once, for the couple.
    QSignalSpy listed(c.grid()->model(), &QAbstractItemModel::modelReset);
    c.w->showCouple(Budgie, QStringLiteral("M1"), QStringLiteral("F9"));
    QCOMPARE(listed.count(), 1);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(c.child<QComboBox>("cmbSpecies")->currentText(), Budgie);
    QCOMPARE(c.child<QComboBox>("cmbMacho")->currentText(), QStringLiteral("M1"));
    // The mother left the stock: she is taken from the archive.
    QCOMPARE(c.child<QComboBox>("cmbFemea")->currentText(), QStringLiteral("F9 (arquivo)"));
    const SpeciesGenetics& s = c.genes(false)->species();
    QCOMPARE(c.genes(false)->genotype().states[size_t(s.find(QStringLiteral("OP")))], GeneState::V);
    QVERIFY(c.column(3).contains(QStringLiteral("AZ=P,Z=CN+IN/OP")));

    // Another couple of the same species: the parents change, the young are listed once more.
    c.w->showCouple(Budgie, QStringLiteral("M2"), QStringLiteral("F1"));
    QCOMPARE(listed.count(), 2);
    QCOMPARE(c.child<QComboBox>("cmbMacho")->currentText(), QStringLiteral("M2"));
    QVERIFY(!c.column(3).contains(QStringLiteral("AZ=P,Z=CN+IN/OP")));
}

void CalculadoraTest::refusedBirds()
{
    AppFixture app;
    prepare();
    addBird(QStringLiteral("Passaros"), QStringLiteral("D1"), QStringLiteral("D"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("X1"), QStringLiteral("M"), QStringLiteral("Papagaio"));
    MessageRecorder messages;
    Window c;
    c.choose("cmbSpecies", Budgie);
    QVERIFY(!c.w->setBird(QStringLiteral("Nenhuma")));
    QVERIFY(!c.w->setBird(QStringLiteral("D1")));
    QVERIFY(!c.w->setBird(QStringLiteral("X1")));
    QCOMPARE(messages.texts(), (QStringList{"A ave \"Nenhuma\" não está no plantel nem no arquivo.",
                                            "A ave \"D1\" não tem o sexo definido (macho ou fêmea).",
                                            "A espécie \"Papagaio\" da ave \"X1\" não está na tabela de espécies."}));
    QCOMPARE(messages.messages.first().title, QStringLiteral("Calculadora genética"));
    QCOMPARE(c.child<QComboBox>("cmbSpecies")->currentText(), Budgie);
    QCOMPARE(c.child<QComboBox>("cmbMacho")->currentIndex(), 0);

    // Genes recorded that the bird's sex cannot have are named, not used.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO GEN_AVES (Identificação, LigadoSexo, CodGene, Estado) "
                                                "VALUES ('F1', 1, 'CN', 'P'), ('F1', 0, 'ZZ', 'V')"));
    c.choose("cmbFemea", QStringLiteral("F1"));
    QVERIFY2(c.child<QLabel>("lblNotas")->text().contains(QStringLiteral("ZZ=V, CN=P")),
             qPrintable(c.child<QLabel>("lblNotas")->text()));
    QVERIFY(std::ranges::all_of(c.genes(false)->genotype().states, [](GeneState g) { return g == GeneState::N; }));
}

// Both birds recorded split for every autosomal gene of the budgerigar: more
// young than the calculator lists. It says so, and the window goes on.
void CalculadoraTest::tooManyClassesSaid()
{
    AppFixture app;
    prepare();
    for (const char* bird : {"M2", "F1"})
        DbConnection::get()->execute(
            QStringLiteral("INSERT INTO GEN_AVES (Identificação, Arquivo, LigadoSexo, CodGene, Estado) VALUES "
                           "(?1, 0, 0, 'AC', 'P'), (?1, 0, 0, 'AD', 'SF'), (?1, 0, 0, 'AR', 'P'), "
                           "(?1, 0, 0, 'AZ', 'P'), (?1, 0, 0, 'CR', 'SF'), (?1, 0, 0, 'CZ', 'SF'), "
                           "(?1, 0, 0, 'FA', 'P'), (?1, 0, 0, 'FE', 'SF'), (?1, 0, 0, 'SP', 'SF'), "
                           "(?1, 0, 0, 'VI', 'SF')"),
            {QString::fromLatin1(bird)});
    MessageRecorder messages;
    Window c;
    c.w->showCouple(Budgie, QStringLiteral("M2"), QStringLiteral("F1"));
    QCOMPARE(c.child<QComboBox>("cmbMacho")->currentText(), QStringLiteral("M2"));
    QCOMPARE(c.child<QComboBox>("cmbFemea")->currentText(), QStringLiteral("F1"));
    const QString said = c.child<QLabel>("lblResultado")->text();
    QVERIFY2(said.contains(QStringLiteral("mais de 100000 classes de crias")) && said.contains(QStringLiteral("10 genes autossómicos")),
             qPrintable(said));
    QCOMPARE(c.grid()->model()->rowCount(), 0);
    QVERIFY(messages.messages.isEmpty());
    // One gene back to normal and the young are listed again.
    c.chooseState(false, QStringLiteral("VI"), QStringLiteral("N"));
    QCOMPARE(c.grid()->model()->rowCount(), 2 * 59049 * 2 / 3);
    QVERIFY2(c.child<QLabel>("lblResultado")->text().startsWith(QStringLiteral("Descendência prevista")),
             qPrintable(c.child<QLabel>("lblResultado")->text()));
}

void CalculadoraTest::speciesWithoutGenes()
{
    AppFixture app;
    Window c;
    c.choose("cmbSpecies", QStringLiteral("Mandarim"));
    QVERIFY(c.genes(true)->findChild<QLabel*>(QStringLiteral("lblSemGenes"))->isVisible());
    QCOMPARE(c.row(0), (QStringList{"Macho", "1/2", "50.00 %", "-", "Macho cinzento"}));
    QCOMPARE(c.row(1), (QStringList{"Fêmea", "1/2", "50.00 %", "-", "Fêmea cinzenta"}));
}

// A bird whose genes cannot be read: the failure is shown, and its blank genes
// are not offered for saving over the stored ones.
void CalculadoraTest::genesThatCannotBeRead()
{
    AppFixture app;
    prepare();
    MessageRecorder messages;
    Window c;
    c.choose("cmbSpecies", Budgie);
    DbConnection::get()->execute(QStringLiteral("ALTER TABLE GEN_AVES RENAME TO GEN_AVES_FORA"));
    c.choose("cmbMacho", QStringLiteral("M1"));
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.lastText().contains(QStringLiteral("GEN_AVES")), qPrintable(messages.lastText()));
    QCOMPARE(messages.messages.first().title, QStringLiteral("Calculadora genética"));
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    QVERIFY(!c.child<QPushButton>("cmdGravarMacho")->isEnabled());
}

QTEST_MAIN(CalculadoraTest)
#include "CalculadoraTest.moc"
