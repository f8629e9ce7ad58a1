// How long the seasons compared take for every season of every species of a
// large aviary, beside one plain read of the egg lines they count.
//
//   SeasonsBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (the demo aviary of 100 000 birds over 10 seasons,
// about a million egg lines); without either, one is written to a temporary
// folder. Target: every season of every species within 1.2x the plain read
// of the egg lines it counts, with their clutches.
#include "BenchTiming.h"
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Statement.h"
#include "statistics/data/SeasonFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char* const kUsage =
    "Usage: SeasonsBench [DATABASE]\n"
    "How long the seasons compared take for all seasons of all species.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 7;

double bestOf(const std::function<void()>& run)
{
    return BenchSupport::timed(run, kRuns).clock;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    auto c = db::Connection::open(demo.info());

    // What the figures read at the least: each egg line of the clutches that
    // take part, with its state, through the join the statistics read their
    // selection by (the state table aside: unknown states are counted too).
    const auto plainRead = [&c](const QString& sql) {
        db::Statement s = c->prepare(sql);
        qint64 n = 0;
        while (s.next()) {
            s.row();
            ++n;
        }
        return n;
    };
    qint64 lines = 0;
    const double scan = bestOf([&] {
        lines = plainRead(QStringLiteral(
            "SELECT Criações_Lin.Ovo, Criações_Lin.Estado FROM Criações INNER JOIN Criações_Lin ON "
            "Criações.Ninhada = Criações_Lin.Ninhada WHERE Criações.Espécie IS NOT NULL AND Criações.Ano IS NOT NULL "
            "AND Criações.Macho IS NOT NULL AND Criações.Fêmea IS NOT NULL"));
    });
    const double table = bestOf([&] { plainRead(QStringLiteral("SELECT Ninhada, Estado FROM Criações_Lin")); });
    std::vector<SeasonFigures::Pairing> pairings;
    size_t seasons = 0, couples = 0, birds = 0;
    const double all = bestOf([&] {
        pairings = SeasonFigures::read(c);
        seasons = SeasonFigures::seasons(pairings).size();
    });
    const double ranked = bestOf([&] {
        couples = SeasonFigures::couples(pairings).size();
        birds = SeasonFigures::birds(pairings).size();
    });
    const double one = bestOf([&] { SeasonFigures::seasons(SeasonFigures::read(c, QStringLiteral("Canário"))); });
    qint64 laid = 0;
    for (const SeasonFigures::Pairing& p : pairings)
        laid += p.counts.laid;
    std::printf("\nSeasons compared: %lld egg lines (%lld with a known state), %zu pairings, %zu seasons, "
                "%zu couples, %zu birds\n",
                qlonglong(lines), qlonglong(laid), pairings.size(), seasons, couples, birds);
    std::printf("  %-58s %10s\n", "best of 7 runs", "ms");
    std::printf("  %-58s %10.1f\n", "plain read of those egg lines with their clutches (S)", scan);
    std::printf("  %-58s %10.1f   %.2fx S  %s\n", "every season of every species", all, all / scan,
                all <= 1.2 * scan ? "ok" : "MISSED");
    BenchSupport::tableRatio("seasons compared: every season of every species", all, scan, "ms", 1.2);
    std::printf("  %-58s %10.1f   %.2fx S\n", "then every couple and bird, from those counts", ranked, ranked / scan);
    std::printf("  %-58s %10.1f   %.2fx S\n", "for comparison: the seasons of one species (Canário)", one, one / scan);
    std::printf("  %-58s %10.1f   %.2fx S\n", "for comparison: plain read of the egg line table alone", table,
                table / scan);
    std::fflush(stdout);
    return 0;
}
