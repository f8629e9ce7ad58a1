// The breeding register's logic without its window: clutch numbers, expected
// hatching dates, the selection's queries, the copy of a chick into the stock
// and the deletion of a clutch with its eggs.
#include "breeding/data/ChickCopy.h"
#include "breeding/data/ClutchNumbering.h"
#include "breeding/data/ClutchRemoval.h"
#include "breeding/data/HatchDate.h"
#include "breeding/data/RegisterQueries.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include <QtTest>

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

// Adds one clutch. A blank year goes in as NULL, not as empty text. A blank date becomes 1 March
// of the year, so "2024" gives "2024-03-01"; with the year blank too, only "-03-01" is left, a
// date without a year. Rows go through DbConnection::get(), while the tests also read through
// app.db(), so both must reach the same database.
void addClutch(const QString& number, const QString& species, const QString& year, const QString& male,
               const QString& female, const QString& date = {})
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea, Data) VALUES (?, ?, ?, ?, ?, ?)"),
        {number, species, year.isEmpty() ? QVariant() : QVariant(year), male, female,
         date.isEmpty() ? year + QStringLiteral("-03-01") : date});
}

// Adds one egg line. The defaults describe an egg not yet copied: no identification, sex or
// hatching date, and Loc "C". The copy tests later read Loc and sex together to see what a copy
// changed.
void addEgg(const QString& clutch, int egg, const QVariant& id = {}, const QVariant& sex = {},
            const QVariant& hatched = {}, const QString& loc = QStringLiteral("C"))
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, Sexo, "
                                                "[Data de Eclosão], Estado, Loc) VALUES (?, ?, ?, ?, ?, '1', ?)"),
                                 {clutch, egg, id, sex, hatched, loc});
}

// Runs a register query with its own bound parameters. The tests compare the result with years,
// birds or clutch numbers in order, so both the column and the sorting of a query matter here.
QStringList rowsOf(const RegisterQuery& q)
{
    return dbColumn(q.sql, q.params);
}

// Returns the next number as text, or the status code in angle brackets, so that one comparison
// covers success and refusal. "<1>" stands for a species without a usable prefix and "<2>" for a
// used-up sequence; reordering the Status enum would change these expected texts.
QString next(const QString& species, int year)
{
    const auto n = ClutchNumbering::NextClutchNumber(DbConnection::get(), species, year);
    return n.status == ClutchNumbering::Next::Status::Ok ? n.number : QStringLiteral("<%1>").arg(int(n.status));
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once for each row of
// the slot with the same name plus "_data". Tests that need the database build their own
// AppFixture as a local, so rows set up by one are not meant for the next.
class BreedingDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbering_data();
    void numbering();
    void numberingWithoutPrefix();
    void numberingPastTheLastSequence();
    void numberingSkipsANumberAnotherSpeciesHolds();
    void hatchDates_data();
    void hatchDates();
    void hatchDateMessages_data();
    void hatchDateMessages();
    void roundingHalvesToEven();
    void selectionQueries();
    void copyToStock();
    void copyIsUndoneWhole_data();
    void copyIsUndoneWhole();
    void copyJoinsTheCallersUnitOfWork();
    void clutchRemovalTakesItsEggs();
};

// The existing clutches are given in full, so a row can mix prefixes and malformed numbers. The
// rule the rows pin down: take the highest four-digit sequence of the species and year, add one,
// and pad to four digits under the current prefix.
void BreedingDataTest::numbering_data()
{
    QTest::addColumn<QStringList>("existing"); // clutches of Canário in 2026
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of the year") << QStringList{} << "CAN_2026_0001";
    QTest::newRow("after 9") << QStringList{"CAN_2026_0008", "CAN_2026_0009"} << "CAN_2026_0010";
    QTest::newRow("after 99") << QStringList{"CAN_2026_0099"} << "CAN_2026_0100";
    QTest::newRow("after 999") << QStringList{"CAN_2026_0999"} << "CAN_2026_1000";
    // The text maximum would be CAN_…_0005 for ever; the sequence goes on.
    QTest::newRow("prefix changed mid-year") << QStringList{"AAA_2026_0001", "CAN_2026_0005", "AAA_2026_0006"}
                                             << "CAN_2026_0007";
    // With 1 and 3 present the answer is 4: the highest sequence counts, not the first free one.
    QTest::newRow("a gap is not refilled") << QStringList{"CAN_2026_0001", "CAN_2026_0003"} << "CAN_2026_0004";
    QTest::newRow("numbers not of this form are ignored") << QStringList{"antiga", "CAN_2026_0002"} << "CAN_2026_0003";
    // Were 99999 read as a sequence, nothing could follow it in four digits. It is passed over, so
    // 0002 leads to 0003.
    QTest::newRow("five digits are no sequence") << QStringList{"CAN_2026_99999", "CAN_2026_0002"} << "CAN_2026_0003";
}

// The rows name only Canário's clutches; its prefix CAN is not set here, so it has to come from
// the fixture's species table.
void BreedingDataTest::numbering()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    AppFixture app;
    for (const QString& n : existing)
        addClutch(n, QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"), QStringLiteral("F1"));
    // Other species and other years do not count.
    addClutch(QStringLiteral("CAN_2025_0044"), QStringLiteral("Canário"), QStringLiteral("2025"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    // If the species were not filtered, this 0050 would make the next number 0051; in the same way
    // the 2025 clutch above would lead to 0045.
    addClutch(QStringLiteral("PER_2026_0050"), QStringLiteral("Periquito-comum"), QStringLiteral("2026"),
              QStringLiteral("M2"), QStringLiteral("F2"));
    QCOMPARE(next(QStringLiteral("Canário"), 2026), expected);
}

// A null prefix, a prefix of spaces and an unknown species all give the same status, so no number
// is ever built with an empty first part.
void BreedingDataTest::numberingWithoutPrefix()
{
    AppFixture app;
    for (const QVariant& prefix : {QVariant(), QVariant(QStringLiteral("   "))}) {
        app.db()->execute(QStringLiteral("UPDATE Especies SET Prefixo = ? WHERE Nome = 'Caturra'"), {prefix});
        QCOMPARE(next(QStringLiteral("Caturra"), 2026), QStringLiteral("<1>"));
    }
    QCOMPARE(next(QStringLiteral("Pombo"), 2026), QStringLiteral("<1>")); // no such species
    // Spaces around a prefix are trimmed before use: " CT " gives CT_2026_0001.
    app.db()->execute(QStringLiteral("UPDATE Especies SET Prefixo = ' CT ' WHERE Nome = 'Caturra'"));
    QCOMPARE(next(QStringLiteral("Caturra"), 2026), QStringLiteral("CT_2026_0001"));
}

// 9999 is the last number that fits four digits. It is still handed out after 9998, and only once
// it is taken does the numbering refuse, rather than widen to five digits or start over.
void BreedingDataTest::numberingPastTheLastSequence()
{
    AppFixture app;
    addClutch(QStringLiteral("CAN_2026_9998"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    QCOMPARE(next(QStringLiteral("Canário"), 2026), QStringLiteral("CAN_2026_9999"));
    addClutch(QStringLiteral("CAN_2026_9999"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    QCOMPARE(next(QStringLiteral("Canário"), 2026), QStringLiteral("<2>"));
}

// A clutch number must be unique across species, since copying and removal find a clutch by its
// number alone. Mandarim has no clutches, so its own sequence would start at 0001, but Canário
// holds CAN_2026_0001 under the shared prefix and the numbering moves on to 0002.
void BreedingDataTest::numberingSkipsANumberAnotherSpeciesHolds()
{
    AppFixture app;
    app.db()->execute(QStringLiteral("UPDATE Especies SET Prefixo = 'CAN' WHERE Nome = 'Mandarim'"));
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    QCOMPARE(next(QStringLiteral("Mandarim"), 2026), QStringLiteral("CAN_2026_0002"));
}

// The expected date is the laying date plus the period, plus the interval for each egg still to
// come before the start egg. With {3, 13, 1}, egg 1 laid on 1 April waits 2 more days: 1 + 13 + 2
// = 16 April. From the start egg on, the wait is zero: egg 4 laid on 4 April gives 17 April.
void BreedingDataTest::hatchDates_data()
{
    QTest::addColumn<QVariantList>("species"); // start egg, period, interval
    QTest::addColumn<int>("egg");
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QString>("expected");
    const QVariantList canary{3, 13, 1};
    // Eggs laid one a day: the first three hatch together, the fourth a day later.
    QTest::newRow("egg 1 of start 3") << canary << 1 << "2026/04/01" << "2026/04/16";
    QTest::newRow("egg 2 of start 3") << canary << 2 << "2026/04/02" << "2026/04/16";
    QTest::newRow("egg 3 of start 3") << canary << 3 << "2026/04/03" << "2026/04/16";
    QTest::newRow("egg 4 of start 3") << canary << 4 << "2026/04/04" << "2026/04/17";
    QTest::newRow("egg 12 of start 3") << canary << 12 << "2026/04/12" << "2026/04/25";
    QTest::newRow("start egg 1") << QVariantList{1, 13, 1} << 1 << "2026/04/01" << "2026/04/14";
    // Two eggs are missing before the start egg, two days apart: 1 + 18 + 2 × 2 = 23 April.
    QTest::newRow("interval 2") << QVariantList{3, 18, 2} << 1 << "2026/04/01" << "2026/04/23";
    QTest::newRow("across a year") << canary << 4 << "2026/12/25" << "2027/01/07";
    // Dashes are accepted on input, but the result is written with slashes.
    QTest::newRow("typed with dashes") << canary << 4 << "2026-04-04" << "2026/04/17";
    // Parameters may arrive as text with spaces around them and must count as the same numbers.
    QTest::newRow("parameters as text") << QVariantList{"3", " 13 ", "1"} << 1 << "2026/04/01" << "2026/04/16";
    // Half days go to the even neighbour: 2.5 -> 2, 1.5 -> 2.
    QTest::newRow("half a day, down to even") << QVariantList{2, 10, 2.5} << 1 << "2026/04/01" << "2026/04/13";
    QTest::newRow("half a day, up to even") << QVariantList{2, 10, 1.5} << 1 << "2026/04/01" << "2026/04/13";
}

// Needs no fixture: the calculation works on the values passed in. The Incubation members are
// filled by position as start egg, period, interval, so each data row must hold three entries in
// that order.
void BreedingDataTest::hatchDates()
{
    QFETCH(QVariantList, species);
    QFETCH(int, egg);
    QFETCH(QString, laid);
    QFETCH(QString, expected);
    const auto r = HatchDate::expected(laid, egg, HatchDate::Incubation{species[0], species[1], species[2]});
    QCOMPARE(int(r.status), int(HatchDate::Status::Ok));
    QCOMPARE(r.date, expected);
}

// Each row leads to one message, and where several values are missing the row also fixes which
// check comes first.
void BreedingDataTest::hatchDateMessages_data()
{
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QVariantList>("species");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a date") << "ontem" << QVariantList{3, 13, 1} << "Formato da Data Errado!";
    // A day that does not exist is refused, not carried over into March.
    QTest::newRow("no such day") << "2026/02/30" << QVariantList{3, 13, 1} << "Formato da Data Errado!";
    QTest::newRow("blank") << " " << QVariantList{3, 13, 1} << "Formato da Data Errado!";
    QTest::newRow("no start egg") << "2026/04/01" << QVariantList{QVariant(), 13, 1}
                                  << "Tem que definir o qual o ovo de ínicio de choco na TABELA DE ESPÉCIES.";
    // Period and interval are both missing, and the period is the one reported, so it is checked
    // before the interval.
    QTest::newRow("no period") << "2026/04/01" << QVariantList{3, QVariant(), QVariant()}
                               << "Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.";
    // A period of spaces only counts as not defined, not as zero days.
    QTest::newRow("blank period") << "2026/04/01" << QVariantList{3, "  ", 1}
                                  << "Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.";
    QTest::newRow("no interval") << "2026/04/01" << QVariantList{3, 13, QVariant()}
                                 << "Tem que definir o qual o intervalo (em dias) entre a postura de ovos na TABELA DE ESPÉCIES.";
    // The date is checked before the species.
    QTest::newRow("bad date, no period") << "x" << QVariantList{3, QVariant(), 1} << "Formato da Data Errado!";
}

void BreedingDataTest::hatchDateMessages()
{
    QFETCH(QString, laid);
    QFETCH(QVariantList, species);
    QFETCH(QString, message);
    const auto r = HatchDate::expected(laid, 1, HatchDate::Incubation{species[0], species[1], species[2]});
    QVERIFY(r.status != HatchDate::Status::Ok);
    // A refused calculation must leave the date empty, so that a caller cannot pick up a
    // half-computed one.
    QVERIFY(r.date.isEmpty());
    QCOMPARE(HatchDate::message(r.status), message);
}

// Only exact halves go to the even neighbour: 2.5 gives 2, while 2.51 is past the half and gives
// 3. The negative half also ends at 0.
void BreedingDataTest::roundingHalvesToEven()
{
    QCOMPARE(HatchDate::roundHalfEven(0.5), 0LL);
    QCOMPARE(HatchDate::roundHalfEven(1.5), 2LL);
    QCOMPARE(HatchDate::roundHalfEven(2.5), 2LL);
    QCOMPARE(HatchDate::roundHalfEven(2.51), 3LL);
    QCOMPARE(HatchDate::roundHalfEven(-0.5), 0LL);
    QCOMPARE(HatchDate::roundHalfEven(7.0), 7LL);
}

// Builds one set of birds and clutches, then changes the selection step by step; each check
// depends on the values left in it by the earlier ones. M9, F9 and F8 appear only in clutches and
// M1 to F2 only in the stock, so a result shows which table it was read from.
void BreedingDataTest::selectionQueries()
{
    AppFixture app;
    const QString can = QStringLiteral("Canário");
    const char* birds[][2] = {{"M1", "M"}, {"M2", "M"}, {"F1", "F"}, {"F2", "F"}};
    for (const auto& b : birds)
        app.db()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Estado) VALUES (?, ?, ?, 'N')"),
                          {can, QString::fromLatin1(b[0]), QString::fromLatin1(b[1])});
    addClutch(QStringLiteral("CAN_2024_0001"), can, QStringLiteral("2024"), QStringLiteral("M9"), QStringLiteral("F9"));
    addClutch(QStringLiteral("CAN_2024_0002"), can, QStringLiteral("2024"), QStringLiteral("M9"), QStringLiteral("F9"));
    addClutch(QStringLiteral("CAN_2025_0001"), can, QStringLiteral("2025"), QStringLiteral("M9"), QStringLiteral("F8"));
    // A clutch number whose "_" a pattern would take as any character.
    addClutch(QStringLiteral("CANX2024X0001"), can, QStringLiteral("2024"), QStringLiteral("M9"), QStringLiteral("F9"));
    // The year is NULL and the date has no year in it, so this clutch tests how each query treats
    // a missing year.
    addClutch(QStringLiteral("sem ano"), can, QString(), QStringLiteral("M9"), QStringLiteral("F9"));
    addEgg(QStringLiteral("CAN_2024_0001"), 1);
    addEgg(QStringLiteral("CAN_2024_0001"), 2);
    addEgg(QStringLiteral("CAN_2024_0002"), 1);
    addEgg(QStringLiteral("CAN_2025_0001"), 1);

    // 2024 is listed once although three clutches have it, and the clutch without a year adds no
    // entry.
    QCOMPARE(rowsOf(RegisterQueries::clutchYears(can)), (QStringList{"2024", "2025"}));
    QCOMPARE(rowsOf(RegisterQueries::clutchYear(can, QStringLiteral("2026"))), QStringList{});
    // Only species and year are set; the other boxes start blank. The year equals the current year
    // passed to couple(), which then offers the stock's birds of the wanted sex, although no
    // clutch of 2026 exists.
    BreedingSelection s{can, QStringLiteral("2026"), {}, {}, {}};
    QCOMPARE(rowsOf(RegisterQueries::couple(QStringLiteral("M"), s, QStringLiteral("2026"))), (QStringList{"M1", "M2"}));
    QCOMPARE(rowsOf(RegisterQueries::couple(QStringLiteral("F"), s, QStringLiteral("2026"))), (QStringList{"F1", "F2"}));
    s.year = QStringLiteral("2024"); // by the year of the clutch date, each bird once
    QCOMPARE(rowsOf(RegisterQueries::couple(QStringLiteral("M"), s, QStringLiteral("2026"))), QStringList{"M9"});
    QCOMPARE(rowsOf(RegisterQueries::couple(QStringLiteral("F"), s, QStringLiteral("2026"))), QStringList{"F9"});
    s.year.clear(); // a blank year is not the current one, and no clutch date has it
    QCOMPARE(rowsOf(RegisterQueries::couple(QStringLiteral("F"), s, QStringLiteral("2026"))), QStringList{});
    // A blank box matches what "%" matches: any value, but not an empty (null) one.
    QCOMPARE(rowsOf(RegisterQueries::clutches(s)), (QStringList{"CANX2024X0001", "CAN_2024_0001", "CAN_2024_0002",
                                                                  "CAN_2025_0001"}));
    // F9 leaves out CAN_2025_0001, whose female is F8.
    s.female = QStringLiteral("F9");
    s.year = QStringLiteral("2024");
    QCOMPARE(rowsOf(RegisterQueries::clutches(s)), (QStringList{"CANX2024X0001", "CAN_2024_0001", "CAN_2024_0002"}));
    // The header ignores the year; the egg lines do not.
    QCOMPARE(rowsOf(RegisterQueries::headers(s)).size(), 4);
    // One entry per egg, so CAN_2024_0001 appears twice. CANX2024X0001 matches the selection but
    // has no eggs and adds nothing.
    QCOMPARE(rowsOf(RegisterQueries::eggLines(s)), (QStringList{"CAN_2024_0001", "CAN_2024_0001", "CAN_2024_0002"}));
    // As a pattern this number would also match CANX2024X0001, its "_" standing for the "X". The
    // single header below shows that it is compared literally.
    s.clutch = QStringLiteral("CAN_2024_0001");
    QCOMPARE(rowsOf(RegisterQueries::headers(s)), QStringList{"CAN_2024_0001"});
    QCOMPARE(rowsOf(RegisterQueries::eggLines(s)).size(), 2);
}

// Egg 1 has a hatching date but no sex, egg 2 a sex but no date, so the two copies cover both
// gaps. The Mandarin clutch also has an egg 1, which means that a line is identified by clutch and
// egg together.
void BreedingDataTest::copyToStock()
{
    AppFixture app;
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    addClutch(QStringLiteral("MAN_2026_0001"), QStringLiteral("Mandarim"), QStringLiteral("2026"), QStringLiteral("M2"),
              QStringLiteral("F2"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("C-1"), QVariant(), QDate(2026, 4, 16));
    addEgg(QStringLiteral("CAN_2026_0001"), 2, QStringLiteral("C-2"), QStringLiteral("F"));
    addEgg(QStringLiteral("MAN_2026_0001"), 1); // another clutch's line without a sex
    // addEgg has no parameter for the ring, so it is set afterwards. The clutch is part of the
    // condition because the other clutch has an egg 1 as well.
    app.db()->execute(QStringLiteral("UPDATE Criações_Lin SET Anilha = 'A77' WHERE Ovo = 1 AND Ninhada = 'CAN_2026_0001'"));

    QVERIFY(ChickCopy::hasCriaBreed(app.db(), QStringLiteral("Canário")));
    QVERIFY(!ChickCopy::hasCriaBreed(app.db(), QStringLiteral("Pombo")));
    QCOMPARE(ChickCopy::clutchSpecies(app.db(), QStringLiteral("CAN_2026_0001")), QStringLiteral("Canário"));

    ChickCopy::copy(app.db(), QStringLiteral("CAN_2026_0001"), 1);
    const auto bird = app.db()->rows(QStringLiteral(
        "SELECT Espécie, Raça, Anilha, Sexo, Nascimento, Aquisição, [Método de Aquisição], Ninhada, Estado "
        "FROM Passaros WHERE Identificação = 'C-1'"));
    QCOMPARE(bird.size(), size_t(1));
    // The hatching date fills both birth and acquisition. The bird's sex stays null, although the
    // egg line itself is marked "D" by the same copy.
    QCOMPARE(bird[0], (QVariantList{"Canário", "Cria", "A77", QVariant(), QDate(2026, 4, 16), QDate(2026, 4, 16), "C",
                                    "CAN_2026_0001", "N"}));
    // In order of clutch and egg: the copied line has moved from "C" to "P" and its blank sex has
    // become "D"; egg 2 keeps "C" and "F"; the other clutch's line keeps "C", but its blank sex
    // has become "D" too. The fill is therefore not limited to the copied line.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc || Coalesce(Sexo, '-') FROM Criações_Lin ORDER BY Ninhada, Ovo")),
             (QStringList{"PD", "CF", "CD"}));

    // A line without a hatching date: a bird without birth and acquisition dates.
    ChickCopy::copy(app.db(), QStringLiteral("CAN_2026_0001"), 2);
    QVERIFY(dbValue(QStringLiteral("SELECT Nascimento FROM Passaros WHERE Identificação = 'C-2'")).isNull());
    QVERIFY(dbValue(QStringLiteral("SELECT Aquisição FROM Passaros WHERE Identificação = 'C-2'")).isNull());
}

// The first two rows fail in the database, on the unique identification of a bird, which ignores
// case. The other two are recognised by the copy's own messages; in the last one egg 1 is in
// order, but egg 7 is asked for.
void BreedingDataTest::copyIsUndoneWhole_data()
{
    QTest::addColumn<QString>("egg1Id");
    QTest::addColumn<int>("egg");
    QTest::addColumn<QString>("error");
    QTest::newRow("identification already in the stock") << "F1" << 1 << "UNIQUE";
    QTest::newRow("same identification, other case") << "f1" << 1 << "UNIQUE";
    QTest::newRow("blank identification") << "  " << 1 << "não tem Identificação";
    QTest::newRow("no such line") << "C-1" << 7 << "não existe";
}

// Whatever the reason for the refusal, the stock, both egg lines and the connection must be as
// they were before the call.
void BreedingDataTest::copyIsUndoneWhole()
{
    QFETCH(QString, egg1Id);
    QFETCH(int, egg);
    QFETCH(QString, error);
    AppFixture app;
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo) VALUES ('Canário', 'F1', 'F')"));
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, egg1Id);
    addEgg(QStringLiteral("CAN_2026_0001"), 2);
    try {
        ChickCopy::copy(app.db(), QStringLiteral("CAN_2026_0001"), egg);
        // Reached only if copy() returns without an error; without this line a copy that wrongly
        // succeeds would pass the try block unnoticed.
        QFAIL("the copy should have been refused");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(error), qPrintable(e.description()));
    }
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 1);
    // "C-" twice means that neither the mark on the copied line nor the filling of blank sexes has
    // survived.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc || Coalesce(Sexo, '-') FROM Criações_Lin ORDER BY Ovo")),
             (QStringList{"C-", "C-"}));
    // A transaction left open here would swallow the caller's next changes into the failed copy.
    QVERIFY(!app.db()->inTransaction());
}

// The register copies inside the egg lines' own unit of work: what that unit
// rolls back, the copy's bird and marks go with.
void BreedingDataTest::copyJoinsTheCallersUnitOfWork()
{
    AppFixture app;
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("C-1"));
    {
        // This unit is never committed, so leaving the block rolls it back. The braces matter: the
        // counts after them must be read once the destructor has run.
        db::UnitOfWork outer(app.db());
        ChickCopy::copy(app.db(), QStringLiteral("CAN_2026_0001"), 1);
        // Inside the unit the new bird is already visible on the same connection; the zero further
        // down therefore comes from the rollback and not from a copy that did nothing.
        QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 1);
    }
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 0);
    // Had copy() committed by itself, the line would still read "PD" here.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc || Coalesce(Sexo, '-') FROM Criações_Lin")), (QStringList{"C-"}));
    QVERIFY(!app.db()->inTransaction());
}

// Two clutches with the same egg numbers make sure that a removal goes by clutch and not by egg
// number.
void BreedingDataTest::clutchRemovalTakesItsEggs()
{
    AppFixture app;
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("Canário"), QStringLiteral("2026"), QStringLiteral("M1"),
              QStringLiteral("F1"));
    for (int egg = 1; egg <= 3; ++egg) {
        addEgg(QStringLiteral("CAN_2026_0001"), egg);
        addEgg(QStringLiteral("CAN_2026_0002"), egg);
    }
    ClutchRemoval::remove(app.db(), QStringLiteral("CAN_2026_0002"));
    QCOMPARE(dbColumn(QStringLiteral("SELECT DISTINCT Ninhada FROM Criações_Lin")), QStringList{"CAN_2026_0001"});
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ninhada FROM Criações")), QStringList{"CAN_2026_0001"});
    // The number comes back to the next clutch, without the old eggs.
    QCOMPARE(next(QStringLiteral("Canário"), 2026), QStringLiteral("CAN_2026_0002"));

    // Refused: nothing changes.
    app.db()->execute(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON Criações BEGIN "
                                     "SELECT RAISE(ABORT, 'apagar recusado'); END"));
    // The trigger stops the deletion of the clutch row. All three eggs are still there afterwards,
    // so eggs and clutch go together or not at all.
    QVERIFY_THROWS_EXCEPTION(db::Error, ClutchRemoval::remove(app.db(), QStringLiteral("CAN_2026_0001")));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 3);
    // No row has this number, so the row trigger does not fire; the error comes from remove()
    // itself, which treats an unknown clutch as a failure and not as nothing to do.
    QVERIFY_THROWS_EXCEPTION(db::Error, ClutchRemoval::remove(app.db(), QStringLiteral("CAN_2026_0009")));
}

// Supplies main(), which runs the slots. The class with Q_OBJECT is defined in a .cpp file, so its
// generated moc code has to be included here, after the class.
QTEST_MAIN(BreedingDataTest)
#include "BreedingDataTest.moc"
