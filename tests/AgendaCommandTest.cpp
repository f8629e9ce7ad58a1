// nidoteca-admin agenda, plan and dose: the tasks the register, the stock and
// the treatment plans give on each day, what makes a task done or moves it,
// doses written to and taken from the birds' memos, the refusals that write
// nothing, and the calendar file read back by a second reader.
#include "TestSupport.h"

#include "agenda/data/Treatments.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QProcess>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::runAdmin;

namespace {

const QString Today = QStringLiteral("2027-01-10");

QProcessEnvironment onToday()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("NIDOTECA_TODAY"), Today);
    return env;
}

TestSupport::AdminRun admin(const QStringList& args)
{
    TestSupport::ProgramLetsGo letGo;
    return runAdmin(args, nullptr, onToday());
}

void exec(const db::ConnectionPtr& c, const QString& sql, const QVariantList& params = {})
{
    c->execute(sql, params);
}

void clutch(const db::ConnectionPtr& c, const QString& name, const QString& species, const QString& cage)
{
    exec(c, QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, CodGaiola) VALUES (?, ?, '2027', ?)"),
         {name, species, cage});
}

// Ninhada, Ovo, laying, expected hatching, state, hatching, separation, ring.
void egg(const db::ConnectionPtr& c, const QString& clutchName, int number, const QVariant& laid,
         const QVariant& expected, const QVariant& state = {}, const QVariant& hatched = {},
         const QVariant& separated = {}, const QVariant& ring = {})
{
    exec(c,
         QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], [Nascimento Previsto], Estado, "
                        "[Data de Eclosão], [Data de Separação], Anilha) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
         {clutchName, number, laid, expected, state, hatched, separated, ring});
}

void bird(const db::ConnectionPtr& c, const QString& id, const QString& cage, const QVariant& born = {},
          const QVariant& memo = {})
{
    exec(c,
         QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Estado, Nascimento, Gaiola, "
                        "Saude_Tratamentos) VALUES ('Canário', ?, 'M', 'N', ?, ?, ?)"),
         {id, born, cage, memo});
}

// The register and stock every date case reads; today is 2027-01-10 and a
// canary is candled 6 days after laying, ringed 6 and separated 24 after hatching.
void fillRegister(const db::ConnectionPtr& c)
{
    exec(c, QStringLiteral("INSERT INTO Especies (Nome, Prefixo, [Periodo de incubação]) VALUES ('Pintassilgo', 'PIN', 13)"));
    clutch(c, QStringLiteral("C1"), QStringLiteral("Canário"), QStringLiteral("G01"));
    egg(c, QStringLiteral("C1"), 1, QStringLiteral("2027-01-05"), QStringLiteral("2027-01-18"));
    egg(c, QStringLiteral("C1"), 2, QStringLiteral("2027-01-05"), QStringLiteral("2027-01-18"), QStringLiteral("2"));
    clutch(c, QStringLiteral("C2"), QStringLiteral("Canário"), QStringLiteral("G02"));
    egg(c, QStringLiteral("C2"), 1, QStringLiteral("2026-12-24"), {}, QStringLiteral("1"), QStringLiteral("2027-01-06"));
    egg(c, QStringLiteral("C2"), 2, QStringLiteral("2026-12-24"), {}, QStringLiteral("1"), QStringLiteral("2027-01-06"),
        {}, QStringLiteral("AN-2"));
    egg(c, QStringLiteral("C2"), 3, QStringLiteral("2026-12-24"), {}, QStringLiteral("4"), QStringLiteral("2027-01-06"));
    egg(c, QStringLiteral("C2"), 4, QStringLiteral("2026-12-24"), {}, QStringLiteral("1"), QStringLiteral("2027-01-06"),
        QStringLiteral("2027-01-09"), QStringLiteral("AN-4"));
    clutch(c, QStringLiteral("C3"), QStringLiteral("Pintassilgo"), QStringLiteral("G01"));
    egg(c, QStringLiteral("C3"), 1, QStringLiteral("2027-01-05"), QStringLiteral("2027-01-19"));
    egg(c, QStringLiteral("C3"), 2, QStringLiteral("2027-01-06"), QStringLiteral("2027-01-20"));
    clutch(c, QStringLiteral("C4"), QStringLiteral("Canário"), QStringLiteral("G03"));
    egg(c, QStringLiteral("C4"), 1, QStringLiteral("2026-12-20"), QStringLiteral("2027-01-02"));
    egg(c, QStringLiteral("C4"), 2, QStringLiteral("2026-12-20"), {});
    egg(c, QStringLiteral("C4"), 3, QStringLiteral("2026-09-01"), {});
    egg(c, QStringLiteral("C4"), 4, QStringLiteral("2027-01-08"), QStringLiteral("2150-01-01"));
    egg(c, QStringLiteral("C4"), 5, QStringLiteral("1850-01-01"), QStringLiteral("not a date"));
    exec(c, QStringLiteral("INSERT INTO Agenda_Adiamentos (Tarefa, Data) VALUES ('fertilidade/C4/2@nidoteca', '2027-01-15'), "
                           "('fertilidade/C4/3@nidoteca', '2027-01-14')"));
    bird(c, QStringLiteral("B1"), QStringLiteral("G03"), QStringLiteral("2027-01-03"));
    bird(c, QStringLiteral("B2"), QStringLiteral("G03"), QStringLiteral("2026-12-01"));
    exec(c, QStringLiteral("UPDATE Passaros SET Peso_1Semana = 2, Peso_2Semanas = 3, Peso_3Semanas = 4 WHERE "
                           "Identificação = 'B2'"));
    bird(c, QStringLiteral("B3"), QStringLiteral("G03"), QStringLiteral("2026-11-01"));
}

QStringList lines(const QString& text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class AgendaCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tasksOfEachDay_data();
    void tasksOfEachDay();
    void linesAreSortedAndSpeciesToldOnce();
    // These three read the fixture of initTestCase; the later ones make their own.
    void calendarReadBackByAnotherReader();
    void sheetByCage();
    void doseGivenAndUndoneLeavesMemosAsTheyWere();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void olderDatabaseGetsTheSpeciesDays();

private:
    std::unique_ptr<AppFixture> m_app;
    TestSupport::AdminRun m_agenda;
};

void AgendaCommandTest::initTestCase()
{
    m_app = std::make_unique<AppFixture>();
    fillRegister(m_app->db());
    QCOMPARE(admin({QStringLiteral("plan"), m_app->databasePath(), QStringLiteral("Desparasitação"),
                    QStringLiteral("--product"), QStringLiteral("Ivermectina"), QStringLiteral("--dose"),
                    QStringLiteral("1 gota"), QStringLiteral("--covers"), QStringLiteral("cage=G03"),
                    QStringLiteral("--first"), QStringLiteral("2027-01-03"), QStringLiteral("--every"),
                    QStringLiteral("7"), QStringLiteral("--doses"), QStringLiteral("3")})
                 .exitCode,
             0);
    QCOMPARE(admin({QStringLiteral("dose"), m_app->databasePath(), QStringLiteral("desparasitação"),
                    QStringLiteral("2027-01-03")})
                 .exitCode,
             0);
    m_agenda = admin({QStringLiteral("agenda"), m_app->databasePath(), QStringLiteral("--from"), Today,
                      QStringLiteral("--to"), QStringLiteral("2027-01-31")});
    QVERIFY2(m_agenda.exitCode == 0, qPrintable(m_agenda.err));
}

// Each case: a task, and the day it is due on (empty: not in the agenda).
void AgendaCommandTest::tasksOfEachDay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("detail");
    QTest::newRow("candling: laying + 6") << "fertilidade" << "C1, ovo 1" << "2027-01-11" << "Canário, gaiola G01";
    QTest::newRow("expected hatching") << "eclosao" << "C1, ovo 1" << "2027-01-18" << "Canário, gaiola G01";
    QTest::newRow("an egg with a state is done") << "fertilidade" << "C1, ovo 2" << "" << "";
    QTest::newRow("ringing: hatching + 6") << "anilhar" << "C2, ovo 1" << "2027-01-12" << "Canário, gaiola G02";
    QTest::newRow("weaning: hatching + 24") << "separar" << "C2, ovo 1" << "2027-01-30" << "Canário, gaiola G02";
    QTest::newRow("a ring recorded is done") << "anilhar" << "C2, ovo 2" << "" << "";
    QTest::newRow("ringed, still to separate") << "separar" << "C2, ovo 2" << "2027-01-30" << "";
    QTest::newRow("a chick that died needs nothing") << "separar" << "C2, ovo 3" << "" << "";
    QTest::newRow("separated and ringed") << "separar" << "C2, ovo 4" << "" << "";
    QTest::newRow("species without days: no candling") << "fertilidade" << "C3, ovo 1" << "" << "";
    QTest::newRow("species without days: still its hatching") << "eclosao" << "C3, ovo 1" << "2027-01-19" << "";
    QTest::newRow("overdue candling") << "fertilidade" << "C4, ovo 1" << "2026-12-26" << "em atraso";
    QTest::newRow("overdue hatching") << "eclosao" << "C4, ovo 1" << "2027-01-02" << "em atraso";
    QTest::newRow("postponed") << "fertilidade" << "C4, ovo 2" << "2027-01-15" << "adiada de 2026/12/26";
    QTest::newRow("postponed from months before") << "fertilidade" << "C4, ovo 3" << "2027-01-14"
                                                  << "adiada de 2026/09/07";
    QTest::newRow("a hatching after 2100 is left out") << "eclosao" << "C4, ovo 4" << "" << "";
    QTest::newRow("a laying before 1900 is left out") << "fertilidade" << "C4, ovo 5" << "" << "";
    QTest::newRow("weighing at one week, today") << "pesar" << "B1" << "2027-01-10" << "Peso de 1 semana";
    QTest::newRow("weighing at a month, still listed") << "pesar" << "B2" << "2027-01-01" << "Peso de 1 mês";
    QTest::newRow("weighings long past are not listed") << "pesar" << "B3" << "" << "";
    QTest::newRow("dose given is done") << "tratamento" << "Desparasitação" << "" << "dose 1 de 3";
    QTest::newRow("second dose") << "tratamento" << "Desparasitação" << "2027-01-10" << "dose 2 de 3";
    QTest::newRow("third dose") << "tratamento" << "Desparasitação" << "2027-01-17" << "dose 3 de 3";
}

void AgendaCommandTest::tasksOfEachDay()
{
    QFETCH(QString, kind);
    QFETCH(QString, subject);
    QFETCH(QString, date);
    QFETCH(QString, detail);
    QStringList found;
    for (const QString& line : lines(m_agenda.out)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        QCOMPARE(f.size(), 4);
        if (f.at(1) == kind && f.at(2) == subject)
            found << line;
    }
    if (date.isEmpty()) {
        // A task of the same subject may remain (another dose); never the one asked.
        for (const QString& line : found)
            QVERIFY2(detail.isEmpty() || !line.contains(detail), qPrintable(line));
        if (detail.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        return;
    }
    QStringList onDay;
    for (const QString& line : found) {
        if (line.startsWith(date) && line.contains(detail))
            onDay << line;
    }
    QVERIFY2(onDay.size() == 1, qPrintable(m_agenda.out));
    // Overdue is said of every task before today, and of no other.
    QCOMPARE(onDay.first().contains(QStringLiteral("em atraso")), date < Today);
}

void AgendaCommandTest::linesAreSortedAndSpeciesToldOnce()
{
    QStringList keys;
    for (const QString& line : lines(m_agenda.out)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        keys << f.at(0) + QLatin1Char('\t') + f.at(1) + QLatin1Char('\t') + f.at(2);
    }
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(keys, sorted);
    QCOMPARE(m_agenda.err.count(QStringLiteral("Pintassilgo")), 1);
    QVERIFY2(m_agenda.err.contains(QStringLiteral("verificação de fertilidade")), qPrintable(m_agenda.err));
    // The dates out of range (a hatching in 2150, a laying in 1850 the window reads
    // no further than, a text that is no date) are told once in the log, not per date.
    QCOMPARE(m_agenda.err.count(QStringLiteral("before 1900 or after 2100")), 1);

    // Without a period: today's tasks and the overdue ones, nothing later.
    const auto today = admin({QStringLiteral("agenda"), m_app->databasePath()});
    QCOMPARE(today.exitCode, 0);
    for (const QString& line : lines(today.out))
        QVERIFY2(line.left(10) <= Today, qPrintable(line));
    QVERIFY(today.out.contains(QStringLiteral("2027-01-10\tpesar\tB1\t")));
}

void AgendaCommandTest::doseGivenAndUndoneLeavesMemosAsTheyWere()
{
    AppFixture app;
    // The program lets go of its connection while the tool writes: always the current one.
    const auto c = [&] { return app.db(); };
    bird(c(), QStringLiteral("N1"), QStringLiteral("V01"));
    bird(c(), QStringLiteral("N2"), QStringLiteral("V01"), {}, QStringLiteral(""));
    bird(c(), QStringLiteral("N3"), QStringLiteral("V01"), {}, QStringLiteral("2026/05/01: vitaminas\nmais uma linha"));
    bird(c(), QStringLiteral("FORA"), QStringLiteral("G01"), {}, QStringLiteral("outra gaiola"));
    const auto memos = [&] {
        QStringList out;
        for (const auto& row : app.openSecond()->rows(QStringLiteral(
                 "SELECT Identificação, IFNULL(Saude_Tratamentos, '<null>') FROM Passaros ORDER BY Identificação")))
            out << row.at(0).toString() + QLatin1Char('=') + row.at(1).toString();
        return out;
    };
    const QStringList before = memos();
    const QString db = app.databasePath();
    QCOMPARE(admin({QStringLiteral("plan"), db, QStringLiteral("Vitaminas"), QStringLiteral("--product"),
                    QStringLiteral("Complexo B"), QStringLiteral("--dose"), QStringLiteral("2 gotas/l"),
                    QStringLiteral("--covers"), QStringLiteral("cage=V01"), QStringLiteral("--first"),
                    QStringLiteral("2027-01-01"), QStringLiteral("--every"), QStringLiteral("3"),
                    QStringLiteral("--doses"), QStringLiteral("4")})
                 .exitCode,
             0);
    const auto given = admin({QStringLiteral("dose"), db, QStringLiteral("Vitaminas"), QStringLiteral("2027-01-04")});
    QVERIFY2(given.exitCode == 0, qPrintable(given.err));
    QVERIFY2(given.out.contains(QStringLiteral("dose 1 de 4")), qPrintable(given.out));
    const QString line = QStringLiteral("2027/01/04: Complexo B, 2 gotas/l");
    QCOMPARE(memos(), (QStringList{QStringLiteral("FORA=outra gaiola"), QStringLiteral("N1=") + line,
                                   QStringLiteral("N2=") + line,
                                   QStringLiteral("N3=2026/05/01: vitaminas\nmais uma linha\n") + line}));

    // The same day twice is refused, and changes nothing.
    {
        TestSupport::ProgramLetsGo letGo;
        const QByteArray written = TestSupport::bytesOf(db);
        const auto twice = runAdmin({QStringLiteral("dose"), db, QStringLiteral("Vitaminas"), QStringLiteral("2027-01-04")},
                                    nullptr, onToday());
        QCOMPARE(twice.exitCode, 1);
        QVERIFY2(twice.err.contains(QStringLiteral("Já foi dada uma dose")), qPrintable(twice.err));
        QCOMPARE(TestSupport::bytesOf(db), written);
    }

    // A bird that left the stock gets no more doses; one that came into the cage does.
    exec(c(), QStringLiteral("INSERT INTO Arquivo_Passaros SELECT * FROM Passaros WHERE Identificação = 'N1'"));
    exec(c(), QStringLiteral("DELETE FROM Passaros WHERE Identificação = 'N1'"));
    exec(c(), QStringLiteral("UPDATE Passaros SET Gaiola = 'V01' WHERE Identificação = 'FORA'"));
    QCOMPARE(admin({QStringLiteral("dose"), db, QStringLiteral("Vitaminas"), QStringLiteral("2027-01-07")}).exitCode, 0);
    const QString second = QStringLiteral("2027/01/07: Complexo B, 2 gotas/l");
    QCOMPARE(memos(), (QStringList{QStringLiteral("FORA=outra gaiola\n") + second,
                                   QStringLiteral("N2=") + line + QLatin1Char('\n') + second,
                                   QStringLiteral("N3=2026/05/01: vitaminas\nmais uma linha\n") + line +
                                       QLatin1Char('\n') + second}));
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT Saude_Tratamentos FROM Arquivo_Passaros")).toString(), line);

    // Undone in the other order, each takes away its own lines only.
    exec(c(), QStringLiteral("UPDATE Passaros SET Gaiola = 'G01' WHERE Identificação = 'FORA'"));
    QCOMPARE(admin({QStringLiteral("dose"), db, QStringLiteral("Vitaminas"), QStringLiteral("2027-01-04"),
                    QStringLiteral("--undo")})
                 .exitCode,
             0);
    QCOMPARE(admin({QStringLiteral("dose"), db, QStringLiteral("Vitaminas"), QStringLiteral("2027-01-07"),
                    QStringLiteral("--undo")})
                 .exitCode,
             0);
    QStringList expected = before;
    expected.removeAll(QStringLiteral("N1=<null>"));
    QCOMPARE(memos(), expected);
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT COUNT(*) FROM Tratamentos_Doses")).toInt(), 0);
    // Both doses are due again.
    const auto agenda = admin({QStringLiteral("agenda"), db, QStringLiteral("--from"), QStringLiteral("2027-01-01"),
                               QStringLiteral("--to"), QStringLiteral("2027-01-31")});
    QCOMPARE(agenda.out.count(QStringLiteral("\ttratamento\tVitaminas\t")), 4);
}

void AgendaCommandTest::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    const QStringList plan{QStringLiteral("plan"), QStringLiteral("DB"), QStringLiteral("Novo"),
                           QStringLiteral("--product"), QStringLiteral("P")};
    const QStringList firstDate{QStringLiteral("--first"), QStringLiteral("2027-01-01")};
    const QStringList every{QStringLiteral("--every"), QStringLiteral("7"), QStringLiteral("--doses"),
                            QStringLiteral("2")};
    QTest::newRow("plan with no birds") << plan + firstDate + every + QStringList{"--covers", "cage=NENHUMA"} << 1
                                        << "não abrange nenhuma ave";
    QTest::newRow("chosen birds not in the stock") << plan + firstDate + every + QStringList{"--covers", "birds=X,Y"}
                                                   << 1 << "não abrange nenhuma ave";
    QTest::newRow("interval of 0") << plan + firstDate + QStringList{"--every", "0", "--doses", "2"} << 1
                                   << "pelo menos um dia";
    QTest::newRow("interval below 0") << plan + firstDate + QStringList{"--every", "-3", "--doses", "2"} << 1
                                      << "pelo menos um dia";
    QTest::newRow("first date not a date") << plan + QStringList{"--first", "2027-02-30"} + every << 2
                                           << "não é uma data";
    QTest::newRow("dose of an unknown plan") << QStringList{"dose", "DB", "Nenhum", "2027-01-01"} << 2
                                             << "não há nenhum tratamento \"Nenhum\"";
    QTest::newRow("dose on a bad date") << QStringList{"dose", "DB", "Cheio", "2027-13-01"} << 2 << "não é uma data";
    QTest::newRow("dose before 1900") << QStringList{"dose", "DB", "Cheio", "1899-12-31"} << 2 << "entre 1900 e 2100";
    QTest::newRow("memo past its limit") << QStringList{"dose", "DB", "Cheio", "2027-01-01"} << 1 << "CHEIA-1, CHEIA-2";
    QTest::newRow("undo of a dose never given") << QStringList{"dose", "DB", "Cheio", "2027-01-01", "--undo"} << 1
                                                << "Não há nenhuma dose";
    QTest::newRow("agenda of a bad period") << QStringList{"agenda", "DB", "--from", "2027-01-10", "--to", "2027-01-01"}
                                            << 2 << "antes de começar";
    QTest::newRow("agenda from a bad date") << QStringList{"agenda", "DB", "--from", "10/01/2027"} << 2
                                            << "não é uma data";
}

void AgendaCommandTest::refusalsWriteNothing()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    AppFixture app;
    {
    const auto c = app.db();
    const QString full(Treatments::kMemoLimit, QLatin1Char('x'));
    bird(c, QStringLiteral("CHEIA-1"), QStringLiteral("G02"), {}, full.left(full.size() - 10));
    bird(c, QStringLiteral("CHEIA-2"), QStringLiteral("G02"), {}, full.left(full.size() - 20));
    bird(c, QStringLiteral("LEVE"), QStringLiteral("G02"));
    exec(c, QStringLiteral("INSERT INTO Tratamentos (Nome, Produto, Dose, Abrange, Valor, [Início], Intervalo, Doses) "
                           "VALUES ('Cheio', 'Produto com nome longo', '1 ml', 'G', 'G02', '2027-01-01', 7, 3)"));
    } // the program's connection goes as it lets go, so the file is whole before the run
    args.replace(1, app.databasePath());
    TestSupport::ProgramLetsGo letGo;
    const QByteArray before = TestSupport::bytesOf(app.databasePath());
    const auto run = runAdmin(args, nullptr, onToday());
    QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + run.out + run.err));
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QCOMPARE(TestSupport::bytesOf(app.databasePath()), before);
}

void AgendaCommandTest::calendarReadBackByAnotherReader()
{
    const QString ics = m_app->root() + QStringLiteral("/agenda.ics");
    const QStringList period{QStringLiteral("--from"), Today, QStringLiteral("--to"), QStringLiteral("2027-01-31")};
    const auto written = admin(QStringList{QStringLiteral("agenda"), m_app->databasePath()} + period +
                               QStringList{QStringLiteral("--ics"), ics});
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    // The second reader: each event's UID, day and summary, one a line.
    const auto readBack = [&](const QString& file) {
        QProcess python;
        // Debian's interpreter, which has Debian's python3-icalendar (another one on the PATH may not).
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, icalendar\n"
                                     "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                                     "assert cal['VERSION'] == '2.0'\n"
                                     "for e in cal.walk('VEVENT'):\n"
                                     "    print(e['UID'], e.decoded('DTSTART').isoformat(), e.decoded('DTEND').isoformat(), "
                                     "str(e['CATEGORIES'].cats[0]), str(e['SUMMARY']), sep='\\t')\n"),
                      file});
        python.waitForFinished(30000);
        return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    };
    const QString events = readBack(ics);
    const QStringList tasks = lines(m_agenda.out);
    QCOMPARE(lines(events).size(), tasks.size());
    QVERIFY(tasks.size() > 10);
    for (const QString& task : tasks) {
        const QStringList f = task.split(QLatin1Char('\t'));
        const QDate day = QDate::fromString(f.at(0), Qt::ISODate);
        const QString tail = QLatin1Char('\t') + f.at(0) + QLatin1Char('\t') + day.addDays(1).toString(Qt::ISODate) +
                             QLatin1Char('\t') + f.at(1) + QLatin1Char('\t');
        QVERIFY2(events.count(tail) >= 1 && events.contains(QStringLiteral(": ") + f.at(2)),
                 qPrintable(task + QStringLiteral("\n") + events));
    }
    // Postponing a task and giving a dose: the UIDs stay, the postponed event
    // moves, the dose's event leaves the file.
    const QString uid = QStringLiteral("fertilidade/C1/1@nidoteca");
    QVERIFY(events.contains(uid + QStringLiteral("\t2027-01-11\t")));
    m_app->db()->execute(QStringLiteral("INSERT INTO Agenda_Adiamentos (Tarefa, Data) VALUES (?, '2027-01-13')"), {uid});
    QCOMPARE(admin({QStringLiteral("dose"), m_app->databasePath(), QStringLiteral("Desparasitação"), Today}).exitCode, 0);
    QCOMPARE(admin(QStringList{QStringLiteral("agenda"), m_app->databasePath()} + period +
                   QStringList{QStringLiteral("--ics"), ics})
                 .exitCode,
             0);
    const QString again = readBack(ics);
    QVERIFY2(again.contains(uid + QStringLiteral("\t2027-01-13\t")), qPrintable(again));
    QCOMPARE(lines(again).size(), tasks.size() - 1);
    QVERIFY(!again.contains(QStringLiteral("tratamento/1/2@nidoteca")));
    QVERIFY(again.contains(QStringLiteral("tratamento/1/3@nidoteca")));
    m_app->db()->execute(QStringLiteral("DELETE FROM Agenda_Adiamentos WHERE Tarefa = ?"), {uid});
    QCOMPARE(admin({QStringLiteral("dose"), m_app->databasePath(), QStringLiteral("Desparasitação"), Today,
                    QStringLiteral("--undo")})
                 .exitCode,
             0);
}

// The bird-room sheet through the report engine: the period's tasks under
// their cage, each with its box, the overdue ones said.
void AgendaCommandTest::sheetByCage()
{
    const QString pdf = m_app->root() + QStringLiteral("/folha.pdf");
    const auto run = admin({QStringLiteral("report"), QStringLiteral("Agenda.rpt"), QStringLiteral("--db"),
                            m_app->databasePath(), QStringLiteral("--selecao"), Today, QStringLiteral("--selecao"),
                            QStringLiteral("2027-01-12"), QStringLiteral("-o"), pdf});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    // In the order of the cages, the cageless (the plans of no cage) last.
    const qsizetype g1 = sheet.indexOf(QStringLiteral("Gaiola G01\n"));
    const qsizetype g2 = sheet.indexOf(QStringLiteral("Gaiola G02\n"));
    const qsizetype g3 = sheet.indexOf(QStringLiteral("Gaiola G03\n"));
    QVERIFY2(g1 >= 0 && g1 < g2 && g2 < g3, qPrintable(sheet));
    const QString third = sheet.mid(g3);
    QVERIFY2(third.contains(QStringLiteral("C4, ovo 1")) && third.contains(QStringLiteral("em atraso")), qPrintable(third));
    QVERIFY(third.contains(QStringLiteral("Desparasitação")));
    QCOMPARE(sheet.count(QStringLiteral("☐")), lines(admin({QStringLiteral("agenda"), m_app->databasePath(),
                                                             QStringLiteral("--from"), Today, QStringLiteral("--to"),
                                                             QStringLiteral("2027-01-12")})
                                                           .out)
                                                     .size());
    QVERIFY2(sheet.contains(QStringLiteral("Gaiola G01: 1 tarefa\n")), qPrintable(sheet));
}

// A file of the version before the agenda: the upgrade gives the reference
// species their days, and the agenda reads it.
void AgendaCommandTest::olderDatabaseGetsTheSpeciesDays()
{
    AppFixture::Options o;
    o.createDatabase = false;
    o.openConnection = false;
    AppFixture app(o);
    {
        NewDatabase made(app.databasePath(), SettingsStore::DatabasePassword());
        made.connection()->executeScript(SchemaVersion::script(0));
        made.connection()->executeScript(Schema::referenceSql());
        SchemaVersion::applySteps(made.connection(), 1);
        made.connection()->execute(QStringLiteral(
            "INSERT INTO Criações (Ninhada, Espécie, Ano) VALUES ('M1', 'Mandarim', '2027')"));
        made.connection()->execute(QStringLiteral(
            "INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura]) VALUES ('M1', 1, '2027-01-04')"));
        made.finish();
    }
    QCOMPARE(runAdmin({QStringLiteral("upgrade"), app.databasePath()}).exitCode, 0);
    const auto run = runAdmin({QStringLiteral("agenda"), app.databasePath()}, nullptr, onToday());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("2027-01-10\tfertilidade\tM1, ovo 1\tMandarim\n"));
}

QTEST_GUILESS_MAIN(AgendaCommandTest)
#include "AgendaCommandTest.moc"
