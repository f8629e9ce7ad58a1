// The breeding statistics against hand-counted fixtures: which egg lines a
// selection takes, the rates with their zero rules, the state and stage
// shares, and the month-by-month series with its month range.
#include "TestSupport.h"
#include "core/data/DbConnection.h"
#include "statistics/data/BreedingStatistics.h"

#include <QtTest>

using namespace BreedingStatistics;
using TestSupport::AppFixture;

namespace {

// The reference states: 1 Eclodido (Presente), 2 Infértil, 3 Morte no ovo,
// 4 Morte em crescimento, 5 Morte por abandono, 6 Ovo partido (no flag).
void addClutch(const QString& clutch, const QString& male = QStringLiteral("M1"),
               const QString& female = QStringLiteral("F1"), const QString& species = QStringLiteral("Canário"),
               const QString& year = QStringLiteral("2025"))
{
    // The values follow the column list, not the parameters of the function: species and year come
    // before male and female.
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, ?, ?, ?, ?)"),
        {clutch, species, year, male, female});
}

// One egg line to insert. The tests fill it by position, state first and then the three dates in
// the order of the egg's life, so changing the order of the members changes their meaning.
struct Egg {
    // The state's code as text; empty stands for a line without a state.
    QString state;
    // A date left as {} is invalid and is stored as NULL.
    QDate laid, hatched, separated;
};

void addEggs(const QString& clutch, const QList<Egg>& eggs)
{
    auto c = DbConnection::get();
    // Numbering goes on after the lines already there: with two lines stored, the next egg is 3.
    // This holds as long as a clutch's lines are numbered from 1 without gaps.
    const int first = c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin WHERE Ninhada = ?"), {clutch}).toInt();
    for (int i = 0; i < eggs.size(); ++i) {
        const Egg& e = eggs[i];
        // Empty texts and invalid dates become NULL here; an empty text as state would be a
        // different case from having none.
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado, [Data de Postura], [Data de Eclosão], "
                                  "[Data de Separação]) VALUES (?, ?, ?, ?, ?, ?)"),
                   {clutch, first + i + 1, e.state.isEmpty() ? QVariant() : QVariant(e.state),
                    e.laid.isValid() ? QVariant(e.laid) : QVariant(), e.hatched.isValid() ? QVariant(e.hatched) : QVariant(),
                    e.separated.isValid() ? QVariant(e.separated) : QVariant()});
    }
}

// Shorthand for eggs without dates: "1 2 - 99" makes four lines, with the states 1, 2, none and
// 99. The dash keeps a place for an egg without a state, as blanks are skipped.
void addStates(const QString& clutch, const QString& codes)
{
    QList<Egg> eggs;
    for (const QString& code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        eggs.append({code == QLatin1String("-") ? QString() : code, {}, {}, {}});
    addEggs(clutch, eggs);
}

// Matches the species and year that addClutch uses by default. With no male or female given, every
// couple of that season is taken.
BreedingSelection canarios2025(const QString& male = {}, const QString& female = {})
{
    return {QStringLiteral("Canário"), QStringLiteral("2025"), male, female, {}};
}

// Keeps the order of the items, so a comparison also checks the sequence in which the figures are
// returned.
QStringList labels(const QList<Item>& items)
{
    QStringList out;
    for (const Item& i : items)
        out << i.label;
    return out;
}

QList<double> values(const QList<Item>& items)
{
    QList<double> out;
    for (const Item& i : items)
        out << i.value;
    return out;
}

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

void compareValues(const QList<double>& got, const QList<double>& expected)
{
    // Stops the helper when the lengths differ, before the loop can index past the end of the
    // expected list.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        // Rates such as 200 / 3 have no exact binary form and may differ in the last digits by the
        // way they were worked out; a difference up to 1e-9 passes.
        if (qAbs(got[i] - expected[i]) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("value %1: %2, expected %3").arg(i).arg(got[i]).arg(expected[i])));
    }
}

} // namespace

// Makes QList<Egg> usable as a column of test data. The macro has to stand outside any namespace
// and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(Egg)

class BreedingStatisticsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selection_data();
    void selection();
    void emptySelectionHasNoFigures();
    void rates_data();
    void rates();
    void stateAndStageShares();
    void monthRange_data();
    void monthRange();
    void monthlySeries_data();
    void monthlySeries();
    void monthsCountedByMonthOfTheDate();
    void datesReadInEveryStoredForm();
    void percentLabels();
};

// Lines without a state, or with a code no state has, count nowhere; a
// chosen male or female matches exactly, a blank box matches every clutch.
void BreedingStatisticsTest::selection_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<int>("total");
    // C1 gives 2 of its 4 lines, C2 gives 2, C3 and C4 one each: 6.
    QTest::newRow("species and year, every couple") << "Canário" << "2025" << "" << "" << 6;
    // Boxes holding just spaces count as blank and must not be compared with the names.
    QTest::newRow("blank boxes of spaces") << "Canário" << "2025" << "  " << " " << 6;
    // Only C1 fits, with 2 eggs. Were the underscore a wildcard, AB1 would match too and the total
    // would be 5.
    QTest::newRow("male with an underscore") << "Canário" << "2025" << "A_1" << "" << 2;
    // C2 with 2 eggs and C3 with 1.
    QTest::newRow("male without") << "Canário" << "2025" << "AB1" << "" << 3;
    QTest::newRow("a percent sign is no wildcard") << "Canário" << "2025" << "%" << "" << 0;
    // The accented species and the male are both written in another case than some stored value,
    // and still give the 2 eggs of C1.
    QTest::newRow("case aside") << "canário" << "2025" << "a_1" << "" << 2;
    QTest::newRow("couple") << "Canário" << "2025" << "AB1" << "F2" << 1;
    // C1 and C2, two counted eggs each. C6 has the same female but is of another species.
    QTest::newRow("female only") << "Canário" << "2025" << "" << "F1" << 4;
    QTest::newRow("another year") << "Canário" << "2024" << "" << "" << 1;
    QTest::newRow("another species") << "Mandarim" << "2025" << "" << "" << 1;
    // The 6 eggs of 2025 and the one of C5, from 2024: a blank year does not limit.
    QTest::newRow("year not given") << "Canário" << "" << "" << "" << 7;
    QTest::newRow("no such species") << "Caturra" << "2025" << "" << "" << 0;
}

void BreedingStatisticsTest::selection()
{
    QFETCH(QString, species);
    QFETCH(QString, year);
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(int, total);
    AppFixture app;
    addClutch("C1", "A_1", "F1");
    addStates("C1", "1 2 - 99"); // no state, unknown state: not counted
    addClutch("C2", "AB1", "F1");
    addStates("C2", "1 1");
    addClutch("C3", "AB1", "F2");
    addStates("C3", "3");
    addClutch("C4", "B1", "F3");
    addStates("C4", "6");
    addClutch("C5", "A_1", "F3", "Canário", "2024");
    addStates("C5", "1");
    addClutch("C6", "A_1", "F1", "Mandarim", "2025");
    addStates("C6", "2");
    const Figures f = compute(app.db(), {species, year, male, female, {}});
    QCOMPARE(f.EggTotal, total);
    // The stages come as a full set of five as soon as one egg counts, and not at all without
    // eggs.
    QCOMPARE(f.stages.size(), total ? 5 : 0);
}

void BreedingStatisticsTest::emptySelectionHasNoFigures()
{
    AppFixture app;
    addClutch("C1");
    // The clutch exists and has two lines, but neither has a known state, so the total is 0. The
    // figures must then be empty lists and not rates divided by zero.
    addStates("C1", "- 99");
    const Figures f = compute(app.db(), canarios2025());
    QCOMPARE(f.EggTotal, 0);
    QVERIFY(f.rates.isEmpty());
    QVERIFY(f.states.isEmpty());
    QVERIFY(f.months.isEmpty());
}

// The three rates form a chain: fertile eggs among all, those not dead inside among the fertile,
// and survivors among the hatched. The rows cover the cases where one link has nothing to divide
// by.
void BreedingStatisticsTest::rates_data()
{
    QTest::addColumn<QString>("states");
    QTest::addColumn<double>("fertilidade");
    QTest::addColumn<double>("natalidade");
    QTest::addColumn<double>("crescimento");
    // No fertile egg is left, so the two later rates have no base and are 0.
    QTest::newRow("all infertile") << "2 2 2" << 0.0 << 0.0 << 0.0;
    // 3 of 4 fertile, 2 of those 3 not dead inside. With births and no growth deaths the last rate
    // is 100.
    QTest::newRow("no growth deaths, births") << "1 1 2 3" << 75.0 << 200.0 / 3 << 100.0;
    // 2 of 3 fertile and both died inside. No growth deaths either, yet the last rate is 0 because
    // nothing was born.
    QTest::newRow("no growth deaths, every fertile egg died inside") << "3 3 2" << 200.0 / 3 << 0.0 << 0.0;
    // 4 of 5 fertile; 3 of the 4 got out of the egg, the later growth death among them; 2 of those
    // 3 survived.
    QTest::newRow("every kind") << "1 1 4 3 2" << 80.0 << 75.0 << 200.0 / 3;
    // The two neglected eggs count as fertile, 3 of 4, and lower neither of the other rates.
    QTest::newRow("neglect plays no part") << "1 5 5 2" << 75.0 << 100.0 << 100.0;
    // The broken egg carries no flag, so it counts as fertile and as no loss at any stage.
    QTest::newRow("state without flags") << "6 1" << 100.0 << 100.0 << 100.0;
    // Growth deaths while no egg hatched: flags set inconsistently, no rate.
    QTest::newRow("growth deaths without hatchings") << "7" << 100.0 << 0.0 << 0.0;
}

void BreedingStatisticsTest::rates()
{
    QFETCH(QString, states);
    AppFixture app;
    DbConnection::get()->execute(QStringLiteral(
        "INSERT INTO Ovo_Estado (CodEstado, Estado, [Morte Embrionária], [Morte Crescimento]) VALUES ('7', 'Dois', 1, 1)"));
    addClutch("C1");
    addStates("C1", states);
    const Figures f = compute(app.db(), canarios2025());
    QCOMPARE(labels(f.rates), (QStringList{QStringLiteral("Fertilidade "), QStringLiteral("Natalidade "), QStringLiteral("Crescimento ")}));
    QFETCH(double, fertilidade);
    QFETCH(double, natalidade);
    QFETCH(double, crescimento);
    compareValues(values(f.rates), {fertilidade, natalidade, crescimento});
}

// Hand count: 8 eggs, 5 hatched, 2 infertile, 1 broken (a state without flags).
void BreedingStatisticsTest::stateAndStageShares()
{
    AppFixture app;
    addClutch("C1");
    addStates("C1", "1 1 1 2 6");
    addClutch("C2", "M2", "F2");
    addStates("C2", "1 1 2");
    const Figures f = compute(app.db(), canarios2025());
    QCOMPARE(f.EggTotal, 8);
    // Name order; the states without eggs get no slice.
    QCOMPARE(labels(f.states), (QStringList{"Eclodido 62.50%", "Infértil 25.00%", "Ovo partido 12.50%"}));
    // 5, 2 and 1 of 8 are shares a double holds exactly, so no tolerance is needed here.
    QCOMPARE(values(f.states), (QList<double>{62.5, 25.0, 12.5}));
    // Unlike the states, stages without eggs stay in the list, in a fixed order. Natalidade and
    // Crescimento are the shares lost at those stages here, not the rates of the same names: five
    // eggs hatched and Natalidade is 0.
    QCOMPARE(labels(f.stages), (QStringList{"Infertilidade 25.00%", "Natalidade 0.00%", "Crescimento 0.00%",
                                            "Negligência 0.00%", "Sucesso 62.50%"}));
    // The broken egg is in no stage: the five add up to less than 100.
    QCOMPARE(values(f.stages), (QList<double>{25.0, 0, 0, 0, 62.5}));
}

void BreedingStatisticsTest::monthRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("months");
    QTest::newRow("March to June") << 3 << 6 << QList<int>{3, 4, 5, 6};
    QTest::newRow("one month") << 5 << 5 << QList<int>{5};
    // A last month of 0 means none is known, and the range is then the first month alone.
    QTest::newRow("no last month") << 5 << 0 << QList<int>{5};
    QTest::newRow("nothing") << 0 << 0 << QList<int>{};
    // A last month smaller than the first runs through December into the next year: 11, 12, 1, 2.
    QTest::newRow("over the new year") << 11 << 2 << QList<int>{11, 12, 1, 2};
    QTest::newRow("December to January") << 12 << 1 << QList<int>{12, 1};
    QTest::newRow("whole year") << 1 << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void BreedingStatisticsTest::monthRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, months);
    // The namespace is needed: inside the class the plain name means the test's own monthRange.
    QCOMPARE(BreedingStatistics::monthRange(first, last), months);
}

// Each row: month, Adultos, Nascimentos, Ovos Férteis, Ovos Postos, Fertilidade.
using Rows = QList<QList<double>>;

// Eggs laid, fertile eggs and births all go to the month of laying; adults go to the month of
// separation. So a hatching in April of an egg laid in March raises Nascimentos in March.
void BreedingStatisticsTest::monthlySeries_data()
{
    QTest::addColumn<QList<Egg>>("eggs");
    QTest::addColumn<int>("firstMonth");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<Rows>("rows");
    // Laid in March and April, last hatching in May, last separation in June.
    QTest::newRow("March to June")
        << QList<Egg>{{"1", d(2025, 3, 20), d(2025, 4, 2), d(2025, 5, 10)},
                      {"1", d(2025, 3, 21), d(2025, 4, 3), d(2025, 6, 2)},
                      {"2", d(2025, 3, 22), {}, {}},
                      {"3", d(2025, 4, 28), {}, {}},
                      {"4", d(2025, 4, 29), d(2025, 5, 12), {}}}
        << 3 << 6 << false
        << Rows{{3, 0, 2, 2, 3, 66.67}, {4, 0, 1, 2, 2, 100}, {5, 1, 0, 0, 0, 0}, {6, 1, 0, 0, 0, 0}};
    // The broken egg counts as fertile and under Nascimentos though it has no hatching date. With
    // no hatching or separation the range stays at April, so the egg laid in May has no row.
    QTest::newRow("laid, never hatched nor separated: one month as bars")
        << QList<Egg>{{"2", d(2025, 4, 1), {}, {}}, {"6", d(2025, 4, 2), {}, {}}, {"2", d(2025, 5, 2), {}, {}}}
        << 4 << 4 << true << Rows{{4, 0, 1, 1, 2, 50}};
    // March keeps its row with two eggs and a rate of 0; the hatching in April carries the range
    // on to the next month.
    QTest::newRow("a month with eggs, none fertile")
        << QList<Egg>{{"2", d(2025, 3, 1), {}, {}}, {"2", d(2025, 3, 2), {}, {}}, {"1", d(2025, 4, 1), d(2025, 4, 14), {}}}
        << 3 << 4 << false << Rows{{3, 0, 0, 0, 2, 0}, {4, 0, 1, 1, 1, 100}};
    // The last month comes from the latest date, February 2026, and not from the highest month
    // number, which would be 12. December has one fertile egg of two, so 50.
    QTest::newRow("a season over the new year")
        << QList<Egg>{{"1", d(2025, 11, 20), d(2025, 12, 3), d(2026, 1, 5)},
                      {"1", d(2025, 12, 1), d(2025, 12, 14), d(2026, 2, 10)},
                      {"2", d(2025, 12, 2), {}, {}}}
        << 11 << 2 << false
        << Rows{{11, 0, 1, 1, 1, 100}, {12, 0, 1, 1, 2, 50}, {1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}};
    // The latest hatching is later than the latest separation.
    QTest::newRow("last month from the hatchings")
        << QList<Egg>{{"1", d(2025, 2, 1), d(2025, 2, 14), d(2025, 3, 15)}, {"4", d(2025, 3, 20), d(2025, 4, 3), {}}}
        << 2 << 4 << false << Rows{{2, 0, 1, 1, 1, 100}, {3, 1, 1, 1, 1, 100}, {4, 0, 0, 0, 0, 0}};
    // Left open by the rules: no laying dates at all. The series starts at the
    // earliest hatching or separation so that the adults still show.
    QTest::newRow("no laying dates")
        << QList<Egg>{{"1", {}, d(2025, 5, 1), d(2025, 6, 1)}, {"1", {}, d(2025, 5, 2), d(2025, 7, 1)}}
        << 0 << 7 << false << Rows{{5, 0, 0, 0, 0, 0}, {6, 1, 0, 0, 0, 0}, {7, 1, 0, 0, 0, 0}};
    // The egg has a state and still counts in the total, but no month can be given to it, so the
    // series is empty.
    QTest::newRow("no dates at all") << QList<Egg>{{"1", {}, {}, {}}} << 0 << 0 << false << Rows{};
}

void BreedingStatisticsTest::monthlySeries()
{
    QFETCH(QList<Egg>, eggs);
    AppFixture app;
    addClutch("C1");
    addEggs("C1", eggs);
    const Figures f = compute(app.db(), canarios2025());
    // QTEST compares with the value of the named column in the current data row.
    QTEST(f.FirstMonth, "firstMonth");
    QTEST(f.LastMonth, "lastMonth");
    QTEST(f.monthsAsBars, "bars");
    Rows got;
    QStringList names, expectedNames;
    for (const MonthRow& r : f.months) {
        // The order of the fields has to match the columns described at Rows, as the lists are
        // compared by position.
        got.append({double(r.month), r.Adultos, r.Nascimentos, r.OvosFerteis, r.OvosPostos, r.Fertilidade});
        names << r.label;
    }
    QFETCH(Rows, rows);
    QCOMPARE(got, rows);
    // The labels are the short month names of Portugal, whatever the language of the system. Year
    // 2000 and day 1 merely make a valid date to format.
    for (const auto& r : rows)
        expectedNames << QLocale(QLocale::Portuguese, QLocale::Portugal).toString(QDate(2000, int(r[0]), 1), "MMM");
    QCOMPARE(names, expectedNames);
}

// The year of a date plays no part: the clutch's year limits the lines.
void BreedingStatisticsTest::monthsCountedByMonthOfTheDate()
{
    AppFixture app;
    addClutch("C1");
    // March 2025 and March 2026 fall together in one row with two eggs, as both belong to the
    // clutch of 2025.
    addEggs("C1", {{"2", d(2025, 3, 30), {}, {}}, {"2", d(2026, 3, 2), {}, {}}});
    const Figures f = compute(app.db(), canarios2025());
    QCOMPARE(f.months.size(), 1);
    QCOMPARE(f.months[0].OvosPostos, 2.0);
}

// Lines written by other programs keep dates as "yyyy/MM/dd" or with a time;
// each counts in its month, and a text that is no date counts in no month.
void BreedingStatisticsTest::datesReadInEveryStoredForm()
{
    AppFixture app;
    addClutch("C1");
    int egg = 0;
    // The last separation closes the series in June.
    for (const auto& [laid, separated] : {std::pair{"2025/03/05", ""}, {"2025-03-20", ""},
                                          {"2025-06-10 08:30:00", "2025/06/28"}, {"ontem", ""}})
        app.db()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado, [Data de Postura], "
                                         "[Data de Separação]) VALUES ('C1', ?, '2', ?, NULLIF(?, ''))"),
                          {++egg, QString::fromLatin1(laid), QString::fromLatin1(separated)});
    const Figures f = compute(app.db(), canarios2025());
    QCOMPARE(f.EggTotal, 4);
    QCOMPARE(f.FirstMonth, 3);
    QCOMPARE(f.LastMonth, 6);
    QMap<int, double> laidIn;
    for (const auto& m : f.months)
        laidIn[m.month] = m.OvosPostos;
    QCOMPARE(laidIn.value(3), 2.0);
    QCOMPARE(laidIn.value(6), 1.0);
    double counted = 0;
    for (double n : laidIn)
        counted += n;
    QCOMPARE(counted, 3.0);
}

void BreedingStatisticsTest::percentLabels()
{
    // The caller's text brings its own trailing space; the number gets two decimals and a point,
    // not the Portuguese comma.
    QCOMPARE(percentLabel("Eclodido ", 62.5), QStringLiteral("Eclodido 62.50%"));
    QCOMPARE(percentLabel("Sucesso ", 100), QStringLiteral("Sucesso 100.00%"));
    QCOMPARE(percentLabel("Natalidade ", 100.0 / 3), QStringLiteral("Natalidade 33.33%"));
    QCOMPARE(percentLabel("Negligência ", 0), QStringLiteral("Negligência 0.00%"));
}

// The figures need no window, so this main creates just a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(BreedingStatisticsTest)
#include "BreedingStatisticsTest.moc"
