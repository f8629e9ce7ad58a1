// How long the aviary's agenda takes for a 30-day period of a large aviary,
// beside a plain read of the rows it reads, and the calendar file of a year.
//
//   AgendaBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (a demo aviary of 100 000 birds over 10 seasons,
// about a million egg lines); without either, one is written to a temporary
// folder. Targets: the 30-day agenda in 100 ms and within 1.5x the plain
// read; the year's calendar file in a second.
#include "BenchTiming.h"
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaTasks.h"
#include "core/data/Clock.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char* const kUsage =
    "Usage: AgendaBench [DATABASE]\n"
    "How long the agenda of a 30-day period and the calendar file of a year take.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n"
    "AGENDA_PLAN=1 prints each plain query's plan, rows and time.\n";

constexpr int kRuns = 7;

double bestOf(const std::function<void()>& run, int runs = kRuns)
{
    return BenchSupport::timed(run, runs).clock;
}

qint64 readAll(const db::ConnectionPtr& c, const QString& sql, const QVariantList& params)
{
    if (qEnvironmentVariableIsSet("AGENDA_PLAN"))
        for (const auto& row : c->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params))
            std::printf("  plan: %s\n", qPrintable(row.last().toString()));
    db::Statement s = c->prepare(sql);
    s.bindAll(params);
    qint64 rows = 0;
    QElapsedTimer t;
    t.start();
    while (s.next()) {
        s.row();
        ++rows;
    }
    if (qEnvironmentVariableIsSet("AGENDA_PLAN"))
        std::printf("  %lld rows in %.1f ms\n", rows, t.nsecsElapsed() / 1e6);
    return rows;
}

// The rows the agenda reads, read plainly: the open eggs, the chicks still to
// ring or separate, the stock by birth date, over the same windows (the
// species' longest days before the period and its overdue days).
qint64 rawRead(const db::ConnectionPtr& c, const AgendaTasks::Request& r)
{
    const auto longest = c->rows(QStringLiteral(
        "SELECT MAX(MAX(IFNULL([Dias Verificar Fertilidade], 0), IFNULL([Periodo de incubação], 0))), "
        "MAX(MAX(IFNULL([Dias Anilhar], 0), IFNULL([Dias Separar], 0))) FROM Especies")).front();
    const QDate low = std::min(r.from, r.today.addDays(-r.overdueDays));
    qint64 rows = 0;
    rows += readAll(c,
                    QStringLiteral("SELECT L.Ninhada, L.Ovo, L.[Data de Postura], L.[Nascimento Previsto], C.Espécie, "
                                   "C.CodGaiola FROM Criações_Lin L INDEXED BY [idx_Criações_Lin_Agenda_Postura] JOIN Criações C INDEXED BY [idx_Criações_Agenda] ON "
                                   "C.Ninhada = L.Ninhada WHERE "
                                   "(L.Estado IS NULL OR L.Estado = '') AND L.[Data de Eclosão] IS NULL AND "
                                   "L.[Data de Postura] >= ? AND L.[Data de Postura] <= ?"),
                    {low.addDays(-longest.at(0).toInt() - 31), r.to});
    rows += readAll(c,
                    QStringLiteral("SELECT L.Ninhada, L.Ovo, L.[Data de Eclosão], L.Anilha, L.[Data de Separação], "
                                   "L.Identificação, C.Espécie, C.CodGaiola FROM Criações_Lin L JOIN Criações C INDEXED BY [idx_Criações_Agenda] ON "
                                   "C.Ninhada = L.Ninhada LEFT JOIN Ovo_Estado E ON E.CodEstado = L.Estado WHERE "
                                   "COALESCE(E.Presente, 1) <> 0 AND (L.Anilha IS NULL OR L.Anilha = '' OR "
                                   "L.[Data de Separação] IS NULL) AND L.[Data de Eclosão] >= ? AND "
                                   "L.[Data de Eclosão] <= ?"),
                    {low.addDays(-longest.at(1).toInt()), r.to});
    rows += readAll(c,
                    QStringLiteral("SELECT Identificação, Espécie, Gaiola, Nascimento, Peso_1Semana, Peso_2Semanas, "
                                   "Peso_3Semanas, Peso_1Mes, Peso_6Meses, Peso_1Ano FROM Passaros WHERE "
                                   "Nascimento >= ? AND Nascimento <= ?"),
                    {low.addYears(-1), r.to.addDays(-7)});
    return rows;
}

void measure(const db::ConnectionPtr& c, const QDate& today, const char* what)
{
    AgendaTasks::Request r;
    r.today = today;
    r.from = today;
    r.to = today.addDays(29);
    qint64 rows = 0;
    std::size_t tasks = 0;
    const double raw = bestOf([&] { rows = rawRead(c, r); });
    const double agenda = bestOf([&] { tasks = AgendaTasks::compute(c, r).tasks.size(); });
    std::printf("%s (%s to %s): agenda %.1f ms for %zu tasks; plain read of its %lld rows %.1f ms; ratio %.2f "
                "(targets: 100 ms, 1.5)\n",
                what, qPrintable(r.from.toString(Qt::ISODate)), qPrintable(r.to.toString(Qt::ISODate)), agenda, tasks,
                rows, raw, raw > 0 ? agenda / raw : 0.0);
    const QByteArray period = QByteArray("agenda, 30 days (") + what + ")";
    BenchSupport::tableLimit(period, agenda, "ms", 100, QStringLiteral("%1 ms plain read").arg(raw, 0, 'f', 1));
    BenchSupport::tableRatio(period + " vs a plain read of its rows", agenda, raw, "ms", 1.5);

    AgendaTasks::Request year = r;
    year.to = today.addDays(364);
    std::vector<AgendaTask> yearTasks;
    QByteArray ics;
    const double feed = bestOf(
        [&] {
            yearTasks = AgendaTasks::compute(c, year).tasks;
            ics = AgendaCalendar::ics(yearTasks);
        },
        3);
    std::printf("%s: the year's calendar file, %zu events (%lld bytes), %.1f ms (target: 1000 ms)\n", what,
                yearTasks.size(), qint64(ics.size()), feed);
    BenchSupport::tableLimit(QByteArray("agenda: a year's calendar file (") + what + ")", feed, "ms", 1000,
                             QStringLiteral("%1 events").arg(yearTasks.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    db::ConnectionInfo info = demo.info();
    info.readOnly = true;
    auto c = db::Connection::open(info);
    std::printf("%s: %lld birds in the stock, %lld egg lines\n", qPrintable(demo.path()),
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toLongLong(),
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toLongLong());
    measure(c, Clock::today(), "today");
    // The busiest month: the last laying date of the register.
    const QVariant lastLaid =
        c->scalar(QStringLiteral("SELECT MAX([Data de Postura]) FROM Criações_Lin"));
    const QDate last = lastLaid.typeId() == QMetaType::QDate
        ? lastLaid.toDate()
        : QDate::fromString(lastLaid.toString().left(10), Qt::ISODate);
    std::printf("last laying date: %s\n", qPrintable(lastLaid.toString()));
    if (last.isValid())
        measure(c, last.addDays(-10), "in the breeding season");
    return 0;
}
