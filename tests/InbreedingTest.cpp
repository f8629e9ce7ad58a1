// Inbreeding and kinship from the breeding register: the textbook figures,
// the common ancestors' contributions against an independent count of Wright's
// paths, parentage as the register defines it (any letter case, the archive,
// parents known only to the register), damaged records (loops, an egg line in
// two clutches) that must neither hang nor show in the pedigree, and the two
// commands of the admin tool.
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "genetics/data/Kinship.h"
#include "genetics/data/Parentage.h"
#include "stock/data/ParentLookup.h"
#include "stock/data/Pedigree.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

struct Parents {
    QString father, mother;   // empty: unknown
};
using Pedigree_ = std::map<QString, Parents>;

// "X=F*M" per line: X's father F and mother M ("?" for unknown). Every bird
// goes into the stock; each child gets a clutch of its own with its egg line.
Pedigree_ parse(const QStringList& lines)
{
    Pedigree_ p;
    for (const QString& line : lines) {
        const QString child = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QStringList parents = line.section(QLatin1Char('='), 1).split(QLatin1Char('*'));
        const auto known = [](const QString& s) { return s.trimmed() == QLatin1String("?") ? QString() : s.trimmed(); };
        p[child] = {known(parents.value(0)), known(parents.value(1))};
    }
    return p;
}

void store(const Pedigree_& p)
{
    auto c = DbConnection::get();
    std::set<QString> birds;
    std::map<QString, QString> sex;
    for (const auto& [child, parents] : p) {
        birds.insert(child);
        if (!parents.father.isEmpty())
            birds.insert(parents.father), sex[parents.father] = QStringLiteral("M");
        if (!parents.mother.isEmpty())
            birds.insert(parents.mother), sex[parents.mother] = QStringLiteral("F");
    }
    for (const QString& b : birds)
        c->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo) VALUES ('Canário', ?, ?)"),
                   {b, sex.count(b) ? sex[b] : QStringLiteral("M")});
    for (const auto& [child, parents] : p) {
        const QString clutch = QStringLiteral("CAN_2024_") + child;
        c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, 'Canário', "
                                  "'2024', ?, ?)"),
                   {clutch, parents.father.isEmpty() ? QVariant() : QVariant(parents.father),
                    parents.mother.isEmpty() ? QVariant() : QVariant(parents.mother)});
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, Loc) VALUES (?, 1, ?, 'P')"),
                   {clutch, child});
    }
}

void addClutch(const QString& clutch, const QVariant& father, const QVariant& mother, const QStringList& chicks)
{
    auto c = DbConnection::get();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, 'Canário', "
                              "'2024', ?, ?)"),
               {clutch, father, mother});
    for (int i = 0; i < chicks.size(); ++i)
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação) VALUES (?, ?, ?)"),
                   {clutch, i + 1, chicks[i]});
}

void addBird(const QString& table, const QString& id)
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação) VALUES ('Canário', ?)").arg(table),
                                 {id});
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-12;
}

double fOf(const QString& bird)
{
    const Kinship::BirdsF f = Kinship::inbreedingOf(DbConnection::get(), {bird});
    return f.birds.size() == 1 ? f.birds.front().f : -1.0;
}

// F of every bird from the whole register, by identification.
std::map<QString, double> everyF()
{
    std::map<QString, double> out;
    for (const Kinship::BirdF& b : Kinship::inbreedingOf(DbConnection::get()).birds)
        out[b.identification] = b.f;
    return out;
}

// Wright's formula counted the long way: every pair of climbs from the two
// birds to a common ancestor that share no bird but it, each weighing
// (1/2)^(n1+n2+1) (1 + F_A), F_A counted the same way.
class PathCount {
public:
    explicit PathCount(const Pedigree_& p) : m_p(p) {}

    double f(const QString& bird)
    {
        const auto it = m_p.find(bird);
        if (it == m_p.end() || it->second.father.isEmpty() || it->second.mother.isEmpty())
            return 0.0;
        double total = 0.0;
        for (const auto& [ancestor, value] : contributions(it->second.father, it->second.mother))
            total += value;
        return total;
    }

    std::map<QString, double> contributions(const QString& x, const QString& y)
    {
        std::map<QString, double> out;
        const auto up = climbs(x), down = climbs(y);
        for (const auto& a : up) {
            for (const auto& b : down) {
                if (a.back() != b.back())
                    continue;
                const std::set<QString> left(a.begin(), a.end() - 1);
                bool apart = true;
                for (auto it = b.begin(); it != b.end() - 1 && apart; ++it)
                    apart = !left.count(*it);
                if (apart)
                    out[a.back()] += std::pow(0.5, double(a.size() - 1 + b.size() - 1 + 1)) * (1.0 + f(a.back()));
            }
        }
        return out;
    }

private:
    // Every way up from the bird, the bird itself included, one list per climb.
    std::vector<std::vector<QString>> climbs(const QString& from)
    {
        std::vector<std::vector<QString>> out{{from}};
        for (size_t i = 0; i < out.size(); ++i) {
            const auto it = m_p.find(out[i].back());
            if (it == m_p.end())
                continue;
            for (const QString& parent : {it->second.father, it->second.mother}) {
                if (parent.isEmpty())
                    continue;
                auto longer = out[i];
                longer.push_back(parent);
                out.push_back(longer);
            }
        }
        return out;
    }

    const Pedigree_& m_p;
};

// Successive full-sib mating: each generation's brother and sister are the
// next one's parents. A<t> and B<t> are the chicks of generation t.
QStringList fullSibLine(int generations)
{
    QStringList out;
    for (int t = 1; t <= generations; ++t)
        for (const char* who : {"A", "B"})
            out << QStringLiteral("%1%2=A%3*B%3").arg(QString::fromLatin1(who)).arg(t).arg(t - 1);
    return out;
}

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run admin(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.start(QStringLiteral(NIDOTECA_ADMIN), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class InbreedingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textbook_data();
    void textbook();
    void contributionsFollowWrightsPaths_data();
    void contributionsFollowWrightsPaths();
    void depthLimitCutsThePedigree();
    void parentageAsTheRegisterHasIt();
    void loopsAreBrokenAndNamed();
    void eggLinesInTwoClutches();
    void ancestryEndsAtABirdInTwoClutches();
    void pedigreeAgreesWithTheFigures();
    void commandLine();
    void kinshipOfNoPair_data();
    void kinshipOfNoPair();
    void commandLineFaults();
    void identityInEveryScript_data();
    void identityInEveryScript();
};

// Figures from the textbooks:
// - successive full-sib mating, F_t = (1 + 2 F_t-1 + F_t-2) / 4: Falconer, D.S. and
//   Mackay, T.F.C. (1996) Introduction to Quantitative Genetics, 4th ed., ch. 5;
// - full sibs 1/4, half sibs 1/8, uncle x niece 1/8, first cousins 1/16, parent x
//   offspring 1/4, and a common ancestor that is itself inbred, (1/2)^n (1 + F_A):
//   Wright's formula, same chapter;
// - a pedigree with an unknown parent (animal 4's dam): Mrode, R.A. (2014) Linear
//   Models for the Prediction of Animal Breeding Values, 3rd ed., Table 2.1, whose
//   relationship matrix gives F5 = F6 = 0.125, a56 = 0.6875 and a36 = 0.5625.
void InbreedingTest::textbook_data()
{
    QTest::addColumn<QStringList>("pedigree");
    QTest::addColumn<QStringList>("inbred");    // "bird:F"
    QTest::addColumn<QStringList>("kinships");  // "male*female:kinship"

    QTest::newRow("successive full-sib mating")
        << fullSibLine(9)
        << QStringList{"A1:0", "A2:0.25", "A3:0.375", "A4:0.5", "A5:0.59375", "A6:0.671875", "A7:0.734375",
                       "A8:0.78515625", "B9:0.826171875"}
        << QStringList{"A9*B9:0.859375"};
    QTest::newRow("half sibs") << QStringList{"H1=A*B", "H2=A*C", "X=H1*H2"} << QStringList{"X:0.125"}
                               << QStringList{"H1*H2:0.125"};
    QTest::newRow("uncle x niece") << QStringList{"U=G1*G2", "P=G1*G2", "N=P*Q", "X=U*N"} << QStringList{"X:0.125", "N:0"}
                                   << QStringList{"U*N:0.125", "U*P:0.25"};
    QTest::newRow("first cousins") << QStringList{"P1=G1*G2", "P2=G1*G2", "C1=P1*Q1", "C2=R1*P2", "X=C1*C2"}
                                   << QStringList{"X:0.0625"} << QStringList{"C1*C2:0.0625"};
    QTest::newRow("parent x offspring") << QStringList{"D=A*B", "X=A*D"} << QStringList{"X:0.25"}
                                        << QStringList{"A*D:0.25", "A*A:0.5"};
    QTest::newRow("inbred common ancestor")
        << QStringList{"S1=S0*D0", "D1=S0*D0", "A=S1*D1", "H1=A*B", "H2=A*C", "X=H1*H2"}
        << QStringList{"A:0.25", "X:0.15625"} << QStringList{"H1*H2:0.15625"};
    QTest::newRow("unknown parent (Mrode, Table 2.1)")
        << QStringList{"3=1*2", "4=1*?", "5=4*3", "6=5*2"} << QStringList{"3:0", "4:0", "5:0.125", "6:0.125"}
        << QStringList{"5*2:0.125", "4*3:0.125", "5*6:0.34375", "3*6:0.28125"};
}

void InbreedingTest::textbook()
{
    QFETCH(QStringList, pedigree);
    QFETCH(QStringList, inbred);
    QFETCH(QStringList, kinships);
    AppFixture app;
    store(parse(pedigree));
    const auto all = everyF();
    for (const QString& e : inbred) {
        const QString bird = e.section(QLatin1Char(':'), 0, 0);
        const double expected = e.section(QLatin1Char(':'), 1).toDouble();
        // Read with the bird's ancestors only, and with the whole register.
        QVERIFY2(near(fOf(bird), expected), qPrintable(e));
        QVERIFY2(near(all.at(bird), expected), qPrintable(e));
    }
    for (const QString& e : kinships) {
        const QString pair = e.section(QLatin1Char(':'), 0, 0);
        const double expected = e.section(QLatin1Char(':'), 1).toDouble();
        const Kinship::PairFigures k =
            Kinship::pairOf(DbConnection::get(), pair.section(QLatin1Char('*'), 0, 0), pair.section(QLatin1Char('*'), 1));
        QVERIFY2(near(k.chicksF, expected), qPrintable(QStringLiteral("%1: %2").arg(pair).arg(k.chicksF, 0, 'g', 12)));
        double total = 0.0;
        for (const Kinship::Ancestor& a : k.ancestors)
            total += a.contribution;
        QVERIFY2(near(total, k.chicksF), qPrintable(pair));
    }
}

void InbreedingTest::contributionsFollowWrightsPaths_data()
{
    QTest::addColumn<QStringList>("pedigree");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");

    QTest::newRow("full sibs after four generations of them") << fullSibLine(4) << "A4" << "B4";
    QTest::newRow("Mrode, Table 2.1") << QStringList{"3=1*2", "4=1*?", "5=4*3", "6=5*2"} << "5" << "6";
    QTest::newRow("uncle x niece") << QStringList{"U=G1*G2", "P=G1*G2", "N=P*Q"} << "U" << "N";
    // Overlapping generations: a grandfather that is also a father, a half-sib
    // line crossed back into a full-sib one, an unknown mother.
    QTest::newRow("tangled line")
        << QStringList{"C1=S*D", "C2=S*D", "C3=S*C2", "E1=C1*C3", "E2=C1*X", "F1=E1*E2", "F2=S*?", "G1=F1*C3",
                       "G2=F2*E2"}
        << "G1" << "G2";
    QTest::newRow("a bird with itself") << QStringList{"C1=S*D", "C2=S*D", "E=C1*C2"} << "E" << "E";
}

void InbreedingTest::contributionsFollowWrightsPaths()
{
    QFETCH(QStringList, pedigree);
    QFETCH(QString, male);
    QFETCH(QString, female);
    AppFixture app;
    const Pedigree_ p = parse(pedigree);
    store(p);
    PathCount paths(p);
    const std::map<QString, double> expected = paths.contributions(male, female);
    const Kinship::PairFigures k = Kinship::pairOf(DbConnection::get(), male, female);
    std::map<QString, double> found;
    for (const Kinship::Ancestor& a : k.ancestors)
        found[a.identification] = a.contribution;
    QCOMPARE(found.size(), expected.size());
    double total = 0.0;
    for (const auto& [ancestor, value] : expected) {
        QVERIFY2(found.count(ancestor), qPrintable(ancestor));
        QVERIFY2(std::abs(found[ancestor] - value) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2, paths %3").arg(ancestor).arg(found[ancestor]).arg(value)));
        total += value;
    }
    QVERIFY(std::abs(total - k.chicksF) < 1e-12);
    // Largest contribution first.
    for (size_t i = 1; i < k.ancestors.size(); ++i)
        QVERIFY(k.ancestors[i - 1].contribution >= k.ancestors[i].contribution);
}

// Within n generations of the chicks the figures are those of the pedigree cut
// there. Full sibs of the fourth generation of full-sib mating: with their
// parents alone as ancestors, plain full sibs (1/4); with the grandparents too,
// full sibs whose parents are full sibs (3/8); with everything, F_4 = 0.59375.
void InbreedingTest::depthLimitCutsThePedigree()
{
    AppFixture app;
    store(parse(fullSibLine(4)));
    const Parentage all = Parentage::readAll(DbConnection::get());
    Inbreeding inbreeding(all);
    const int a = all.find(QStringLiteral("A4")), b = all.find(QStringLiteral("B4"));
    const Kinship::PairFigures two = Kinship::analyse(all, inbreeding, a, b, 2);
    const Kinship::PairFigures three = Kinship::analyse(all, inbreeding, a, b, 3);
    const Kinship::PairFigures every = Kinship::analyse(all, inbreeding, a, b, Kinship::AllGenerations);
    QVERIFY(near(two.chicksF, 0.25));
    QVERIFY(near(three.chicksF, 0.375));
    QVERIFY(near(every.chicksF, 0.59375));
    for (const auto* k : {&two, &three, &every}) {
        double total = 0.0;
        for (const Kinship::Ancestor& x : k->ancestors) {
            total += x.contribution;
            QVERIFY(x.maleSide >= 1 && x.femaleSide >= 1);
        }
        QVERIFY(near(total, k->chicksF));
    }
    // Ancestors beyond the limit are not listed: with two generations, the parents only.
    QCOMPARE(two.ancestors.size(), size_t(2));
    for (const Kinship::Ancestor& x : two.ancestors)
        QVERIFY2(x.identification.endsWith(QLatin1Char('3')), qPrintable(x.identification));
    // The figures of the whole register are left as they were.
    QVERIFY(near(inbreeding.F(all.find(QStringLiteral("A4"))), 0.5));
}

void InbreedingTest::parentageAsTheRegisterHasIt()
{
    AppFixture app;
    // Identifications in any case; a father only in the archive; a father in
    // neither list, named by two clutches, is one bird all the same.
    for (const char* b : {"AVE1", "Ave2", "MAE", "H1", "H2"})
        addBird(QStringLiteral("Passaros"), QString::fromLatin1(b));
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("PAI"));
    addClutch(QStringLiteral("N1"), QStringLiteral("pai"), QStringLiteral("MAE"), {QStringLiteral("ave1")});
    addClutch(QStringLiteral("N2"), QStringLiteral("PAI"), QStringLiteral("mae"), {QStringLiteral("AVE2")});
    addClutch(QStringLiteral("N3"), QStringLiteral("VENDIDO"), QStringLiteral("MAE"), {QStringLiteral("H1")});
    addClutch(QStringLiteral("N4"), QStringLiteral("vendido"), QVariant(), {QStringLiteral("H2")});
    // Eggs without an identification are nobody's parents' children.
    addClutch(QStringLiteral("N5"), QStringLiteral("H1"), QStringLiteral("H2"), {QString(), QStringLiteral("  ")});

    const Kinship::PairFigures sibs = Kinship::pairOf(DbConnection::get(), QStringLiteral("ave1"), QStringLiteral("AVE2"));
    QVERIFY(near(sibs.chicksF, 0.25));
    QCOMPARE(sibs.male, QStringLiteral("AVE1"));
    QCOMPARE(sibs.female, QStringLiteral("Ave2"));
    QCOMPARE(sibs.ancestors.size(), size_t(2));
    QCOMPARE(sibs.ancestors[0].identification, QStringLiteral("MAE"));   // ties by name
    QCOMPARE(sibs.ancestors[1].identification, QStringLiteral("PAI"));
    QVERIFY(sibs.ancestors[1].kept);

    const Kinship::PairFigures half = Kinship::pairOf(DbConnection::get(), QStringLiteral("H1"), QStringLiteral("H2"));
    QVERIFY(near(half.chicksF, 0.125));
    QCOMPARE(half.ancestors.size(), size_t(1));
    QCOMPARE(half.ancestors[0].identification, QStringLiteral("VENDIDO"));
    QVERIFY(!half.ancestors[0].kept);
    // Only birds of the stock or the archive are asked about.
    QCOMPARE(Kinship::inbreedingOf(DbConnection::get(), {QStringLiteral("VENDIDO"), QStringLiteral("pai")}).unknown,
             QStringList{QStringLiteral("VENDIDO")});
    QCOMPARE(everyF().size(), size_t(6));
}

void InbreedingTest::loopsAreBrokenAndNamed()
{
    AppFixture app;
    // A is recorded as its own grandfather's father, and SELF as its own father;
    // D, a chick of a bird of the loop and its half sister, is still figured.
    store(parse({"A=B*M1", "B=C*M2", "C=A*M3", "SELF=SELF*M4", "S1=A*M5", "S2=A*M6", "D=S1*S2"}));
    const auto all = everyF();
    QVERIFY(near(all.at(QStringLiteral("D")), 0.125));
    QVERIFY(near(all.at(QStringLiteral("A")), 0.0));
    QVERIFY(near(fOf(QStringLiteral("D")), 0.125));

    const QStringList problems = Kinship::inbreedingOf(DbConnection::get()).problems;
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.join(QLatin1Char('\n')).contains(QStringLiteral("\"A\", \"B\", \"C\"")), qPrintable(problems.join('\n')));
    QVERIFY(problems.join(QLatin1Char('\n')).contains(QStringLiteral("\"SELF\"")));
    // Read from one bird of the loop upwards, the same loop is found.
    QCOMPARE(Kinship::inbreedingOf(DbConnection::get(), {QStringLiteral("B")}).problems.size(), 1);
    // The loop's links are unknown, the others kept: A's mother is still M1.
    const Parentage p = Parentage::readAll(DbConnection::get());
    const int a = p.find(QStringLiteral("A"));
    QCOMPARE(p.father(a), int(Parentage::Unknown));
    QCOMPARE(p.identification(p.mother(a)), QStringLiteral("M1"));
}

void InbreedingTest::eggLinesInTwoClutches()
{
    AppFixture app;
    store(parse({"P=G*H", "Q=G*H"}));
    addClutch(QStringLiteral("N1"), QStringLiteral("P"), QStringLiteral("Q"), {QStringLiteral("X"), QStringLiteral("Y")});
    // X again in another clutch, in another case; Y twice in its own clutch is no contradiction.
    addClutch(QStringLiteral("N2"), QStringLiteral("G"), QStringLiteral("H"), {QStringLiteral("x")});
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação) VALUES ('N1', 9, 'Y')"));
    for (const char* b : {"X", "Y"})
        addBird(QStringLiteral("Passaros"), QString::fromLatin1(b));

    for (const Kinship::BirdsF& f : {Kinship::inbreedingOf(DbConnection::get()),
                                     Kinship::inbreedingOf(DbConnection::get(), {QStringLiteral("X"), QStringLiteral("Y")})}) {
        QCOMPARE(f.problems.size(), 1);
        QVERIFY2(f.problems.front().contains(QStringLiteral("\"X\"")) && f.problems.front().contains(QStringLiteral("N1, N2")),
                 qPrintable(f.problems.front()));
    }
    QVERIFY(near(fOf(QStringLiteral("Y")), 0.25));
    QVERIFY(near(fOf(QStringLiteral("X")), 0.0));
    QVERIFY(near(Kinship::pairOf(DbConnection::get(), QStringLiteral("X"), QStringLiteral("Y")).chicksF, 0.0));
}

// Read from a bird upwards, the ancestry ends at a bird whose egg lines lie in
// two clutches: what lies above either clutch (here a loop) is none of its
// ancestry, though the whole register still names it.
void InbreedingTest::ancestryEndsAtABirdInTwoClutches()
{
    AppFixture app;
    store(parse({"L1=L2*M1", "L2=L1*M2", "Z=X*MZ"}));
    addClutch(QStringLiteral("N1"), QStringLiteral("L1"), QStringLiteral("M3"), {QStringLiteral("X")});
    addClutch(QStringLiteral("N2"), QStringLiteral("G"), QStringLiteral("H"), {QStringLiteral("x")});

    const QStringList own = Kinship::inbreedingOf(DbConnection::get(), {QStringLiteral("Z")}).problems;
    QCOMPARE(own.size(), 1);
    QVERIFY2(own.front().contains(QStringLiteral("\"X\"")) && own.front().contains(QStringLiteral("N1, N2")),
             qPrintable(own.front()));
    QCOMPARE(Kinship::inbreedingOf(DbConnection::get()).problems.size(), 2);
    QVERIFY(near(fOf(QStringLiteral("Z")), 0.0));
}

// The pedigree certificate reads its parents by the same definition: a link
// the figures treat as unknown is missing there too, even when the loop closes
// above the four generations shown.
void InbreedingTest::pedigreeAgreesWithTheFigures()
{
    AppFixture app;
    store(parse({"A=B*MA", "B=C*MB", "C=D*MC", "D=E*MD", "E=A*ME", "K=A*MK"}));
    ParentLookup lookup(DbConnection::get());
    const Pedigree k = Pedigree::Walk(lookup, QStringLiteral("K"), QString());
    QCOMPARE(k.bird(1).Ave(), QStringLiteral("A"));
    QCOMPARE(k.bird(2).Ave(), QStringLiteral("MK"));
    QCOMPARE(k.bird(3), CAve()); // A's father B: a link of the loop
    QCOMPARE(k.bird(4).Ave(), QStringLiteral("MA"));
    // Case and duplicates as the figures have them.
    addClutch(QStringLiteral("N9"), QStringLiteral("mk"), QStringLiteral("ma"), {QStringLiteral("k2")});
    addBird(QStringLiteral("Passaros"), QStringLiteral("K2"));
    const Pedigree k2 = Pedigree::Walk(lookup, QStringLiteral("K2"), QString());
    QCOMPARE(k2.bird(1).Ave(), QStringLiteral("MK"));
    QCOMPARE(k2.bird(2).Ave(), QStringLiteral("MA"));
}

void InbreedingTest::commandLine()
{
    AppFixture app;
    store(parse({"P=G*H", "Q=G*H", "X=P*Q"}));
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("ARQ"));
    // Also in the stock: listed once.
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("p"));
    // Q is P's mate in the pairs below.
    app.db()->execute(QStringLiteral("UPDATE Passaros SET Sexo = 'F' WHERE Identificação = 'Q'"));
    const QString db = app.databasePath();
    DbConnection::Close();
    QFile::setPermissions(db, QFile::ReadOwner);

    const Run every = admin({QStringLiteral("inbreeding"), db});
    QCOMPARE(every.exitCode, 0);
    QCOMPARE(every.out, QStringLiteral("G\t0.000000\nH\t0.000000\nP\t0.000000\nQ\t0.000000\nX\t0.250000\n"
                                       "ARQ\t0.000000\n"));
    // Nothing to tell about the register (the platform may say its own things).
    QVERIFY2(!every.err.contains(QStringLiteral("ave")) && !every.err.contains(QStringLiteral("Ciclo")),
             qPrintable(every.err));
    const Run some = admin({QStringLiteral("inbreeding"), db, QStringLiteral("x"), QStringLiteral("ARQ")});
    QCOMPARE(some.out, QStringLiteral("X\t0.250000\nARQ\t0.000000\n"));

    const Run pair = admin({QStringLiteral("kinship"), db, QStringLiteral("P"), QStringLiteral("q")});
    QCOMPARE(pair.exitCode, 0);
    QCOMPARE(pair.out, QStringLiteral("0.250000\nG\t0.125000\nH\t0.125000\n"));

    const Run unknown = admin({QStringLiteral("inbreeding"), db, QStringLiteral("X"), QStringLiteral("NINGUEM")});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.out.isEmpty());
    QVERIFY2(unknown.err.contains(QStringLiteral("\"NINGUEM\"")), qPrintable(unknown.err));
    const Run unknownPair = admin({QStringLiteral("kinship"), db, QStringLiteral("NINGUEM"), QStringLiteral("Q")});
    QCOMPARE(unknownPair.exitCode, 2);
    QVERIFY(unknownPair.out.isEmpty());

    for (const QStringList& bad : {QStringList{QStringLiteral("kinship"), db, QStringLiteral("P")},
                                   QStringList{QStringLiteral("inbreeding")}}) {
        const Run r = admin(bad);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("Uso:")));
    }
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
}

// Two birds that cannot be a pair: refused with exit 2, each reason said,
// and no figure printed.
void InbreedingTest::kinshipOfNoPair_data()
{
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("two females") << "Q" << "R" << QStringList{"A ave \"Q\", dada como macho, é uma fêmea."};
    QTest::newRow("two males") << "P" << "X" << QStringList{"A ave \"X\", dada como fêmea, é um macho."};
    QTest::newRow("sexes reversed")
        << "Q" << "P"
        << QStringList{"A ave \"Q\", dada como macho, é uma fêmea.", "A ave \"P\", dada como fêmea, é um macho.",
                       "Indique primeiro o macho e depois a fêmea."};
    QTest::newRow("the same bird") << "P" << "p" << QStringList{"A ave \"P\" não pode ser o macho e a fêmea do casal."};
    QTest::newRow("the same bird, in the archive") << "ARQ" << "ARQ" << QStringList{"A ave \"ARQ\" não pode ser o macho e a fêmea do casal."};
}

void InbreedingTest::kinshipOfNoPair()
{
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QStringList, said);
    AppFixture app;
    store(parse({"P=G*H", "Q=G*H", "R=G*H", "X=P*Q"}));
    app.db()->execute(QStringLiteral("UPDATE Passaros SET Sexo = 'F' WHERE Identificação IN ('Q', 'R')"));
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("ARQ"));
    const Run r = admin({QStringLiteral("kinship"), app.databasePath(), male, female});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    for (const QString& line : said)
        QVERIFY2(r.err.contains(line), qPrintable(r.err));
    // A bird of no recorded sex is taken as asked.
    const Run unsexed = admin({QStringLiteral("kinship"), app.databasePath(), QStringLiteral("P"), QStringLiteral("ARQ")});
    QCOMPARE(unsexed.exitCode, 0);
}

void InbreedingTest::commandLineFaults()
{
    AppFixture app;
    store(parse({"A=B*M1", "B=A*M2", "S1=A*M3", "S2=A*M4"}));
    app.db()->execute(QStringLiteral("UPDATE Passaros SET Sexo = 'F' WHERE Identificação = 'S2'"));
    const QString db = app.databasePath();
    const Run every = admin({QStringLiteral("inbreeding"), db});
    QCOMPARE(every.exitCode, 0);
    QVERIFY2(every.err.contains(QStringLiteral("\"A\", \"B\"")), qPrintable(every.err));
    QVERIFY(every.out.contains(QStringLiteral("S1\t0.000000\n")));
    const Run pair = admin({QStringLiteral("kinship"), db, QStringLiteral("S1"), QStringLiteral("S2")});
    QCOMPARE(pair.exitCode, 0);
    QVERIFY(pair.err.contains(QStringLiteral("Ciclo")));
    QCOMPARE(pair.out, QStringLiteral("0.125000\nA\t0.125000\n"));
}

// Two full sibs kept under one spelling are the parents of a clutch that
// names them under another: the same birds when only letter case differs, in
// any script, for the whole register, one bird's ancestry, the tool's look-ups
// and the stock's unique index alike.
void InbreedingTest::identityInEveryScript_data()
{
    QTest::addColumn<QString>("kept1");
    QTest::addColumn<QString>("kept2");
    QTest::addColumn<QString>("named1");
    QTest::addColumn<QString>("named2");
    QTest::addColumn<bool>("same");

    QTest::newRow("ascii") << "AB1" << "CD2" << "ab1" << "cd2" << true;
    QTest::newRow("accented") << "Ñ1" << "É2" << "ñ1" << "é2" << true;
    QTest::newRow("cedilla, tilde") << "ÇÃO-7" << "ÂÕ" << "ção-7" << "âõ" << true;
    QTest::newRow("greek, final sigma") << "ΟΔΥΣΣΕΑΣ" << "ΑΛΦΑ" << "οδυσσεας" << "αλφα" << true;
    QTest::newRow("cyrillic") << "ЖУК-1" << "ЁЛКА" << "жук-1" << "ёлка" << true;
    QTest::newRow("capital sharp s") << "GROẞ" << "B2" << "groß" << "b2" << true;
    QTest::newRow("kelvin sign") << "\u212A9" << "B2" << "k9" << "b2" << true;
    QTest::newRow("accents count") << "E3" << "A4" << "é3" << "a4" << false;
    QTest::newRow("sharp s is not ss") << "STRASSE" << "B2" << "straße" << "b2" << false;
    QTest::newRow("turkish dotted I") << "İLK" << "B2" << "ilk" << "b2" << false;
    QTest::newRow("turkish dotless i") << "ILK" << "B2" << "ılk" << "b2" << false;
}

void InbreedingTest::identityInEveryScript()
{
    QFETCH(QString, kept1);
    QFETCH(QString, kept2);
    QFETCH(QString, named1);
    QFETCH(QString, named2);
    QFETCH(bool, same);

    AppFixture app;
    auto c = DbConnection::get();
    for (const QString& id : {kept1, kept2, QStringLiteral("X")})
        addBird(QStringLiteral("Passaros"), id);
    addClutch(QStringLiteral("CAN_2024_1"), QStringLiteral("G"), QStringLiteral("H"), {kept1, kept2});
    addClutch(QStringLiteral("CAN_2024_2"), named1, named2, {QStringLiteral("X")});
    const QString expected = QStringLiteral("X\t%1\n").arg(same ? QStringLiteral("0.250000") : QStringLiteral("0.000000"));
    const QString db = app.databasePath();

    const Run one = admin({QStringLiteral("inbreeding"), db, QStringLiteral("x")});
    QCOMPARE(one.out, expected);
    const Run every = admin({QStringLiteral("inbreeding"), db});
    QVERIFY2(every.out.contains(expected), qPrintable(every.out));

    const Run pair = admin({QStringLiteral("kinship"), db, named1, named2});
    if (same) {
        QCOMPARE(pair.exitCode, 0);
        QCOMPARE(pair.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("0.250000"));
        // The birds as the stock writes them.
        QVERIFY2(pair.out.contains(QStringLiteral("G\t0.125000\nH\t0.125000")), qPrintable(pair.out));
    } else {
        QCOMPARE(pair.exitCode, 2);
    }
    const Run kept = admin({QStringLiteral("kinship"), db, kept1, kept2});
    QCOMPARE(kept.exitCode, 0);
    QCOMPARE(kept.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("0.250000"));

    bool refused = false;
    try {
        addBird(QStringLiteral("Passaros"), named1);
    } catch (const db::Error&) {
        refused = true;
    }
    QCOMPARE(refused, same);
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Passaros WHERE Identificação = ?"), {named1}).toInt(), 1);
}

QTEST_GUILESS_MAIN(InbreedingTest)
#include "InbreedingTest.moc"
