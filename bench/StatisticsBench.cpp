// How long the breeding statistics take for one species and year of a large
// aviary, beside one plain read of the same egg lines.
//
//   StatisticsBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (a demo aviary of 100 000 birds over 10 seasons,
// about a million egg lines, as "nidoteca-admin demo --birds 100000 --seasons
// 10" would); without either, one is written to a temporary folder. Target:
// every figure of the window within 2x the plain read. For comparison it also
// times the same figures counted one query at a time, each matching the
// selection by pattern.
#include "BenchTable.h"
#include "BenchTiming.h"
#include "DemoDatabase.h"
#include "core/data/Clock.h"
#include "core/data/DemoData.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"
#include "statistics/data/BreedingStatistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char* const kUsage =
    "Usage: StatisticsBench [DATABASE]\n"
    "How long the breeding statistics take for one species and year.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 7;

// Processor time, best of the runs: a busy machine disturbs it least.
double bestOf(const std::function<void()>& run, int runs = kRuns)
{
    return BenchSupport::timed(run, runs).processor;
}

int readAll(const db::ConnectionPtr& c, const QString& sql, const QVariantList& params)
{
    db::Statement s = c->prepare(sql);
    s.bindAll(params);
    int rows = 0;
    while (s.next()) {
        s.row();
        ++rows;
    }
    return rows;
}

// The selection matched by pattern, as the register's own lists do.
const QString kPatternJoin = QStringLiteral(
    "FROM Ovo_Estado INNER JOIN (Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada) "
    "ON Ovo_Estado.CodEstado = Criações_Lin.Estado WHERE Criações.Espécie LIKE ? AND Criações.Ano LIKE ? "
    "AND Criações.Macho LIKE ? AND Criações.Fêmea LIKE ?");

// Every figure counted by its own query: what a straightforward computation does.
void countOneByOne(const db::ConnectionPtr& c, const QVariantList& params)
{
    auto count = [&](const QString& condition, QVariantList extra = {}) {
        return c->scalar(QStringLiteral("SELECT COUNT(*) ") + kPatternJoin + condition, params + extra).toLongLong();
    };
    count({});
    const QStringList flags{"Infértil", "Morte Embrionária", "Morte Crescimento", "Morte Negligente", "Presente"};
    for (int i = 0; i < 3; ++i)
        count(QStringLiteral(" AND Ovo_Estado.[%1] = 1").arg(flags[i]));
    for (const QVariantList& row : c->rows(QStringLiteral("SELECT Estado FROM Ovo_Estado ORDER BY Estado")))
        count(QStringLiteral(" AND Ovo_Estado.Estado = ?"), {row.value(0)});
    for (const QString& f : flags)
        count(QStringLiteral(" AND Ovo_Estado.[%1] = 1").arg(f));
    const QDate first = c->scalar(QStringLiteral("SELECT MIN(Criações_Lin.[Data de Postura]) ") + kPatternJoin, params).toDate();
    const QVariantList last = c->rows(QStringLiteral("SELECT MAX(Criações_Lin.[Data de Separação]), "
                                                     "MAX(Criações_Lin.[Data de Eclosão]) ") + kPatternJoin,
                                      params).front();
    const int firstMonth = first.isValid() ? first.month() : 1;
    for (int m = firstMonth; m <= 12; ++m) {
        count(QStringLiteral(" AND Month(Criações_Lin.[Data de Postura]) = ?"), {m});
        count(QStringLiteral(" AND Ovo_Estado.Infértil = 1 AND Month(Criações_Lin.[Data de Postura]) = ?"), {m});
        count(QStringLiteral(" AND Ovo_Estado.[Morte Embrionária] = 1 AND Month(Criações_Lin.[Data de Postura]) = ?"), {m});
        count(QStringLiteral(" AND Ovo_Estado.Presente = 1 AND Month(Criações_Lin.[Data de Separação]) = ?"), {m});
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const db::ConnectionInfo info = demo.info();
    auto c = db::Connection::open(info);

    const BreedingSelection selection{QStringLiteral("Canário"), QString::number(Clock::currentYear() - 1), {}, {}, {}};
    const QString scanSql = QStringLiteral("SELECT Criações_Lin.Ovo, Criações_Lin.Estado ") + SelectionFilter::fromWhere(selection);
    const QVariantList patternParams{selection.species, selection.year, QStringLiteral("%"), QStringLiteral("%")};
    const bool indexed = c->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                                  "name = 'idx_Criações_EspécieAno_Nocase'")).toInt() > 0;

    int rows = 0;
    const double patternScan = bestOf([&] {
        readAll(c, QStringLiteral("SELECT Criações_Lin.Ovo, Criações_Lin.Estado ") + kPatternJoin, patternParams);
    });
    // The read and the figures taken in turn, so that both see the same
    // machine load and the same pages in the cache.
    BreedingStatistics::Figures figures;
    double scan = 1e300, all = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        scan = std::min(scan, bestOf([&] { rows = readAll(c, scanSql, SelectionFilter::parameters(selection)); }, 1));
        all = std::min(all, bestOf([&] { figures = BreedingStatistics::compute(c, selection); }, 1));
    }
    // Slow by design: one run tells enough, and on a large register (more than
    // two million egg lines) it is left out, for it would take minutes.
    const bool compareOneByOne = c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toLongLong() <= 2000000;
    const double oneByOne = compareOneByOne ? bestOf([&] { countOneByOne(c, patternParams); }, 1) : 0.0;

    std::printf("\nBreeding statistics of %s %s: %d egg lines, %d in the figures, months %d to %d (%lld rows); "
                "species-and-year index %s\n",
                qPrintable(selection.species), qPrintable(selection.year), rows, figures.EggTotal,
                figures.FirstMonth, figures.LastMonth, qlonglong(figures.months.size()), indexed ? "present" : "MISSING");
    std::printf("  %-52s %10s\n", "best of 7 runs", "cpu ms");
    std::printf("  %-52s %10.1f\n", "plain read of the selection's egg lines (S)", scan);
    std::printf("  %-52s %10.1f   %.2fx S  %s\n", "every figure of the window", all, all / scan,
                all <= 2 * scan ? "ok" : "MISSED");
    std::printf("  %-52s %10.1f   %.2fx S\n", "for comparison: plain read, matched by pattern", patternScan,
                patternScan / scan);
    if (compareOneByOne)
        std::printf("  %-52s %10.1f   %.2fx S\n", "for comparison: one count query per figure (1 run)", oneByOne,
                    oneByOne / scan);
    BenchSupport::tableRatio("statistics of one species-year vs plain read of its egg lines", all, scan, "ms", 1.15);
    std::printf("  query plan of the one pass:\n");
    for (const QVariantList& row : c->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + EggTally::query(selection),
                                           SelectionFilter::parameters(selection)))
        std::printf("    %s\n", qPrintable(row.value(3).toString()));
    std::fflush(stdout);
    return 0;
}
