// The pedigree: parents found through the breeding register in the stock and
// the archive, four generations walked up from the card's bird, the pedigree
// table refilled in one unit of work, and the certificate shown or the failure
// reported with the card's caption.
#include "ReportFixture.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "reports/frmViewer.h"
#include "stock/PedigreePrint.h"
#include "stock/data/ParentLookup.h"
#include "stock/data/Pedigree.h"

#include <QtTest>

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

// Builds small bird families in the stock and breeding tables, lets Pedigree::Walk climb from one
// bird through ParentLookup, and reads back the row that Store leaves in ArvoreGeneologica. Two
// tests question ParentLookup directly, and the last two go through PrintPedigree, with a main
// window in which the certificate's viewer is looked for. The helpers reach the database through
// DbConnection::get(), so each test sets up its AppFixture before it uses them.
void addBird(const QString& table, const QString& id, const QString& ring)
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO %1 (Espécie, Identificação, Anilha) VALUES ('Canário', ?, ?)").arg(table),
        {id, ring});
}

// A clutch of father and mother with one egg line per chick.
void addClutch(const QString& clutch, const QString& father, const QString& mother, const QStringList& chicks)
{
    // Names are entered without a look at the bird tables, so a test can name a parent that exists
    // nowhere, or pass an empty text for one that is not known.
    auto c = DbConnection::get();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, 'Canário', "
                              "'2024', ?, ?)"),
               {clutch, father, mother});
    // The egg lines tie the chicks to the clutch by its number and count from 1 in the order of
    // the list.
    for (int i = 0; i < chicks.size(); ++i)
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação) VALUES (?, ?, ?)"),
                   {clutch, i + 1, chicks[i]});
}

// Four full generations above "AVE", all in the stock; every bird's ring is
// "R-" and its identification.
void addFamily()
{
    // The order matters: the parents of the bird at position i stand at 2i+1 and 2i+2. PAI at 1
    // has AVUP at 3 and AVOP at 4; AVOM at 6 has BAVUMM at 13 and BAVOMM at 14.
    const QStringList birds{"AVE", "PAI", "MAE", "AVUP", "AVOP", "AVUM", "AVOM", "BAVUPP", "BAVOPP",
                            "BAVUPM", "BAVOPM", "BAVUMP", "BAVOMP", "BAVUMM", "BAVOMM"};
    for (const QString& b : birds)
        addBird(QStringLiteral("Passaros"), b, QStringLiteral("R-") + b);
    // Stops when a bird has no parents in the list: with 15 birds i runs from 0 to 6, which makes
    // seven clutches, and the eight great-grandparents get none.
    for (int i = 0; 2 * i + 2 < birds.size(); ++i)
        addClutch(QStringLiteral("N-") + birds[i], birds[2 * i + 1], birds[2 * i + 2], {birds[i]});
}

// The stored pedigree row as column -> text; empty when there is no row.
QMap<QString, QString> storedRow()
{
    // The values are matched to Pedigree::Columns() by position, so the table's columns must stand
    // in that order.
    const auto rows = DbConnection::get()->rows(QStringLiteral("SELECT * FROM ArvoreGeneologica"));
    // More than one row also gives the empty map, so a test that reads values from it fails when
    // the table was not emptied before refilling.
    QMap<QString, QString> out;
    if (rows.size() != 1)
        return out;
    for (int i = 0; i < Pedigree::Columns().size(); ++i)
        out[Pedigree::Columns()[i]] = rows.front().value(i).toString();
    return out;
}

int storedRows()
{
    return dbValue(QStringLiteral("SELECT COUNT(*) FROM ArvoreGeneologica")).toInt();
}

void walkAndStore(const QString& id, const QString& ring)
{
    // Walks and stores without a card or a viewer. The ring belongs to the starting bird and is
    // taken as given; the rings of the ancestors come from the lookup.
    ParentLookup lookup(DbConnection::get());
    Pedigree::Walk(lookup, id, ring).Store(DbConnection::get());
}

// The columns of a stored row that are not empty.
QStringList filledColumns(const QMap<QString, QString>& row)
{
    // Keeps the order of Pedigree::Columns(), so the result can be compared with a written list
    // and shows unexpected columns as well as missing ones.
    QStringList out;
    for (const QString& c : Pedigree::Columns())
        if (!row.value(c).isEmpty())
            out << c;
    return out;
}

} // namespace

class PedigreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fourGenerationsInTheirColumns();
    void lookups_data();
    void lookups();
    void missingFatherHidesHisAncestors();
    void boughtBirdGivesOnlyItself();
    void ringAsTypedOnTheCard();
    void secondPedigreeReplacesTheFirst();
    void failingLookupGivesAMissingBird();
    void refusedWriteKeepsTheTableAndIsReported();
    void printShowsTheCertificate();
};

void PedigreeTest::fourGenerationsInTheirColumns()
{
    AppFixture app;
    addFamily();
    walkAndStore(QStringLiteral("AVE"), QStringLiteral("R-AVE"));
    const auto row = storedRow();
    // The two last letters of a great-grandparent's column give the path: BisAvuPM is the father
    // of AvoP, who is the father's mother. In addFamily she stands at 4 and he at 2*4+1 = 9,
    // BAVUPM.
    const QList<std::pair<QString, QString>> expected{
        {"Ave", "AVE"},           {"Pai", "PAI"},           {"Mae", "MAE"},           {"AvuP", "AVUP"},
        {"AvoP", "AVOP"},         {"AvuM", "AVUM"},         {"AvoM", "AVOM"},         {"BisAvuPP", "BAVUPP"},
        {"BisAvoPP", "BAVOPP"},   {"BisAvuPM", "BAVUPM"},   {"BisAvoPM", "BAVOPM"},   {"BisAvuMP", "BAVUMP"},
        {"BisAvoMP", "BAVOMP"},   {"BisAvuMM", "BAVUMM"},   {"BisAvoMM", "BAVOMM"},
    };
    // The ring is checked beside each bird, so values that slip into a neighbouring column are
    // noticed even if the names are right.
    for (const auto& [column, bird] : expected) {
        QCOMPARE(row.value(column), bird);
        QCOMPARE(row.value(column + "_Anilha"), "R-" + bird);
    }
}

void PedigreeTest::lookups_data()
{
    // The father of "C" is named in the clutch; where he is found decides the result.
    QTest::addColumn<QStringList>("stock");   // "id|ring" rows of Passaros
    QTest::addColumn<QStringList>("archive"); // "id|ring" rows of Arquivo_Passaros
    QTest::addColumn<QString>("named");       // Criações.Macho
    QTest::addColumn<QString>("asked");       // the identification looked up
    QTest::addColumn<QString>("ave");
    QTest::addColumn<QString>("anilha");

    // The two last values are the father expected back; both empty means a missing bird.
    QTest::newRow("in the stock") << QStringList{"F|R-F"} << QStringList{} << "F" << "C" << "F" << "R-F";
    QTest::newRow("only in the archive") << QStringList{} << QStringList{"F|R-ARQ"} << "F" << "C" << "F" << "R-ARQ";
    QTest::newRow("in both: the stock's values")
        << QStringList{"F|R-STOCK"} << QStringList{"F|R-ARQ"} << "F" << "C" << "F" << "R-STOCK";
    // A stock row without a ring does not settle the matter: the archive is still asked, and its
    // ring is the one returned.
    QTest::newRow("in the stock without a ring, in the archive with one")
        << QStringList{"F|"} << QStringList{"F|R-ARQ"} << "F" << "C" << "F" << "R-ARQ";
    QTest::newRow("in neither table") << QStringList{} << QStringList{} << "F" << "C" << "" << "";
    // The clutch says "f" and the stock "F". The bird is found all the same and comes back in the
    // spelling of its own row.
    QTest::newRow("named in another case") << QStringList{"F|R-F"} << QStringList{} << "f" << "C" << "F" << "R-F";
    QTest::newRow("a bird without an egg line") << QStringList{"F|R-F"} << QStringList{} << "F" << "X" << "" << "";
    // An egg line with a blank identification must not make a blank bird somebody's child.
    QTest::newRow("blank identification") << QStringList{"F|R-F"} << QStringList{} << "F" << "" << "" << "";
    QTest::newRow("identification of spaces") << QStringList{"F|R-F"} << QStringList{} << "F" << "  " << "" << "";
}

void PedigreeTest::lookups()
{
    QFETCH(QStringList, stock);
    QFETCH(QStringList, archive);
    QFETCH(QString, named);
    QFETCH(QString, asked);
    QFETCH(QString, ave);
    QFETCH(QString, anilha);
    AppFixture app;
    for (const QString& s : stock) {
        const QStringList p = s.split('|');
        // An empty ring is stored as Null, not as an empty text, which addBird would write.
        // Splitting "F|" still gives two parts, so p[1] exists.
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Anilha) VALUES (?, ?)"),
                                     {p[0], p[1].isEmpty() ? QVariant() : QVariant(p[1])});
    }
    for (const QString& s : archive)
        addBird(QStringLiteral("Arquivo_Passaros"), s.section('|', 0, 0), s.section('|', 1));
    // The same clutch holds C and two blank chicks. A lookup that searched for a blank
    // identification would therefore find F as father, which the last two rows rule out.
    addClutch(QStringLiteral("N1"), named, QStringLiteral("M"), {QStringLiteral("C"), QStringLiteral(""), QStringLiteral("  ")});
    addBird(QStringLiteral("Passaros"), QStringLiteral("M"), QStringLiteral("R-M"));

    ParentLookup lookup(DbConnection::get());
    const CAve father = lookup.FindFather(asked);
    QCOMPARE(father.Ave(), ave);
    // Together with the name this shows which table answered, since the rows give the stock and
    // the archive different rings.
    QCOMPARE(father.Anilha(), anilha);
    // The mother's query reads Fêmea of the same clutch.
    QCOMPARE(lookup.FindMother(asked).Ave(), asked == "C" ? QStringLiteral("M") : QString());
}

void PedigreeTest::missingFatherHidesHisAncestors()
{
    AppFixture app;
    addBird(QStringLiteral("Passaros"), QStringLiteral("AVE"), QStringLiteral("R-AVE"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("MAE"), QStringLiteral("R-MAE"));
    addBird(QStringLiteral("Passaros"), QStringLiteral("AVUM"), QStringLiteral("R-AVUM"));
    // AVUP is in the stock and could be found. If he is absent from the result, it is because the
    // walk does not go on above a father it could not find.
    addBird(QStringLiteral("Passaros"), QStringLiteral("AVUP"), QStringLiteral("R-AVUP"));
    addClutch(QStringLiteral("N1"), QStringLiteral("GONE"), QStringLiteral("MAE"), {QStringLiteral("AVE")});
    addClutch(QStringLiteral("N2"), QStringLiteral("AVUM"), QString(), {QStringLiteral("MAE")});
    // The register still knows the vanished father's own parents.
    addClutch(QStringLiteral("N3"), QStringLiteral("AVUP"), QString(), {QStringLiteral("GONE")});

    walkAndStore(QStringLiteral("AVE"), QStringLiteral("R-AVE"));
    const auto row = storedRow();
    // The mother's side is complete as far as it is known, while the father's columns stay empty
    // in spite of clutch N3.
    QCOMPARE(filledColumns(row),
             (QStringList{"Ave", "Ave_Anilha", "Mae", "Mae_Anilha", "AvuM", "AvuM_Anilha"}));
    QCOMPARE(row.value("Pai"), QString());
    // Missing birds are empty texts, not Null.
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM ArvoreGeneologica WHERE Pai = '' AND AvuP_Anilha = '' "
                                    "AND BisAvoMM = ''"))
                 .toInt(),
             1);
}

void PedigreeTest::boughtBirdGivesOnlyItself()
{
    AppFixture app;
    // The family fills the register, so the result shows that a bird without an egg line picks up
    // nobody else's parents.
    addFamily();
    addBird(QStringLiteral("Passaros"), QStringLiteral("COMPRADO"), QStringLiteral("R-C"));
    walkAndStore(QStringLiteral("COMPRADO"), QStringLiteral("R-C"));
    const auto row = storedRow();
    QCOMPARE(filledColumns(row), (QStringList{"Ave", "Ave_Anilha"}));
    QCOMPARE(row.value("Ave"), QStringLiteral("COMPRADO"));
    QCOMPARE(row.value("Ave_Anilha"), QStringLiteral("R-C"));
}

void PedigreeTest::ringAsTypedOnTheCard()
{
    AppFixture app;
    addFamily();
    // The ring given here differs from the stored "R-AVE", as when the card has been edited but
    // not saved.
    walkAndStore(QStringLiteral("AVE"), QStringLiteral("NOVA-ANILHA"));
    QCOMPARE(storedRow().value("Ave_Anilha"), QStringLiteral("NOVA-ANILHA"));
    // The parents are found by identification, so a changed ring does not disturb the rest of the
    // tree.
    QCOMPARE(storedRow().value("Pai"), QStringLiteral("PAI"));
    // Storing the pedigree must not write the typed ring back to the stock.
    QCOMPARE(dbValue(QStringLiteral("SELECT Anilha FROM Passaros WHERE Identificação = 'AVE'")).toString(),
             QStringLiteral("R-AVE"));
}

void PedigreeTest::secondPedigreeReplacesTheFirst()
{
    AppFixture app;
    addFamily();
    walkAndStore(QStringLiteral("AVE"), QStringLiteral("R-AVE"));
    // The second walk starts one generation higher, so PAI moves to the starting column and AVUP
    // becomes the father.
    walkAndStore(QStringLiteral("PAI"), QStringLiteral("R-PAI"));
    QCOMPARE(storedRows(), 1);
    const auto row = storedRow();
    QCOMPARE(row.value("Ave"), QStringLiteral("PAI"));
    QCOMPARE(row.value("Pai"), QStringLiteral("AVUP"));
    // The first pedigree had BAVUPP here. Seen from PAI that place lies above the known family, so
    // an empty column shows that nothing of the old row is left.
    QCOMPARE(row.value("BisAvuPP"), QString());
}

void PedigreeTest::failingLookupGivesAMissingBird()
{
    AppFixture app;
    addFamily();
    ParentLookup lookup(DbConnection::get());
    DbConnection::get()->execute(QStringLiteral("DROP TABLE Criações_Lin"));
    QVERIFY(lookup.FindFather(QStringLiteral("AVE")) == CAve());
    QVERIFY(lookup.FindMother(QStringLiteral("AVE")) == CAve());
}

void PedigreeTest::refusedWriteKeepsTheTableAndIsReported()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    frmMDI mdi;
    addFamily();
    // Stores a good pedigree before the trigger exists, so there is something that the refused
    // write could destroy.
    walkAndStore(QStringLiteral("AVE"), QStringLiteral("R-AVE"));
    // Refuses inserts but not deletions: emptying the table succeeds and only the refilling fails,
    // which is the moment when the old row would be lost without a rollback.
    DbConnection::get()->execute(QStringLiteral(
        "CREATE TRIGGER Recusa BEFORE INSERT ON ArvoreGeneologica BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));

    QWidget card;
    // The card's caption is what the message box must carry as its title.
    card.setWindowTitle(QStringLiteral("Vivizoza DE"));
    PrintPedigree(&card, QStringLiteral("PAI"), QStringLiteral("R-PAI"));

    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Vivizoza DE"));
    // The database's own words follow the fixed beginning, so the user learns the cause.
    QCOMPARE(messages.messages[0].text, QStringLiteral("ERRO:-> disco cheio"));
    // After a failed write no certificate may open, as it would show the earlier bird's pedigree.
    QVERIFY(!mdi.FindChild(QStringLiteral("frmViewer")));
    // Emptying and refilling are one unit of work: the earlier pedigree is still whole.
    QCOMPARE(storedRows(), 1);
    QCOMPARE(storedRow().value("Ave"), QStringLiteral("AVE"));
}

void PedigreeTest::printShowsTheCertificate()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    // The viewer needs the report templates and the data source, so both are set up before
    // printing.
    ReportFixture::installTemplates(app.folder());
    ReportFixture::registerDataSource(app.databasePath());
    // PrintPedigree is not handed this window, yet the viewer is expected among its children, so
    // it has to exist before the call.
    frmMDI mdi;
    mdi.show();
    addFamily();
    QWidget card;
    card.setWindowTitle(QStringLiteral("Vivizoza DE"));
    PrintPedigree(&card, QStringLiteral("AVE"), QStringLiteral("R-AVE"));

    // Checked before the viewer, so that a failure prints the reported message instead of only a
    // missing window.
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    auto* viewer = qobject_cast<frmViewer*>(mdi.FindChild(QStringLiteral("frmViewer")));
    QVERIFY(viewer);
    QCOMPARE(viewer->Report(), QStringLiteral("rptArvoreGene.rpt"));
    // The last great-grandmother's column shows that the whole tree was stored on this path too,
    // not only by walkAndStore.
    QCOMPARE(storedRow().value("BisAvoMM"), QStringLiteral("BAVOMM"));
}

QTEST_MAIN(PedigreeTest)
#include "PedigreeTest.moc"
