// How the size of the database's page cache changes the reads of a large
// aviary: the whole stock list as "Plantel" reads it, and the egg lines of the
// breeding register, each read again on a connection that has read it once
// (a screen's own connection, as the user works). Beside each size, the
// process's peak memory after that size's reads.
//
//   PageCacheBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (the demo aviary of 100 000 birds); without
// either, one is written to a temporary folder.
// Target: with the default size the stock read again takes at most 1.10x what
// it takes with a cache that holds the whole file. The million egg lines are
// shown for comparison: no sound default holds a whole register.
#include "BenchTable.h"
#include "BenchTiming.h"
#include "DemoDatabase.h"
#include "core/data/Connection.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"
#include "stock/data/BirdListQueries.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: PageCacheBench [DATABASE]\n"
    "How the page cache's size changes the reads of a large aviary.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing); without either, one is written to a temporary folder.\n";

const QString kEggLines = QStringLiteral(
    "SELECT Criações_Lin.*, Criações.Macho, Criações.Fêmea, Criações.Espécie "
    "FROM Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada");

qint64 readAll(const db::ConnectionPtr& c, const QString& sql)
{
    db::Statement s = c->prepare(sql);
    qint64 rows = 0;
    while (s.next()) {
        s.row();
        ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const QString stock = BirdListQueries::ListQuery(BirdListQueries::Stock(), BirdListQueries::InitialOrder());
    const int whole = int(QFileInfo(demo.path()).size() / (1024 * 1024)) + 16;
    // What the program gives a connection to this file, unless set otherwise.
    const int program = SettingsStore::PageCacheMiB(QFileInfo(demo.path()).size());
    std::vector<int> sizes{2, 8, 16, 32, 64, 128};
    if (std::find(sizes.begin(), sizes.end(), program) == sizes.end())
        sizes.push_back(program);
    std::sort(sizes.begin(), sizes.end());
    sizes.push_back(std::max(whole, 2 * sizes.back()));
    struct Result {
        int mib;
        double stock, eggs;
    };
    std::vector<Result> results;
    std::printf("database: %s, %lld MB; the program's page cache for it %d MiB a connection\n", qPrintable(demo.path()),
                (long long)(QFileInfo(demo.path()).size() / (1024 * 1024)), program);
    std::printf("  %-10s %14s %18s   (processor ms, best of 7 and of 3 runs)\n", "cache MiB", "stock ms", "egg lines ms");
    for (const int mib : sizes) {
        auto c = db::Connection::open(demo.info());
        c->execute(QStringLiteral("PRAGMA cache_size = %1").arg(-qint64(mib) * 1024));
        readAll(c, stock); // the first read fills the cache as far as it holds
        // Processor time, best of the runs: what a busy machine disturbs least.
        const double s = BenchSupport::timed([&] { readAll(c, stock); }, 7).processor;
        readAll(c, kEggLines);
        const double e = BenchSupport::timed([&] { readAll(c, kEggLines); }, 3).processor;
        results.push_back({mib, s, e});
        std::printf("  %-10d %14.1f %18.1f\n", mib, s, e);
        std::fflush(stdout);
    }
    // With the size the program uses, against a cache that holds the whole file.
    const Result& all = results.back();
    auto chosen = results.front();
    for (const Result& r : results)
        if (r.mib == program)
            chosen = r;
    BenchSupport::tableRatio(QByteArray("page cache ") + QByteArray::number(chosen.mib)
                                 + " MiB: stock read again vs a cache of the whole file",
                             chosen.stock, all.stock, "ms", 1.10);
    BenchSupport::tableInfo(QByteArray("page cache ") + QByteArray::number(chosen.mib)
                                + " MiB: every egg line read again vs a cache of the whole file",
                            chosen.eggs, all.eggs, "ms");
    BenchSupport::tableInfo("page cache of the engine's own 2 MiB: stock read again vs the whole file",
                            results.front().stock, all.stock, "ms");
    return 0;
}
