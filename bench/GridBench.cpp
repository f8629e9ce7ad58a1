// How fast the grid shows and reads a large stock list, beside the record
// set's own read of the same query.
//
//   GridBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (as "nidoteca-admin demo --birds 100000 --seasons
// 10"); without either, a demo aviary is written to a temporary folder.
// Targets: the first screenful within 1.5x the record set's read of the whole
// query, the read of every cell through the grid's model within 1.10x, and the
// record set holding at most 200 bytes a row of the stock, 250 of egg lines.
#include "BenchTiming.h"
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/grid/DataGrid.h"
#include "core/data/DemoData.h"
#include "core/data/RecordSet.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTableView>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: GridBench [DATABASE]\n"
    "How fast the grid shows and reads a large stock list.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

const QString kStockList = QStringLiteral(
    "SELECT Passaros.Espécie, Passaros.Raça, Passaros.Identificação, Passaros.Anilha, Passaros.Estado AS Estado, "
    "Passaros.Sexo, Concat(Int(DateDiff('y', Nascimento, Now()) / 365), ' Anos ', "
    "Int((DateDiff('y', Nascimento, Now()) / 365 - Int(DateDiff('y', Nascimento, Now()) / 365)) * 12), ' Meses') AS IDADE, "
    "Passaros.[Valor Estimado] "
    "FROM Passaros INNER JOIN Passaros_Estado ON Passaros.Estado = Passaros_Estado.CodEstado "
    "WHERE Passaros.Espécie LIKE ? AND Passaros.Raça LIKE ? ORDER BY Identificação");
const QVariantList kAll{QStringLiteral("%"), QStringLiteral("%")};
// The breeding register's egg lines with every selection box blank, cut at 100 000 rows.
const QString kEggLines = QStringLiteral(
    "SELECT Criações_Lin.Ninhada, Ovo, [Data de Postura], [Nascimento Previsto], Estado, [Data de Eclosão], "
    "[Data de Separação], Identificação, Anilha, Sexo, Criações_Lin.Observações, Loc "
    "FROM Criações_Lin INNER JOIN Criações ON Criações_Lin.Ninhada = Criações.Ninhada "
    "WHERE Criações.Espécie LIKE ? AND Criações.Ano LIKE ? AND Criações.Macho LIKE ? AND Criações.Fêmea LIKE ? "
    "AND Criações_Lin.Ninhada LIKE ? ORDER BY Criações_Lin.Ninhada, Ovo LIMIT 100000");
const QVariantList kAnyEgg{QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%"),
                           QStringLiteral("%")};
constexpr int kRuns = 5;

double bestOf(const std::function<void()>& run)
{
    return BenchSupport::timed(run, kRuns).clock;
}

// Both what the heap hands out and the large blocks the allocator maps on their own.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

const char* verdict(double value, double limit)
{
    return value <= limit ? "ok" : "MISSED";
}


void measure(const char* title, const char* shortName, double bytesPerRow, const db::ConnectionInfo& info,
             const QString& sql, const QVariantList& params)
{
    auto connection = db::Connection::open(info);
    int rows = 0;
    const double statementRead = bestOf([&] {
        db::Statement s = connection->prepare(sql);
        s.bindAll(params);
        rows = 0;
        while (s.next()) {
            s.row();
            ++rows;
        }
    });

    db::RecordSet warm; // the record set keeps its connection between opens, as a screen's does
    warm.open(info, sql, params);
    const double recordSetRead = bestOf([&] {
        warm.open(info, sql, params);
        warm.fetchAll();
    });
    warm.close();

    // The rows, without the pages the record set's connection keeps (its page
    // cache, as large as the setting allows, shown apart).
    const size_t before = heapInUse();
    size_t held = 0;
    int cached = 0;
    {
        db::RecordSet measured;
        measured.open(info, sql, params);
        measured.fetchAll();
        int highest = 0;
        sqlite3_db_status(measured.connection()->handle(), SQLITE_DBSTATUS_CACHE_USED, &cached, &highest, 0);
        held = heapInUse() - before - size_t(cached);
    }

    DataGrid grid;
    grid.resize(1200, 800);
    grid.show();
    db::RecordSet shown;
    shown.open(info, sql, params);
    const double firstScreen = bestOf([&] {
        shown.open(info, sql, params);
        grid.setRecordSet(&shown);
        grid.view()->viewport()->grab(); // renders the visible rows, as a paint does
    });

    const double modelRead = bestOf([&] {
        shown.open(info, sql, params);
        grid.setRecordSet(&shown);
        QAbstractItemModel* m = grid.view()->model();
        while (m->canFetchMore({}))
            m->fetchMore({});
        const int n = m->rowCount();
        const int columns = m->columnCount();
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < columns; ++c)
                m->index(r, c).data(Qt::DisplayRole);
    });

    // Scrolling the whole list: one screenful painted per step.
    QScrollBar* bar = grid.view()->verticalScrollBar();
    const int steps = 200;
    QElapsedTimer scroll;
    scroll.start();
    for (int i = 0; i < steps; ++i) {
        bar->setValue(int(qint64(bar->maximum()) * i / steps));
        grid.view()->viewport()->grab();
    }
    const double perScreen = scroll.nsecsElapsed() / 1e6 / steps;

    std::printf("\n%s: %d rows, %d columns, %d rows in one screenful\n", title, rows, grid.columnCount(),
                grid.view()->rowAt(grid.view()->viewport()->height() - 1) - grid.view()->rowAt(0) + 1);
    std::printf("  %-44s %10s\n", "best of 5 runs", "ms");
    std::printf("  %-44s %10.1f\n", "statement read of the whole query", statementRead);
    std::printf("  %-44s %10.1f\n", "record set read of the whole query (R)", recordSetRead);
    std::printf("  %-44s %10.1f   %.3fx R  %s\n", "grid: open and paint the first screenful", firstScreen,
                firstScreen / recordSetRead, verdict(firstScreen, 1.5 * recordSetRead));
    std::printf("  %-44s %10.1f   %.2fx R  %s\n", "grid: read every cell through the model", modelRead,
                modelRead / recordSetRead, verdict(modelRead, 1.10 * recordSetRead));
    std::printf("  %-44s %10.2f\n", "grid: paint one screenful while scrolling", perScreen);
    std::printf("  memory held by the record set: %.1f MB, %.0f bytes per row (and %.1f MB of pages in its connection's cache)\n",
                held / 1048576.0, double(held) / std::max(1, rows), cached / 1048576.0);
    std::fflush(stdout);
    const QByteArray name(shortName);
    BenchSupport::tableRatio(name + ": grid, first screenful vs record set read", firstScreen, recordSetRead, "ms", 1.5);
    BenchSupport::tableRatio(name + ": grid, every cell through the model vs record set read", modelRead,
                             recordSetRead, "ms", 1.10);
    BenchSupport::tableLimit(name + ": memory held by the record set", double(held) / std::max(1, rows), "B/row",
                             bytesPerRow, QStringLiteral("%1 rows").arg(rows));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const db::ConnectionInfo info = demo.info();
    measure("Stock list (Plantel), every species and breed", "stock", 200, info, kStockList, kAll);
    measure("Egg lines of the breeding register", "egg lines", 250, info, kEggLines, kAnyEgg);
    return 0;
}
