// How fast the stock list shows a large stock, sorts it by age and moves a
// thousand birds to the archive, each beside the engine's own stepping of the
// same query in the same run.
//
//   BirdListBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (the demo aviary of 100 000 birds the other
// benchmarks use); without either, one is written to a temporary folder. The
// move runs on a copy, so the database itself is left as it was.
// Targets: the list's first screenful and the sort by IDADE within 1.5x the
// stepping of their query; the move of 1 000 birds well under a second. The
// verdicts are on processor time, which a busy machine disturbs least.
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/Dialogs.h"
#include "core/data/DbConnection.h"
#include "core/data/DemoData.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"
#include "stock/data/BirdListQueries.h"
#include "stock/frmAves.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const char* const kUsage =
    "Usage: BirdListBench [DATABASE]\n"
    "How fast the stock list shows, sorts and moves birds on a large stock.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 5;

// Processor time of this thread: on a machine shared with other work it
// varies far less than the time on the clock.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Timing {
    double wall = 1e300;
    double cpu = 1e300;
};

Timing bestOf(int runs, const std::function<void()>& run)
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        run();
        best.cpu = std::min(best.cpu, cpuMs() - cpu);
        best.wall = std::min(best.wall, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The engine alone: prepare, bind, step to the end, nothing kept.
Timing rawStepping(const db::ConnectionPtr& c, const QString& sql, int& rows)
{
    return bestOf(kRuns, [&] {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(c->handle(), text.constData(), int(text.size()), &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, "%", 1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, "%", 1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(stmt);
    });
}

const char* verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

// The user types nothing in the species box and presses Enter: every species.
void chooseAllSpecies(frmAves& window)
{
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    combo->setEditText(QStringLiteral(" "));
    Q_EMIT combo->lineEdit()->returnPressed();
}

void paintFirstScreen(DataGrid* grid)
{
    grid->view()->viewport()->grab();
}

void rightClickHeading(DataGrid* grid, const QString& column)
{
    QHeaderView* h = grid->view()->horizontalHeader();
    const int index = grid->column(column).index();
    const QPointF at(h->sectionViewportPosition(index) + h->sectionSize(index) / 2, h->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, h->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &press);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    Dialogs::setMessageResponder([](const Dialogs::MessageRequest& r) {
        if (r.buttons & QMessageBox::Yes)
            return QMessageBox::Yes;
        std::printf("  message: %s\n", qPrintable(r.text));
        return QMessageBox::Ok;
    });
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const QString path = demo.path();
    const db::ConnectionInfo info = demo.info();
    DbConnection::Open(info);

    const QString listSql = BirdListQueries::ListQuery(BirdListQueries::Stock(), BirdListQueries::InitialOrder());
    const QString sortedSql = BirdListQueries::ListQuery(
        BirdListQueries::Stock(), BirdListQueries::OrderClauseFor(BirdListQueries::Stock(), QStringLiteral("IDADE")));
    int rows = 0;
    const Timing rawList = rawStepping(DbConnection::get(), listSql, rows);
    int sortedRows = 0;
    const Timing rawSorted = rawStepping(DbConnection::get(), sortedSql, sortedRows);

    frmAves window;
    window.resize(1200, 800);
    window.show();
    auto* grid = window.findChild<DataGrid*>(QStringLiteral("Grid"));
    const Timing load = bestOf(kRuns, [&] {
        chooseAllSpecies(window);
        paintFirstScreen(grid);
    });
    const int shown = grid->view()->rowAt(grid->view()->viewport()->height() - 1) - grid->view()->rowAt(0) + 1;

    rightClickHeading(grid, QStringLiteral("IDADE"));
    auto* sortItem = window.findChild<QAction*>(QStringLiteral("mnuOrdenar"));
    const Timing sort = bestOf(kRuns, [&] {
        sortItem->trigger();
        paintFirstScreen(grid);
    });
    const QString youngest = grid->column(QStringLiteral("IDADE")).cellText(grid->recordSet()->bookmark(0));

    std::printf("\nStock list (Plantel), every species and breed: %d rows, %d in the first screenful\n", rows, shown);
    std::printf("  %-52s %10s %10s   %s\n", "best of 5 runs", "wall ms", "cpu ms", "ratio (cpu)");
    std::printf("  %-52s %10.1f %10.1f\n", "engine: step the list query to the end (S)", rawList.wall, rawList.cpu);
    std::printf("  %-52s %10.1f %10.1f   %.3fx S  %s\n", "LoadGrid until the first screenful is painted", load.wall,
                load.cpu, load.cpu / rawList.cpu, verdict(load.cpu <= 1.5 * rawList.cpu));
    std::printf("  %-52s %10.1f %10.1f\n", "engine: step the IDADE-sorted query to the end (T)", rawSorted.wall,
                rawSorted.cpu);
    std::printf("  %-52s %10.1f %10.1f   %.3fx T  %s\n", "sort by IDADE until the first screenful is painted",
                sort.wall, sort.cpu, sort.cpu / rawSorted.cpu, verdict(sort.cpu <= 1.5 * rawSorted.cpu));
    BenchSupport::tableRatio("stock: LoadGrid to the first screenful vs stepping the query (cpu)", load.cpu,
                             rawList.cpu, "ms", 1.5);
    BenchSupport::tableRatio("stock: sort by IDADE to the first screenful vs stepping (cpu)", sort.cpu, rawSorted.cpu,
                             "ms", 1.5);
    std::printf("  first rows after the sort: %s", qPrintable(youngest));
    for (int r = 1; r < 3; ++r)
        std::printf(", %s", qPrintable(grid->column(QStringLiteral("IDADE")).cellText(grid->recordSet()->bookmark(r))));
    std::printf(" (youngest: %s)\n",
                qPrintable(DbConnection::get()->scalar(QStringLiteral("SELECT MAX(Nascimento) FROM Passaros")).toString()));
    window.close();

    // The move works on a copy of the database.
    const QString copy = scratch.filePath(QStringLiteral("move.db"));
    QFile::copy(path, copy);
    DbConnection::Open(db::ConnectionInfo{copy, info.password, false});
    const int archivedBefore = DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt();
    Timing moveTime;
    int moved = 0;
    for (int run = 0; run < 3; ++run) {
        frmAves mover;
        mover.resize(1200, 800);
        mover.show();
        chooseAllSpecies(mover);
        auto* g = mover.findChild<DataGrid*>(QStringLiteral("Grid"));
        db::RecordSet* rs = g->recordSet();
        while (rs->loadedCount() < 10000 && rs->canFetchMore())
            rs->fetchMore();
        // A thousand rows chosen at once in the view; the move is what is timed.
        const QAbstractItemModel* shown = g->view()->model();
        QItemSelection selection;
        for (int r = 0; r < 10000; r += 10)
            selection.select(shown->index(r, 0), shown->index(r, shown->columnCount() - 1));
        g->view()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        const int before = DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt();
        const Timing once = bestOf(1, [&] { mover.findChild<QAction*>(QStringLiteral("mnuArqAdd"))->trigger(); });
        moveTime.wall = std::min(moveTime.wall, once.wall);
        moveTime.cpu = std::min(moveTime.cpu, once.cpu);
        moved = DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt() - before;
        mover.close();
    }
    std::printf("\nMove of %d selected birds to the archive (archive held %d before)\n", moved, archivedBefore);
    std::printf("  %-52s %10.1f %10.1f   %s\n", "copies and deletion, one unit of work (best of 3)", moveTime.wall,
                moveTime.cpu, verdict(moveTime.cpu < 1000 && moved == 1000));
    BenchSupport::tableLimit("stock: move 1000 birds to the archive (cpu)", moved == 1000 ? moveTime.cpu : 1e9, "ms",
                             1000);
    std::fflush(stdout);
    return 0;
}
