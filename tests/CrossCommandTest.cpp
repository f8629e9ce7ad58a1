// nidoteca-admin cross: the young of a pair from the species' genes in the
// database, one line per class; the lines, their order and rounding, and the
// clear refusals (exit code 2) of what cannot be.
#include "TestSupport.h"

#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"
#include "genetics/data/MutationCatalogue.h"

#include <QFile>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::runAdmin;

namespace {

const QString Budgie = QStringLiteral("Periquito-comum");

// Puts the arguments in the order these tests pass them: file, species, then the two named
// options. An empty gene string is still passed on as an argument, and stands for a bird with no
// gene to tell of.
TestSupport::AdminRun cross(const QString& file, const QString& species, const QString& male, const QString& female)
{
    return runAdmin({QStringLiteral("cross"), file, species, QStringLiteral("--male"), male, QStringLiteral("--female"), female});
}

// The budgerigar's well-known genes, as "Carregar genes conhecidos" loads them.
void loadBudgie(const db::ConnectionPtr& c)
{
    // Loaded once for either value of the flag. The tests need autosomal genes such as AZ as well
    // as sex-linked ones such as CN and IN.
    MutationCatalogue::load(c, Budgie, false);
    MutationCatalogue::load(c, Budgie, true);
}

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data and runs it once for each row
// found there. Every test builds its own AppFixture, so no genes or files carry over from one to
// the next.
class CrossCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesOfTheYoung_data();
    void linesOfTheYoung();
    void eachSexAddsUpToOneHalf();
    void refusals_data();
    void refusals();
    void manyGenesRefusedAtOnce_data();
    void manyGenesRefusedAtOnce();
    void olderDatabaseAnsweredWithoutWriting();
};

void CrossCommandTest::linesOfTheYoung_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<QString>("lines");
    // Split by split gives 1/4 normal, 1/2 split and 1/4 visual, halved again for the sex: 0.125,
    // 0.25 and 0.125. The likeliest class comes first; equal ones stand in text order, "-" before
    // "AZ".
    QTest::newRow("split x split")
        << Budgie << "AZ=P" << "AZ=P"
        << "M\t0.250000\tAZ=P\nM\t0.125000\t-\nM\t0.125000\tAZ=V\nF\t0.250000\tAZ=P\nF\t0.125000\t-\nF\t0.125000\tAZ=V\n";
    // The father's Z chromosomes are CN+IN and normal. Unbroken ones reach 0.97 / 2 of the young
    // each, 0.2425 once halved by sex; recombined ones 0.03 / 2 / 2 = 0.0075. Sons get a normal Z
    // from the mother and are split; daughters have the father's alone and show the gene.
    QTest::newRow("cinnamon-ino in cis, the catalogue's 3 %")
        << Budgie << "Z=CN+IN/-" << ""
        << "M\t0.242500\t-\nM\t0.242500\tCN=P,IN=P\nM\t0.007500\tCN=P\nM\t0.007500\tIN=P\n"
           "F\t0.242500\t-\nF\t0.242500\tCN=V,IN=V\nF\t0.007500\tCN=V\nF\t0.007500\tIN=V\n";
    // AZ and FE each pass to half the young, so a sex has four classes of 1/8. The father's OP
    // reaches all of them: P in sons, V in daughters.
    QTest::newRow("genes in code order, sex-linked V in females")
        << Budgie << "OP=V,AZ=P" << "FE=SF"
        << "M\t0.125000\tAZ=P,FE=SF,OP=P\nM\t0.125000\tAZ=P,OP=P\nM\t0.125000\tFE=SF,OP=P\nM\t0.125000\tOP=P\n"
           "F\t0.125000\tAZ=P,FE=SF,OP=V\nF\t0.125000\tAZ=P,OP=V\nF\t0.125000\tFE=SF,OP=V\nF\t0.125000\tOP=V\n";
    QTest::newRow("species named loosely, states in lower case")
        << "periquito comum" << "cn=v" << "" << "M\t0.500000\tCN=P\nF\t0.500000\tCN=V\n";
    // With nothing to pass on there is still one line for each sex, with "-" in place of the
    // genes.
    QTest::newRow("all normal") << Budgie << "" << "" << "M\t0.500000\t-\nF\t0.500000\t-\n";
}

void CrossCommandTest::linesOfTheYoung()
{
    QFETCH(QString, species);
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QString, lines);
    AppFixture app;
    loadBudgie(app.db());
    const auto r = cross(app.databasePath(), species, male, female);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The whole text is compared, so tabs, line order, the six decimals and the last line break
    // all count.
    QCOMPARE(r.out, lines);
}

// Four genes split in both parents: 81 classes a sex, some of them not
// exact in six decimals; printed, each sex still adds up to 0.500000, and no
// line is more than a millionth away from its exact value.
void CrossCommandTest::eachSexAddsUpToOneHalf()
{
    AppFixture app;
    loadBudgie(app.db());
    const QString genes = QStringLiteral("AC=P,AR=P,AZ=P,FA=P");
    const auto r = cross(app.databasePath(), Budgie, genes, genes);
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three outcomes for each of four genes make 3^4 = 81 classes, for two sexes 162 lines.
    QCOMPARE(lines.size(), 162);
    qint64 males = 0;
    qint64 females = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[1].size(), 8);
        // Without its point the number is a whole count of millionths ("0.031250" becomes 31250),
        // so the sums below have no floating-point error.
        const qint64 millionths = QString(f[1]).remove(QLatin1Char('.')).toLongLong();
        (f[0] == QLatin1String("M") ? males : females) += millionths;
        // Every class is (1/4 or 1/2)^4 / 2 here: the exact value from the genes.
        double exact = 0.5;
        // A gene that is absent and one that is visual both count 1/4. Split for all four gives
        // 0.5^5 = 0.03125; split for none gives 0.25^4 / 2 = 0.001953125, which six decimals
        // cannot hold.
        for (const QString& item : {QStringLiteral("AC"), QStringLiteral("AR"), QStringLiteral("AZ"), QStringLiteral("FA")})
            exact *= f[2].contains(item + QStringLiteral("=P")) ? 0.5 : 0.25;
        // Half a millionth would be too strict: to make the sum come out, a line may be rounded
        // the farther way. 1953.125 may be printed as 1953 or 1954, but not as 1952.
        QVERIFY2(std::abs(millionths - exact * 1e6) <= 1.0, qPrintable(line));
    }
    QCOMPARE(males, 500000);
    QCOMPARE(females, 500000);
}

void CrossCommandTest::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Leaves out the command and the file, which refusals() puts in front. The rows for missing
    // arguments build their own lists.
    const auto args = [](const QString& species, const QString& male, const QString& female) {
        return QStringList{species, QStringLiteral("--male"), male, QStringLiteral("--female"), female};
    };
    QTest::newRow("unknown species") << args("Papagaio", "", "") << 2 << "Espécie desconhecida: \"Papagaio\"";
    QTest::newRow("unknown gene") << args(Budgie, "XY=P", "") << 2 << "--male: Gene desconhecido na espécie Periquito-comum: \"XY\"";
    QTest::newRow("state the gene cannot have") << args(Budgie, "", "FE=P") << 2 << "--female: O gene FE (Fator escuro) é semidominante";
    QTest::newRow("female split for sex-linked") << args(Budgie, "", "IN=P") << 2 << "--female: Uma fêmea não pode ser portadora";
    // For a male split for two sex-linked genes it matters whether they share a chromosome, as
    // CN+IN/- and CN/IN give different young; the message must name the notation that tells them
    // apart.
    QTest::newRow("male split twice without chromosomes") << args(Budgie, "CN=P,IN=P", "") << 2 << "Z=A/B";
    const QString everySplit = QStringLiteral("AC=P,AD=SF,AR=P,AZ=P,CR=SF,CZ=SF,FA=P,FE=SF,SP=SF,VI=SF");
    // At three outcomes a gene, ten genes make 3^10 = 59049 classes a sex, 118098 for both: just
    // over the limit of 100000.
    QTest::newRow("ten genes split in both") << args(Budgie, everySplit, everySplit) << 2
                                             << "mais de 100000 classes de crias (10 genes autossómicos";
    // The four sex-linked genes are CN, IN, OP and SL; CN is counted once though both parents
    // carry it.
    QTest::newRow("and sex-linked ones too") << args(Budgie, everySplit + ",Z=CN+IN/OP+SL", everySplit + ",CN=V") << 2
                                             << "10 genes autossómicos com mais de um resultado e 4 genes ligados";
    // Leaving out --female is a usage error, while giving it an empty value is a valid, all-normal
    // bird.
    QTest::newRow("female genes missing") << QStringList{Budgie, QStringLiteral("--male"), QStringLiteral("AZ=P")} << 2 << "Uso:";
    QTest::newRow("species missing") << QStringList{QStringLiteral("--male"), QString(), QStringLiteral("--female"), QString()} << 2 << "Uso:";
}

void CrossCommandTest::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    AppFixture app;
    loadBudgie(app.db());
    const auto r = runAdmin(QStringList{QStringLiteral("cross"), app.databasePath()} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refusal leaves standard output empty, so a caller reading the lines cannot take part of an
    // answer for the whole.
    QVERIFY(r.out.isEmpty());
}

// A species with many genes, every one split in both birds: refused at once,
// however many (the classes were once all made first, and 40 genes asked
// for more memory than there is).
void CrossCommandTest::manyGenesRefusedAtOnce_data()
{
    QTest::addColumn<int>("genes");
    // 3^14 is already 4782969 classes a sex, and 3^40, about 1.2e19, no longer fits a signed
    // 64-bit integer. The check has to hold without the full product.
    QTest::newRow("14") << 14;
    QTest::newRow("40") << 40;
    QTest::newRow("200") << 200;
}

void CrossCommandTest::manyGenesRefusedAtOnce()
{
    QFETCH(int, genes);
    AppFixture app;
    QStringList split;
    for (int i = 1; i <= genes; ++i) {
        // Padded to three digits, G001 to G200, so all codes have the same length. The code serves
        // as the gene's name too.
        const QString code = QStringLiteral("G%1").arg(i, 3, 10, QLatin1Char('0'));
        // Marked recessive, which is what makes the state "=P" valid for the gene.
        app.db()->execute(QStringLiteral("INSERT INTO GEN_AUTOSSOMAS ([Espécie], CodGene, Gene, Recessivo, "
                                         "SemiDominante, Dominante) VALUES ('Canário', ?, ?, 1, 0, 0)"),
                          {code, code});
        split << code + QStringLiteral("=P");
    }
    // Started after the inserts, so that the time measured is the command's own.
    QElapsedTimer took;
    took.start();
    const auto r = cross(app.databasePath(), QStringLiteral("Canário"), split.join(QLatin1Char(',')),
                         split.join(QLatin1Char(',')));
    QCOMPARE(r.exitCode, 2);
    // The message gives the full number of genes, so counting them must not stop where the limit
    // is passed.
    QVERIFY2(r.err.contains(QStringLiteral("mais de 100000 classes de crias (%1 genes autossómicos").arg(genes)),
             qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY2(took.elapsed() < 20000, qPrintable(QString::number(took.elapsed())));
}

// A file of the first version has no linkage table: its sex-linked genes are
// taken as unlinked, and the file is only read.
void CrossCommandTest::olderDatabaseAnsweredWithoutWriting()
{
    AppFixture::Options o;
    // The fixture makes no database and opens no connection; it lends the path on which the test
    // builds its own file.
    o.createDatabase = false;
    o.openConnection = false;
    AppFixture app(o);
    const QString path = app.databasePath();
    {
        // The block ends the life of this object before the file's bytes are read. Inside it the
        // order matters: the script makes the tables, the inserts fill them, and finish() comes
        // last.
        NewDatabase made(path, SettingsStore::DatabasePassword());
        made.connection()->executeScript(SchemaVersion::script(0));
        made.connection()->executeScript(Schema::referenceSql());
        made.connection()->execute(QStringLiteral("INSERT INTO GEN_LIGSEXO ([Espécie], CodGene, Gene) VALUES "
                                                  "('Canário', 'CN', 'Canela'), ('Canário', 'AG', 'Ágata')"));
        made.finish();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const auto r = cross(path, QStringLiteral("Canário"), QStringLiteral("Z=CN/AG"), QString());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The father has CN on one Z and AG on the other. Unlinked, the four combinations are equally
    // likely, 1/4 each and 0.125 once halved by sex: four lines for sons, four for daughters.
    QCOMPARE(r.out.count(QStringLiteral("0.125000")), 8);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte by byte, so even an upgrade of the schema that left the genes alone would fail
    // here.
    QCOMPARE(file.readAll(), before);
}

// Makes a main() with a QCoreApplication, enough as no widget is used. The .moc is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(CrossCommandTest)
#include "CrossCommandTest.moc"
