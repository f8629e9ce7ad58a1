// How long the inbreeding figures take on a large register, beside the bare
// cost of reading the parentage, measured in the same run.
//
//   InbreedingBench [DATABASE]
//
// The database defaults to $NIDOTECA_BENCH_DB or /tmp/nidoteca-gridbench.db;
// when it does not exist, the demo aviary of 100 000 birds over 10 seasons
// (about 1 000 000 egg lines) is written there first, as the other benchmarks do.
// Targets: F of every bird, reading included, within 1 s and within 2x the bare
// read; one pair (chicks' F and common ancestors) within 10 ms once the
// parentage is read; "Melhores casais" for 300 males x 300 females within 2 s.
#include "BenchTiming.h"
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Statement.h"
#include "genetics/data/Inbreeding.h"
#include "genetics/data/Kinship.h"
#include "genetics/data/KinshipRanking.h"
#include "genetics/data/Parentage.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;

using BenchSupport::Timing;

Timing timed(const std::function<void()>& run, int runs = kRuns)
{
    return BenchSupport::timed(run, runs);
}

double bestOf(const std::function<void()>& run, int runs = kRuns)
{
    return timed(run, runs).clock;
}

// The parentage straight off the engine: the same four statements stepped,
// every text read, nothing built from them.
qint64 bareRead(sqlite3* db)
{
    qint64 bytes = 0;
    const QByteArray statements[] = {
        QByteArrayLiteral("SELECT Identificação FROM Passaros WHERE Identificação > '' ORDER BY Identificação"),
        QByteArrayLiteral("SELECT Identificação FROM Arquivo_Passaros WHERE Identificação > '' ORDER BY Identificação"),
        Parentage::AllLinksQuery().toUtf8(),
        Parentage::AllClutchesQuery().toUtf8(),
    };
    for (const QByteArray& sql : statements) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                sqlite3_column_text(s, c);
                bytes += sqlite3_column_bytes(s, c);
            }
        sqlite3_finalize(s);
    }
    return bytes;
}

const char* verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

// The youngest stock birds of a sex of the species that has most of them:
// the ones with the deepest pedigrees.
std::vector<KinshipRanking::StockBird> youngest(const db::ConnectionPtr& c, const QString& species, const char* sex,
                                               int count)
{
    std::vector<KinshipRanking::StockBird> out;
    for (const QVariantList& r : c->rows(QStringLiteral("SELECT Identificação, Raça FROM Passaros WHERE Espécie = ? AND "
                                                         "Sexo = ? ORDER BY Nascimento DESC, Identificação LIMIT ?"),
                                         {species, QString::fromLatin1(sex), count}))
        out.push_back({r.value(0).toString(), r.value(1).toString()});
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(
        argc, argv,
        "usage: InbreedingBench [DATABASE]\n"
        "  the inbreeding figures on the 100 000-bird demo aviary: the raw read of the parentage,\n"
        "  F of every bird, one pair, the best couples of 300 x 300 birds\n"
        "  DATABASE  the demo database to use (written there when missing; default: a temporary one)\n");
    const BenchSupport::DemoDatabase demo(args.value(0));
    const db::ConnectionInfo info = demo.info();
    auto c = db::Connection::open(info);

    const qint64 eggLines = c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toLongLong();
    const QString species = c->scalar(QStringLiteral("SELECT Espécie FROM Passaros GROUP BY Espécie "
                                                     "ORDER BY count(*) DESC LIMIT 1"))
                                .toString();

    qint64 bytes = 0;
    const Timing rawT = timed([&] { bytes = bareRead(c->handle()); });
    const double raw = rawT.clock;

    int birds = 0, inbred = 0;
    double sum = 0.0, worst = 0.0;
    const Timing readT = timed([&] { birds = Parentage::readAll(c).size(); });
    const double read = readT.clock;
    const Timing everyT = timed([&] {
        const Parentage p = Parentage::readAll(c);
        Inbreeding in(p);
        const std::vector<double>& f = in.allF();
        inbred = 0;
        sum = worst = 0.0;
        for (const int b : p.keptBirds()) {
            inbred += f[b] > 0.0 ? 1 : 0;
            sum += f[b];
            worst = std::max(worst, f[b]);
        }
    });
    const double every = everyT.clock;

    const Parentage parentage = Parentage::readAll(c);
    const auto males = youngest(c, species, "M", 300), females = youngest(c, species, "F", 300);
    std::vector<KinshipRanking::Couple> ranked;
    const double ranking = bestOf(
        [&] {
            Inbreeding in(parentage);
            ranked = KinshipRanking::rank(parentage, in, males, females);
        },
        3);

    // One pair: a fresh computation (nothing kept from another pair) on the
    // parentage already read, for the 20 most related couples of the ranking
    // (the most common ancestors to list).
    std::vector<std::pair<QString, QString>> pairs;
    for (auto it = ranked.rbegin(); it != ranked.rend() && pairs.size() < 20; ++it)
        pairs.emplace_back(it->male.identification, it->female.identification);
    std::vector<double> pairTimes;
    size_t ancestors = 0;
    for (const auto& [male, female] : pairs) {
        const int m = parentage.find(male), f = parentage.find(female);
        size_t listed = 0;
        pairTimes.push_back(bestOf([&] {
            Inbreeding in(parentage);
            listed = Kinship::analyse(parentage, in, m, f).ancestors.size();
        }));
        ancestors += listed;
    }
    std::sort(pairTimes.begin(), pairTimes.end());
    // The same pairs as the breeding register and the record card ask: reading their ancestry only.
    std::vector<double> fromDatabase;
    for (const auto& [male, female] : pairs)
        fromDatabase.push_back(bestOf([&] { Kinship::pairOf(c, male, female); }));
    std::sort(fromDatabase.begin(), fromDatabase.end());

    const auto median = [](const std::vector<double>& v) { return v.empty() ? 0.0 : v[v.size() / 2]; };
    std::printf("\nInbreeding on %d birds of the register (%lld egg lines); stock and archive: %d of %zu inbred, "
                "mean F %.4f, highest %.4f\n",
                birds, eggLines, inbred, parentage.keptBirds().size(), sum / std::max<size_t>(1, parentage.keptBirds().size()),
                worst);
    std::printf("  %-58s %10s %10s\n", "best of 5 runs", "ms", "cpu ms");
    std::printf("  %-58s %10.1f %10.1f   (%lld bytes of text)\n", "bare read of the parentage on the engine (R)", raw,
                rawT.processor, bytes);
    std::printf("  %-58s %10.1f %10.1f   %.2fx R (cpu %.2fx)\n", "Parentage::readAll (read, settled, ordered)", read,
                readT.processor, read / raw, readT.processor / rawT.processor);
    std::printf("  %-58s %10.1f %10.1f   %.2fx R (cpu %.2fx)  %s (<= 1000 ms, <= 2x R)\n",
                "F of every bird, reading included", every, everyT.processor, every / raw,
                everyT.processor / rawT.processor, verdict(every <= 1000.0 && every <= 2.0 * raw));
    BenchSupport::tableRatio("inbreeding: F of every bird vs bare read of the parentage", every, raw, "ms", 2.0);
    BenchSupport::tableLimit("inbreeding: F of every bird", every, "ms", 1000);
    BenchSupport::tableLimit("inbreeding: one pair after the read, slowest of 20",
                             pairTimes.empty() ? 1e9 : pairTimes.back(), "ms", 10);
    BenchSupport::tableLimit("inbreeding: best couples ranking", ranking, "ms", 2000);
    std::printf("  %-58s %10.2f   median %.2f  %s (<= 10 ms)\n", "one pair after the read: slowest of 20 (F, ancestors)",
                pairTimes.empty() ? 0.0 : pairTimes.back(), median(pairTimes),
                verdict(!pairTimes.empty() && pairTimes.back() <= 10.0));
    std::printf("  %-58s %10.2f   median %.2f\n", "one pair read from the database: slowest of 20", 
                fromDatabase.empty() ? 0.0 : fromDatabase.back(), median(fromDatabase));
    std::printf("  %-58s %10.1f   %s (<= 2000 ms; %zu couples, F %.4f to %.4f)\n",
                qPrintable(QStringLiteral("\"Melhores casais\" %1 x %2 (%3)").arg(males.size()).arg(females.size()).arg(species)),
                ranking, verdict(ranking <= 2000.0), ranked.size(), ranked.empty() ? 0.0 : ranked.front().f,
                ranked.empty() ? 0.0 : ranked.back().f);
    std::printf("  common ancestors of the 20 pairs timed: %zu\n", ancestors);
    std::printf("  plan of the reads:\n");
    for (const QString& sql : {Parentage::AllLinksQuery(), Parentage::AllClutchesQuery()})
        for (const QVariantList& r : c->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
            std::printf("    %s\n", qPrintable(r.value(3).toString()));
    std::fflush(stdout);
    return 0;
}
