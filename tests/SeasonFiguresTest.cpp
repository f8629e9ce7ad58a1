// The breeding results over the years, as `nidoteca-admin seasons` prints
// them, against a hand-counted register: a season without eggs, a male with
// two females, a state the state table lacks, an egg without outcome, letter
// case in the couple; and every season of a demo aviary against the
// statistics of that species and year.
#include "SeasonRows.h"
#include "TestSupport.h"
#include "core/data/DbConnection.h"
#include "statistics/data/BreedingStatistics.h"
#include "statistics/data/SeasonFigures.h"

#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::runAdmin;

using SeasonRows::addClutch;
using SeasonRows::addEggs;

namespace {

// The reference states: 1 Eclodido (Presente), 2 Infértil, 3 Morte no ovo,
// 4 Morte em crescimento, 5 Morte por abandono, 6 Ovo partido (no flag); 99 is in no table.
void aviary()
{
    addClutch("N1", "2023", "M1", "F1");
    addEggs("N1", {"1", "1", "2", "3"});
    addClutch("N5", "2023", "m1", "f1"); // the same couple, typed in lower case
    addEggs("N5", {"1"});
    addClutch("N2", "2024", "M1", "F2");
    addEggs("N2", {"1", "4", "5", "6", "99"});
    addClutch("N3", "2024", "M1", "F1");
    addEggs("N3", {"1", "1"});
    addClutch("N4", "2025", "M2", "F1"); // laid nothing yet; one egg awaits its outcome
    addEggs("N4", {""});
    addClutch("X1", "2024", QVariant(), "F9"); // no male: outside the figures, as in the statistics
    addEggs("X1", {"1", "1"});
    addClutch("P1", "2024", "MP", "FP", QStringLiteral("Periquito"));
    addEggs("P1", {"2", "2"});
}

} // namespace

class SeasonFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void refusals_data();
    void refusals();
    void unknownStatesAreTold();
    void everySeasonIsTheStatistics();
};

void SeasonFiguresTest::lines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected"); // the heading's first field, then whole lines

    // Season: year, clutches, laid, fertile, hatched, raised, unknown, three rates, three
    // averages per clutch, three changes.
    QTest::newRow("seasons of one species") << QStringList{"--species", "canário"} << QStringList{
        "Época",
        "2023\t2\t5\t4\t3\t3\t0\t0.8000\t0.7500\t1.0000\t2.5000\t1.5000\t1.5000\t\t\t",
        "2024\t2\t6\t6\t6\t5\t1\t1.0000\t1.0000\t0.8333\t3.0000\t3.0000\t2.5000\t0.2000\t0.2500\t-0.1667",
        "2025\t1\t0\t0\t0\t0\t0\t\t\t\t0.0000\t0.0000\t0.0000\t\t\t"};
    // Periquito laid two infertile eggs in 2024: fertility falls, hatching has no base of its own.
    QTest::newRow("seasons of every species") << QStringList{} << QStringList{
        "Época",
        "2023\t2\t5\t4\t3\t3\t0\t0.8000\t0.7500\t1.0000\t2.5000\t1.5000\t1.5000\t\t\t",
        "2024\t3\t8\t6\t6\t5\t1\t0.7500\t1.0000\t0.8333\t2.6667\t2.0000\t1.6667\t-0.0500\t0.2500\t-0.1667",
        "2025\t1\t0\t0\t0\t0\t0\t\t\t\t0.0000\t0.0000\t0.0000\t\t\t"};
    QTest::newRow("couples") << QStringList{"--species", "Canário", "--by", "couple"} << QStringList{
        "Espécie",
        "Canário\tM1\tF1\t2\t3\t7\t6\t5\t5\t0\t0.8571\t0.8333\t1.0000\t2.3333\t1.6667\t1.6667",
        "Canário\tM1\tF2\t1\t1\t4\t4\t4\t3\t1\t1.0000\t1.0000\t0.7500\t4.0000\t4.0000\t3.0000",
        "Canário\tM2\tF1\t1\t1\t0\t0\t0\t0\t0\t\t\t\t0.0000\t0.0000\t0.0000"};
    // M1 across both females; F1 across both males and three seasons.
    QTest::newRow("birds") << QStringList{"--by", "bird"} << QStringList{
        "Espécie",
        "Canário\tF1\tF\t2\t3\t4\t7\t6\t5\t5\t0\t0.8571\t0.8333\t1.0000\t1.7500\t1.2500\t1.2500",
        "Canário\tF2\tF\t1\t1\t1\t4\t4\t4\t3\t1\t1.0000\t1.0000\t0.7500\t4.0000\t4.0000\t3.0000",
        "Canário\tM1\tM\t2\t2\t4\t11\t10\t9\t8\t1\t0.9091\t0.9000\t0.8889\t2.7500\t2.2500\t2.0000",
        "Canário\tM2\tM\t1\t1\t1\t0\t0\t0\t0\t0\t\t\t\t0.0000\t0.0000\t0.0000",
        "Periquito\tFP\tF\t1\t1\t1\t2\t0\t0\t0\t0\t0.0000\t\t\t2.0000\t0.0000\t0.0000",
        "Periquito\tMP\tM\t1\t1\t1\t2\t0\t0\t0\t0\t0.0000\t\t\t2.0000\t0.0000\t0.0000"};
}

void SeasonFiguresTest::lines()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    AppFixture app;
    aviary();
    const auto r = runAdmin(QStringList{"seasons", app.databasePath()} + args);
    QCOMPARE(r.exitCode, 0);
    QStringList got = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!got.isEmpty());
    const QStringList heading = got.takeFirst().split(QLatin1Char('\t'));
    QCOMPARE(heading.first(), expected.first());
    QCOMPARE(heading.size(), got.value(0).split(QLatin1Char('\t')).size());
    QCOMPARE(got, expected.mid(1));
    QVERIFY(!r.out.contains(QLatin1String("nan"), Qt::CaseInsensitive));
}

void SeasonFiguresTest::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("told");
    QTest::newRow("unknown species") << QStringList{"--species", "Avestruz"} << "Espécie desconhecida: \"Avestruz\"";
    QTest::newRow("empty species") << QStringList{"--species", ""} << "Espécie desconhecida";
    QTest::newRow("unknown grouping") << QStringList{"--by", "year"} << "Uso:";
    QTest::newRow("grouping without value") << QStringList{"--by"} << "Uso:";
}

void SeasonFiguresTest::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, told);
    AppFixture app;
    aviary();
    const auto r = runAdmin(QStringList{"seasons", app.databasePath()} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(told), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void SeasonFiguresTest::unknownStatesAreTold()
{
    AppFixture app;
    aviary();
    const auto r = runAdmin({"seasons", app.databasePath(), "--by", "couple"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(QStringLiteral("1 linha de ovos com um estado que não está na tabela de estados")),
             qPrintable(r.err));
    DbConnection::get()->execute(QStringLiteral("DELETE FROM Criações_Lin WHERE Estado = '99'"));
    QVERIFY(!runAdmin({"seasons", app.databasePath()}).err.contains(QLatin1String("tabela de estados")));
}

// The same eggs counted two ways: the statistics of a species and year, and that season here.
void SeasonFiguresTest::everySeasonIsTheStatistics()
{
    AppFixture::Options o;
    o.demo = DemoData::Options{400, 4, 7};
    AppFixture app(o);
    auto c = DbConnection::get();
    // A state the table lacks, and one without flags, in the mix.
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '99' WHERE Ovo = 3"));
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '6' WHERE Ovo = 5"));
    int compared = 0;
    for (const QString& species : SeasonFigures::species(c)) {
        for (const SeasonFigures::Season& s : SeasonFigures::seasons(SeasonFigures::read(c, species))) {
            const BreedingStatistics::Figures stats =
                BreedingStatistics::compute(c, BreedingSelection{species, s.year, {}, {}, {}});
            QCOMPARE(qint64(stats.EggTotal), s.counts.laid);
            if (stats.EggTotal == 0)
                continue;
            QVERIFY(s.counts.fertility() && s.counts.hatching() && s.counts.raising());
            QCOMPARE(*s.counts.fertility(), stats.rates[0].value);
            QCOMPARE(*s.counts.hatching(), stats.rates[1].value);
            QCOMPARE(*s.counts.raising(), stats.rates[2].value);
            ++compared;
        }
    }
    QVERIFY(compared >= 4);
}

QTEST_GUILESS_MAIN(SeasonFiguresTest)
#include "SeasonFiguresTest.moc"
