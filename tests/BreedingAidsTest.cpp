// What the breeder sees of inbreeding, genes and cage cards on the everyday
// screens: the record card's "Consanguinidade", its "Genética" panel and its
// cage card; the register's couple figures, "Descendência prevista" and the
// clutch's cage card; the cage cards of the birds chosen in the stock list.
#include "CardDriver.h"
#include "ModalAnswer.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "core/MdiChild.h"
#include "breeding/SelectionBox.h"
#include "core/grid/DataGrid.h"
#include "genetics/data/InbreedingBands.h"
#include "genetics/data/MutationCatalogue.h"
#include "reports/frmCartoes.h"
#include "stock/frmBI.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace CardDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

const QString Can = QStringLiteral("Canário");
const QString Budgie = QStringLiteral("Periquito-comum");
const QString Stock = QStringLiteral("Passaros");
const QString Archive = QStringLiteral("Arquivo_Passaros");

void addCanary(const QString& table, const QString& id, const QString& sex)
{
    addBird(table, id, {{"Sexo", sex}, {"Raça", "Cria"}, {"Estado", "N"}});
}

// The clutch `clutch` of father x mother, whose one egg is the bird `chick`.
void breed(const QString& clutch, const QString& father, const QString& mother, const QString& chick)
{
    auto c = DbConnection::get();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, ?, '2024', ?, ?)"),
               {clutch, Can, father, mother});
    c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, Loc) VALUES (?, 1, ?, 'P')"),
               {clutch, chick});
}

// Founders P, R (males), Q, T, U (females). X is a chick of full sibs (F 1/4),
// Y of half sibs (1/8), Z (in the archive) of half first cousins (1/32).
void pedigree()
{
    for (const char* m : {"P", "R"})
        addCanary(Stock, QString::fromLatin1(m), QStringLiteral("M"));
    for (const char* f : {"Q", "T", "U"})
        addCanary(Stock, QString::fromLatin1(f), QStringLiteral("F"));
    const struct {
        const char *clutch, *father, *mother, *chick, *sex;
    } clutches[] = {{"K1", "P", "Q", "S", "M"},  {"K1B", "P", "Q", "D", "F"}, {"K2", "S", "D", "X", "M"},
                    {"K3", "P", "T", "H", "F"},  {"K4", "S", "H", "Y", "F"},  {"K5", "S", "U", "C1", "M"},
                    {"K6", "R", "H", "C2", "F"}, {"K7", "C1", "C2", "Z", "M"}};
    for (const auto& k : clutches) {
        breed(QString::fromLatin1(k.clutch), QString::fromLatin1(k.father), QString::fromLatin1(k.mother),
              QString::fromLatin1(k.chick));
        addCanary(QString::fromLatin1(k.chick) == QStringLiteral("Z") ? Archive : Stock, QString::fromLatin1(k.chick),
                  QString::fromLatin1(k.sex));
    }
}

// The modal window of that name, once shown: what it was asked for, then closed.
void answerCards(QStringList* values)
{
    TestSupport::answerModal(QStringLiteral("frmCartoes"), [values](QWidget* dialog) {
        *values = static_cast<frmCartoes*>(dialog)->values();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    });
}

// The main window on screen, and one of its screens opened from the menu.
template <class W = QWidget>
W* openFromMenu(frmMDI& mdi, const char* item)
{
    mdi.resize(1200, 800);
    ScreenDriver::showActive(&mdi);
    mdi.findChild<QAction*>(QString::fromUtf8(item))->trigger();
    return qobject_cast<W*>(mdi.mdiArea()->activeSubWindow()->widget());
}

// With NIDOTECA_SCREENSHOTS=folder, what the window shows is kept there for a person to look at.
void keepPicture(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QColor textColour(QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

} // namespace

class BreedingAidsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardShowsInbreeding_data();
    void cardShowsInbreeding();
    void cardGenesPanel();
    void cardGenesOfASpeciesWithoutAny();
    void cardCageCardWritesFirst();
    void registerCoupleBar();
    void stockListCageCards();
    void stockListCageCardsForTheWholeList_data();
    void stockListCageCardsForTheWholeList();
};

void BreedingAidsTest::cardShowsInbreeding_data()
{
    QTest::addColumn<QString>("bird");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("band");
    const int green = int(InbreedingBands::Band::Green), amber = int(InbreedingBands::Band::Amber),
              red = int(InbreedingBands::Band::Red);
    QTest::newRow("founder") << "P" << false << 0.0 << green;
    QTest::newRow("full sibs' chick") << "X" << false << 0.25 << red;
    QTest::newRow("half sibs' chick") << "Y" << false << 0.125 << red;
    QTest::newRow("half first cousins' chick, archived") << "Z" << true << 1.0 / 32 << amber;
    QTest::newRow("parents of unknown kin") << "C1" << false << 0.0 << green;
}

void BreedingAidsTest::cardShowsInbreeding()
{
    QFETCH(QString, bird);
    QFETCH(bool, archive);
    QFETCH(double, f);
    QFETCH(int, band);
    AppFixture app;
    MessageRecorder messages;
    pedigree();
    Card c;
    c.open(bird, archive);
    QLineEdit* field = c.text(QStringLiteral("txtConsanguinidade"));
    QVERIFY(field);
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), InbreedingBands::percent(f));
    QCOMPARE(textColour(field), InbreedingBands::color(InbreedingBands::Band(band)));
    keepPicture(c.w, QStringLiteral("card-inbreeding-") + bird);
    QVERIFY(messages.messages.isEmpty());
    // Another bird loaded on the card shows its own figure, not the one before.
    c.open(QStringLiteral("Q"));
    QCOMPARE(field->text(), QStringLiteral("0.000 %"));
}

void BreedingAidsTest::cardGenesPanel()
{
    AppFixture app;
    MessageRecorder messages;
    TestSupport::NoticeRecorder notices;
    MutationCatalogue::load(DbConnection::get(), Budgie, false);
    MutationCatalogue::load(DbConnection::get(), Budgie, true);
    addBird(Stock, QStringLiteral("M1"), {{"Espécie", Budgie}, {"Sexo", "M"}});
    addBird(Archive, QStringLiteral("F1"), {{"Espécie", Budgie}, {"Sexo", "F"}});
    addBird(Stock, QStringLiteral("SEM-SEXO"), {{"Espécie", Budgie}});
    const auto genes = [](const QString& id) {
        return ScreenDriver::dbColumn(QStringLiteral("SELECT CodGene || '=' || Estado || coalesce(':' || Cromossoma, '') "
                                                     "FROM GEN_AVES WHERE Identificação = ? ORDER BY CodGene"),
                                      {id});
    };

    Card c;
    c.open(QStringLiteral("M1"));
    c.click(QStringLiteral("cmdGenetica"));
    QWidget* panel = c.find(QStringLiteral("fraGenetica"));
    QVERIFY(panel && panel->isVisible());
    QVERIFY(!c.find(QStringLiteral("fraCompVenda"))->isVisible());
    // The genes of the bird shown before are gone once the event loop has run, as it has for a person.
    const auto state = [&](const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return c.find<QComboBox>(QString::fromLatin1(name));
    };
    const auto choose = [&](const char* name, const QString& prefix) {
        QComboBox* box = state(name);
        QVERIFY2(box, name);
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).startsWith(prefix))
                box->setCurrentIndex(i);
    };
    // A male: split for a sex-linked gene, and on which Z.
    QCOMPARE(state("cmbEstadoZ_CN")->count(), 3);
    choose("cmbEstado_AZ", QStringLiteral("P "));
    choose("cmbEstadoZ_CN", QStringLiteral("P "));
    choose("cmbEstadoZ_IN", QStringLiteral("P "));
    choose("cmbZ_IN", QStringLiteral("Z2"));
    keepPicture(c.w, QStringLiteral("card-genes-male"));
    // Closing the card writes the genes with the bird.
    QVERIFY(c.w->close());
    QCOMPARE(genes(QStringLiteral("M1")), (QStringList{"AZ=P", "CN=P:1", "IN=P:2"}));
    c.open(QStringLiteral("M1"));
    c.click(QStringLiteral("cmdGenetica"));
    QVERIFY(state("cmbEstado_AZ")->currentText().startsWith(QStringLiteral("P ")));
    QCOMPARE(state("cmbZ_IN")->currentText(), QStringLiteral("Z2"));

    // A female of the archive: never split for a sex-linked gene, no Z to choose; "Gravar genes" writes at once.
    c.open(QStringLiteral("F1"), true);
    c.click(QStringLiteral("cmdGenetica"));
    QCOMPARE(state("cmbEstadoZ_CN")->count(), 2);
    QVERIFY(!state("cmbZ_CN"));
    auto* save = c.find<QPushButton>(QStringLiteral("cmdGravarGenes"));
    QVERIFY(!save->isEnabled());
    choose("cmbEstadoZ_CN", QStringLiteral("V "));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(genes(QStringLiteral("F1")), (QStringList{"CN=V"}));
    QVERIFY(!save->isEnabled());
    // Said in passing, as every save that is asked for is.
    QCOMPARE(notices.notices, QStringList{QStringLiteral("Genes de F1 gravados")});

    // A bird without a sex: nothing to choose, and why.
    c.open(QStringLiteral("SEM-SEXO"));
    c.click(QStringLiteral("cmdGenetica"));
    QVERIFY(!c.find(QStringLiteral("GenesAve"))->isEnabled());
    QVERIFY(c.find<QLabel>(QStringLiteral("lblNotasGenes"))->text().contains(QStringLiteral("sexo")));
    QVERIFY(c.w->close());
    QVERIFY(genes(QStringLiteral("SEM-SEXO")).isEmpty());
    QVERIFY(messages.messages.isEmpty());
}

// A species without genes yet: the panel offers its known mutations, and the
// gene table on that species.
void BreedingAidsTest::cardGenesOfASpeciesWithoutAny()
{
    AppFixture app;
    MessageRecorder messages;
    frmMDI mdi;
    mdi.show();
    addBird(Stock, QStringLiteral("M1"), {{"Espécie", Budgie}, {"Sexo", "M"}});
    addBird(Stock, QStringLiteral("C1"), {{"Espécie", Can}, {"Sexo", "F"}});
    const auto count = [](const char* table, const QString& species) {
        return ScreenDriver::dbValue(QStringLiteral("SELECT count(*) FROM %1 WHERE Espécie = ?").arg(QLatin1String(table)),
                                     {species})
            .toInt();
    };
    Card c;
    c.open(QStringLiteral("M1"));
    c.click(QStringLiteral("cmdGenetica"));
    QVERIFY(c.find(QStringLiteral("lblSemGenes"))->isVisible());
    auto* load = c.find<QPushButton>(QStringLiteral("cmdCarregarGenes"));
    QVERIFY(load && load->isVisible() && load->isEnabled());
    keepPicture(c.w, QStringLiteral("card-genes-none"));
    QTest::mouseClick(load, Qt::LeftButton);
    QVERIFY(count("GEN_AUTOSSOMAS", Budgie) > 0);
    QVERIFY(count("GEN_LIGSEXO", Budgie) > 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!c.find(QStringLiteral("lblSemGenes"))->isVisible());
    QVERIFY(!c.find(QStringLiteral("fraSemGenes"))->isVisible());
    QVERIFY(c.find<QComboBox>(QStringLiteral("cmbEstado_AZ")));
    QVERIFY(c.find<QComboBox>(QStringLiteral("cmbEstadoZ_CN")));
    QVERIFY(c.find<QPushButton>(QStringLiteral("cmdTabelaGenes"))->isEnabled());
    QVERIFY2(mdi.statusBar()->currentMessage().startsWith(
                 QStringLiteral("Genes conhecidos de Periquito-comum carregados: %1 autossomais, ")
                     .arg(count("GEN_AUTOSSOMAS", Budgie))),
             qPrintable(mdi.statusBar()->currentMessage()));

    // The gene table, on the card's species.
    c.open(QStringLiteral("C1"));
    c.click(QStringLiteral("cmdGenetica"));
    auto* table = c.find<QPushButton>(QStringLiteral("cmdTabelaGenes"));
    QVERIFY(table && table->isVisible());
    QTest::mouseClick(table, Qt::LeftButton);
    MdiChild* genes = mdi.FindChild(QStringLiteral("frmGeneticaAutossomas"));
    QVERIFY(genes);
    QCOMPARE(genes->findChild<QComboBox*>(QStringLiteral("CmbSpecies"))->currentText(), Can);
    QVERIFY(genes->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
}

void BreedingAidsTest::cardCageCardWritesFirst()
{
    AppFixture app;
    MessageRecorder messages;
    addCanary(Stock, QStringLiteral("C-1"), QStringLiteral("M"));
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("PT 26 0042"));
    QStringList asked;
    answerCards(&asked);
    c.click(QStringLiteral("cmdCartao"));
    QCOMPARE(asked, QStringList{QStringLiteral("C-1")});
    // The card prints from the database: the ring typed was written before.
    QCOMPARE(stored(Stock, QStringLiteral("C-1"), QStringLiteral("Anilha")).toString(), QStringLiteral("PT 26 0042"));
    QVERIFY(messages.messages.isEmpty());
}

void BreedingAidsTest::registerCoupleBar()
{
    AppFixture app;
    MessageRecorder messages;
    pedigree();
    frmMDI mdi;
    QWidget* reg = openFromMenu(mdi, "mnuAvCri");
    QVERIFY(reg);
    const auto box = [&](const char* name) { return reg->findChild<SelectionBox*>(QString::fromLatin1(name)); };
    const auto choose = [&](const char* name, const QString& text) {
        SelectionBox* b = box(name);
        b->showPopup(); // the list is read when it opens
        const int at = b->findText(text);
        b->hidePopup();
        QVERIFY2(at >= 0, qPrintable(text));
        b->setCurrentIndex(at);
        Q_EMIT b->activated(at);
    };
    auto* label = reg->findChild<QLabel*>(QStringLiteral("lblConsanguinidade"));
    auto* offspring = reg->findChild<QToolButton*>(QStringLiteral("cmdDescendencia"));
    auto* card = reg->findChild<QToolButton*>(QStringLiteral("cmdCartao"));
    QVERIFY(label && offspring && card);

    choose("cmbSpecies", Can);
    QVERIFY(!label->isVisible());
    QVERIFY(!offspring->isEnabled() && !card->isEnabled());

    // The full sibs' clutch: the chicks' F in red, beside the couple.
    if (box("cmbAno")->isEnabled())
        choose("cmbAno", QStringLiteral("2024"));
    choose("cmbFemea", QStringLiteral("D"));
    choose("cmbMacho", QStringLiteral("S"));
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains(QStringLiteral("25.000 %")), qPrintable(label->text()));
    QVERIFY(label->text().contains(InbreedingBands::color(InbreedingBands::Band::Red).name()));
    QVERIFY(offspring->isEnabled() && card->isEnabled());
    QVERIFY(messages.messages.isEmpty());
    keepPicture(&mdi, QStringLiteral("register-couple"));

    // Another couple: S x U, whose chicks are not inbred.
    choose("cmbFemea", QStringLiteral("U"));
    choose("cmbMacho", QStringLiteral("S"));
    QVERIFY2(label->text().contains(QStringLiteral("0.000 %")), qPrintable(label->text()));
    QVERIFY(label->text().contains(InbreedingBands::color(InbreedingBands::Band::Green).name()));

    // A female with two clutches forgets the male: no figure, no card.
    choose("cmbFemea", QStringLiteral("Q"));
    QVERIFY(box("cmbMacho")->text().isEmpty());
    QVERIFY(!label->isVisible());
    QVERIFY(!offspring->isEnabled() && !card->isEnabled());
    // A female with one clutch: it brings her male, into the box and into the bar's figures.
    choose("cmbFemea", QStringLiteral("U"));
    QCOMPARE(box("cmbMacho")->text(), QStringLiteral("S"));
    QCOMPARE(box("cmbNinhada")->text(), QStringLiteral("K5"));
    QVERIFY2(label->isVisible() && label->text().contains(QStringLiteral("0.000 %")), qPrintable(label->text()));
    QVERIFY(offspring->isEnabled() && card->isEnabled());

    // The clutch's cage card.
    QStringList asked;
    answerCards(&asked);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(asked, QStringList{QStringLiteral("K5")});

    // The calculator on the couple.
    QTest::mouseClick(offspring, Qt::LeftButton);
    QWidget* calculator = mdi.mdiArea()->activeSubWindow()->widget();
    QCOMPARE(calculator->objectName(), QStringLiteral("frmCalculadora"));
    QCOMPARE(calculator->findChild<QComboBox*>(QStringLiteral("cmbSpecies"))->currentText(), Can);
    QCOMPARE(calculator->findChild<QComboBox*>(QStringLiteral("cmbMacho"))->currentText(), QStringLiteral("S"));
    QCOMPARE(calculator->findChild<QComboBox*>(QStringLiteral("cmbFemea"))->currentText(), QStringLiteral("U"));
    keepPicture(&mdi, QStringLiteral("register-calculator"));
    QVERIFY(messages.messages.isEmpty());
}

void BreedingAidsTest::stockListCageCards()
{
    AppFixture app;
    MessageRecorder messages;
    pedigree();
    frmMDI mdi;
    QWidget* list = openFromMenu(mdi, "mnuAvPlantel");
    auto* species = list->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    species->setCurrentIndex(species->findText(Can));
    Q_EMIT species->textActivated(Can);
    auto* grid = list->findChild<DataGrid*>(QStringLiteral("Grid"));
    QTRY_VERIFY(grid->recordSet() && grid->recordSet()->recordCount() >= 3);
    const int id = grid->column(QStringLiteral("Identificação")).index();
    const QStringList shown = ScreenDriver::columnTexts(grid, id);

    // Two birds chosen, in the list's order whatever the order of choosing.
    ScreenDriver::selectRows(grid, {2, 0});
    QTableView* v = grid->view();
    QTest::mousePress(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(0, id)).center());
    auto* menu = list->findChild<QMenu*>(QStringLiteral("mnuArqAdd"));
    QVERIFY(menu && menu->isVisible());
    QStringList asked;
    answerCards(&asked);
    menu->close();
    menu->findChild<QAction*>(QStringLiteral("mnuCartoes"))->trigger();
    QCOMPARE(asked, (QStringList{shown[0], shown[2]}));

    // From the tool bar without a selection: the current bird.
    ScreenDriver::selectRows(grid, {});
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, id)).center());
    asked.clear();
    answerCards(&asked);
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("cmdCartoes")), Qt::LeftButton);
    QCOMPARE(asked, QStringList{shown[1]});
    QVERIFY(messages.messages.isEmpty());
}

// Ctrl+A in a list longer than what has been read: the cards are for every
// bird of the list; past the cards' limit that is said before the dialog.
void BreedingAidsTest::stockListCageCardsForTheWholeList_data()
{
    QTest::addColumn<int>("birds");
    QTest::addColumn<QString>("said"); // empty: the dialog is offered them all
    QTest::newRow("more than one read of the list") << 600 << QString();
    QTest::newRow("more than the cards take") << 950
                                              << QStringLiteral("Foram escolhidas 950 aves, e os cartões de gaiola "
                                                                "fazem-se no máximo para 900 de cada vez");
}

void BreedingAidsTest::stockListCageCardsForTheWholeList()
{
    QFETCH(int, birds);
    QFETCH(QString, said);
    AppFixture app;
    MessageRecorder messages;
    app.db()->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO Passaros (Espécie, Identificação, Raça, Sexo, Estado) "
                                     "SELECT 'Canário', printf('L%04d', i), 'Cria', 'M', 'N' FROM n"),
                      {birds});
    frmMDI mdi;
    QWidget* list = openFromMenu(mdi, "mnuAvPlantel");
    auto* species = list->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    species->setCurrentIndex(species->findText(Can));
    Q_EMIT species->textActivated(Can);
    auto* grid = list->findChild<DataGrid*>(QStringLiteral("Grid"));
    QTRY_VERIFY(grid->recordSet() && grid->recordSet()->loadedCount() > 0);
    QVERIFY2(grid->recordSet()->canFetchMore(), "the list must not be read whole yet");
    QTableView* v = grid->view();
    const int id = grid->column(QStringLiteral("Identificação")).index();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, id)).center());
    QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
    QStringList asked;
    if (said.isEmpty())
        answerCards(&asked);
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("cmdCartoes")), Qt::LeftButton);
    if (said.isEmpty()) {
        QCOMPARE(asked.size(), birds);
        QCOMPARE(asked.first(), QStringLiteral("L0001"));
        QCOMPARE(asked.last(), QStringLiteral("L%1").arg(birds, 4, 10, QLatin1Char('0')));
        QVERIFY(messages.messages.isEmpty());
    } else {
        QVERIFY(asked.isEmpty());
        QVERIFY2(messages.lastText().startsWith(said), qPrintable(messages.lastText()));
    }
}

QTEST_MAIN(BreedingAidsTest)
#include "BreedingAidsTest.moc"
