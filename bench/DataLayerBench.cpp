// Reading a large query through the data layer, side by side with stepping the
// same query on the raw SQLCipher C API in the same run. The figures are
// processor time (of this process: what other programs on a busy machine
// take least from), the median of five runs.
//
//   DataLayerBench [DATABASE]
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (a 100,000-bird, ten-season demo aviary, about a
// million egg lines); without either, one is written to a temporary folder.
#include "BenchTable.h"
#include "BenchTiming.h"
#include "DemoDatabase.h"
#include "core/data/Connection.h"
#include "core/data/DemoData.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/data/RecordSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

extern "C" int sqlite3_key(sqlite3* db, const void* pKey, int nKey);

namespace {

const char* const kUsage =
    "Usage: DataLayerBench [DATABASE]\n"
    "Reads a large query through the data layer and through the raw C API.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing); without either, one is written to a temporary folder\n"
    "and removed at the end.\n";

const char* kQuery =
    "SELECT Criações_Lin.*, Criações.Macho, Criações.Fêmea, Criações.Espécie "
    "FROM Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada";

// Every value is read, as a program that shows the rows would.
double rawRead(const QString& path, const QByteArray& key, qint64& rows)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_key(db, key.constData(), int(key.size()));
    // The page cache the program's connections have.
    sqlite3_exec(db, ("PRAGMA cache_size = -" + QByteArray::number(SettingsStore::PageCacheMiB(QFileInfo(path).size()) * 1024)).constData(),
                 nullptr, nullptr, nullptr);
    const double t0 = BenchSupport::processorMs();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    qint64 checksum = 0;
    rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: checksum += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: checksum += qint64(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT: checksum += sqlite3_column_bytes(st, i) + sqlite3_column_text(st, i)[0]; break;
            default: break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(st);
    const double ms = BenchSupport::processorMs() - t0;
    sqlite3_close(db);
    if (checksum == 42)
        std::puts("");
    return ms;
}

double layerRead(const QString& path, const QString& password, qint64& rows)
{
    auto c = db::Connection::open({path, password, true});
    const double t0 = BenchSupport::processorMs();
    auto st = c->prepare(QString::fromUtf8(kQuery));
    qint64 checksum = 0;
    rows = 0;
    while (st.next()) {
        const QVariantList r = st.row();
        checksum += r.size();
        ++rows;
    }
    const double ms = BenchSupport::processorMs() - t0;
    if (checksum == 42)
        std::puts("");
    return ms;
}

// What a screen holds: the record set reads every row on its own connection.
double recordSetRead(const db::ConnectionInfo& info, qint64& rows)
{
    db::RecordSet rs;
    const double t0 = BenchSupport::processorMs();
    rs.open(info, QString::fromUtf8(kQuery));
    rs.fetchAll();
    rows = rs.loadedCount();
    return BenchSupport::processorMs() - t0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const QString password = demo.info().password;
    const QString path = demo.path();
    std::vector<double> raw, layer, held;
    qint64 rawRows = 0, layerRows = 0, heldRows = 0;
    // Alternate the two so both see the same cache and machine load.
    for (int i = 0; i < 5; ++i) {
        raw.push_back(rawRead(path, password.toUtf8(), rawRows));
        layer.push_back(layerRead(path, password, layerRows));
        held.push_back(recordSetRead(demo.info(), heldRows));
    }
    const double r = median(raw), l = median(layer), h = median(held);
    std::printf("query: %s\n", kQuery);
    std::printf("rows: %lld (data layer %lld)\n", (long long)rawRows, (long long)layerRows);
    std::printf("raw C API stepping : median %.1f ms (min %.1f)\n", r, *std::min_element(raw.begin(), raw.end()));
    std::printf("data layer (QVariant rows): median %.1f ms (min %.1f)\n", l, *std::min_element(layer.begin(), layer.end()));
    std::printf("record set, every row held: median %.1f ms (min %.1f), %lld rows\n", h,
                *std::min_element(held.begin(), held.end()), (long long)heldRows);
    std::printf("ratio data layer / raw: %.2f (target at most 1.30)\n", l / r);
    std::printf("ratio record set / raw: %.2f (target at most 1.10)\n", h / r);
    BenchSupport::tableRatio("data layer: record set, full read of the egg-line join vs raw stepping", h, r, "ms", 1.10);
    BenchSupport::tableRatio("data layer: statement rows as QVariant lists vs raw stepping", l, r, "ms", 1.30);
    return 0;
}
