// How long the pedigree takes on a large register, beside the bare cost of the
// fourteen parent lookups it makes, measured in the same run.
//
//   PedigreeBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (a demo aviary of 100 000 birds over 10 seasons,
// about 1 000 000 egg lines); without either, one is written to a temporary
// folder. The birds measured are the youngest chicks of the stock, whose four
// generations are all in the register.
// Targets: the walk within 1.5x the bare lookups, and a whole pedigree (walk and
// the pedigree table rewritten) well under a tenth of a second.
#include "BenchTiming.h"
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/DemoData.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"
#include "stock/data/ParentLookup.h"
#include "stock/data/Pedigree.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: PedigreeBench [DATABASE]\n"
    "How long the pedigree takes on a large register.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 5;
constexpr int kBirds = 200;

using BenchSupport::Timing;

Timing bestOf(const std::function<void()>& run)
{
    return BenchSupport::timed(run, kRuns);
}

// One parent of one bird in one statement: egg line, clutch, parent in the
// stock or the archive, the egg line matched in any case as the register does.
QString bareQuery(const char* parentColumn)
{
    return QStringLiteral(
               "SELECT Passaros.Identificação, Arquivo_Passaros.Identificação, Passaros.Anilha, "
               "Arquivo_Passaros.Anilha "
               "FROM ((Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada) "
               "LEFT JOIN Passaros ON Passaros.Identificação = Criações.[%1]) "
               "LEFT JOIN Arquivo_Passaros ON Arquivo_Passaros.Identificação = Criações.[%1] "
               "WHERE Criações_Lin.Identificação = ? COLLATE NOCASE")
        .arg(QString::fromUtf8(parentColumn));
}

// The fourteen lookups straight on the engine: prepared once, bound, stepped,
// the four texts read; nothing of the data layer in between, and no ancestry
// read beyond the four generations (the walk reads it all to find loops).
class BareLookup {
public:
    explicit BareLookup(sqlite3* db)
    {
        for (int i = 0; i < 2; ++i) {
            const QByteArray sql = bareQuery(i == 0 ? "Macho" : "Fêmea").toUtf8();
            sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt[i], nullptr);
        }
    }
    ~BareLookup()
    {
        sqlite3_finalize(m_stmt[0]);
        sqlite3_finalize(m_stmt[1]);
    }
    // Identification of the parent (0 father, 1 mother), empty when missing.
    QByteArray find(int parent, const QByteArray& id)
    {
        if (id.trimmed().isEmpty())
            return {};
        sqlite3_stmt* s = m_stmt[parent];
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        QByteArray out;
        if (sqlite3_step(s) == SQLITE_ROW) {
            const int pick = sqlite3_column_type(s, 0) != SQLITE_NULL ? 0 : 1;
            out = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, pick)), sqlite3_column_bytes(s, pick));
            const int ring = sqlite3_column_type(s, 2) != SQLITE_NULL ? 2 : 3;
            m_ringBytes += sqlite3_column_bytes(s, ring);
        }
        sqlite3_reset(s);
        return out;
    }
    qint64 ringBytes() const { return m_ringBytes; }

private:
    sqlite3_stmt* m_stmt[2] = {nullptr, nullptr};
    qint64 m_ringBytes = 0;
};

const char* verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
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

    std::vector<std::pair<QString, QString>> birds;
    for (const QVariantList& r :
         c->rows(QStringLiteral("SELECT Identificação, Anilha FROM Passaros WHERE Ninhada IS NOT NULL "
                                "ORDER BY Nascimento DESC LIMIT ?"),
                 {kBirds}))
        birds.emplace_back(r.value(0).toString(), r.value(1).toString());
    const qint64 eggLines = c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toLongLong();

    ParentLookup lookup(c);
    int found = 0;
    const Timing walk = bestOf([&] {
        found = 0;
        for (const auto& [id, ring] : birds) {
            const Pedigree p = Pedigree::Walk(lookup, id, ring);
            for (int i = 1; i < Pedigree::Birds; ++i)
                found += p.bird(i) == CAve() ? 0 : 1;
        }
    });

    BareLookup bare(c->handle());
    int bareFound = 0;
    const Timing raw = bestOf([&] {
        bareFound = 0;
        for (const auto& [id, ring] : birds) {
            QByteArray tree[Pedigree::Birds];
            tree[0] = id.toUtf8();
            for (int i = 0; 2 * i + 2 < Pedigree::Birds; ++i) {
                tree[2 * i + 1] = bare.find(0, tree[i]);
                tree[2 * i + 2] = bare.find(1, tree[i]);
            }
            for (int i = 1; i < Pedigree::Birds; ++i)
                bareFound += tree[i].isEmpty() ? 0 : 1;
        }
    });

    const Timing whole = bestOf([&] {
        for (const auto& [id, ring] : birds)
            Pedigree::Walk(lookup, id, ring).Store(c);
    });

    // What the walk reads beyond the fourteen: the whole ancestry, where a loop may close.
    qint64 ancestry = 0;
    int deepest = 0, largest = 0;
    for (const auto& [id, ring] : birds) {
        const Parentage p = Parentage::readAncestry(c, {id});
        ancestry += p.size();
        largest = std::max(largest, p.size());
        deepest = std::max(deepest, p.generations());
    }

    const int n = int(birds.size());
    std::printf("\nPedigree of %d chicks, %lld egg lines in the register, %d of %d ancestors found (bare: %d)\n", n,
                eggLines, found, n * (Pedigree::Birds - 1), bareFound);
    std::printf("Ancestry read for the loops: %.1f birds per pedigree (largest %d, %d generations deep)\n",
                double(ancestry) / n, largest, deepest);
    std::printf("  %-42s %10s %12s %12s\n", "best of 5 runs", "ms total", "ms/pedigree", "cpu ms/ped.");
    const auto line = [n](const char* what, const Timing& t) {
        std::printf("  %-42s %10.2f %12.4f %12.4f", what, t.clock, t.clock / n, t.processor / n);
    };
    line("bare lookups on the engine (B)", raw);
    std::printf("\n");
    line("walk: ParentLookup + Pedigree::Walk", walk);
    std::printf("   %.2fx B (cpu %.2fx)  %s\n", walk.clock / raw.clock, walk.processor / raw.processor,
                verdict(walk.clock <= 1.5 * raw.clock));
    line("walk and the pedigree table rewritten", whole);
    std::printf("   %s (< 100 ms)\n", verdict(whole.clock / n < 100.0));
    BenchSupport::tableRatio("pedigree: walk vs bare lookups", walk.clock, raw.clock, "ms", 1.5);
    BenchSupport::tableLimit("pedigree: one pedigree, walk and table rewritten", whole.clock / n, "ms", 100);
    std::printf("  plan of the ancestry's read:\n");
    for (const QVariantList& r : c->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + Parentage::AncestryQuery(), {QString()}))
        std::printf("    %s\n", qPrintable(r.value(3).toString()));
    std::fflush(stdout);
    return 0;
}
