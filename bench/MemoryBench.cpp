// Peak memory of the program with the whole stock of a large aviary open in
// "Plantel": the main window is shown, the screen opened from its menu, every
// species chosen and the list scrolled to its last bird, so that every row is
// held; then the kernel's high-water mark of the process (VmHWM) is read.
// Beside it, the same mark with the main window alone, and what the record set
// itself holds per row.
//
//   MemoryBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (the demo aviary of 100 000 birds, 85 000 of them
// in stock); without either, one is written to a temporary folder.
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "app/RequestHandlers.h"
#include "app/frmMDI.h"
#include "core/Dialogs.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "core/grid/DataGrid.h"
#include "core/data/RecordSet.h"
#include "stock/frmAves.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const kUsage =
    "Usage: MemoryBench [DATABASE]\n"
    "Peak memory (VmHWM) of the program with the whole stock open in \"Plantel\".\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing); without either, one is written to a temporary folder.\n";

// A line of /proc/self/status, in kB ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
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
        std::printf("  message: %s\n", qPrintable(r.text));
        return (r.buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    DbConnection::Open(demo.info());
    // The screens' requests answered as the program answers them.
    RequestHandlers::install();

    frmMDI mdi;
    mdi.resize(1366, 768);
    mdi.show();
    settle();
    const long mainWindow = statusKb("VmHWM");

    mdi.findChild<QAction*>(QStringLiteral("mnuAvPlantel"))->trigger();
    settle();
    auto* screen = qobject_cast<frmAves*>(mdi.mdiArea()->activeSubWindow()->widget());
    if (!screen) {
        std::fprintf(stderr, "\"Plantel\" did not open\n");
        return 1;
    }
    // Every species: the species box left blank and Enter pressed.
    auto* combo = screen->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    combo->setEditText(QStringLiteral(" "));
    Q_EMIT combo->lineEdit()->returnPressed();
    settle();
    // Scrolled to the last bird, the way the view reads on: every row held.
    auto* grid = screen->findChild<DataGrid*>(QStringLiteral("Grid"));
    QAbstractItemModel* model = grid->view()->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    grid->view()->scrollToBottom();
    grid->view()->viewport()->grab();
    settle();
    const int rows = grid->recordSet()->loadedCount();
    const long peak = statusKb("VmHWM");
    const long resident = statusKb("VmRSS");

    std::printf("\"Plantel\" with every species: %d birds held, %d columns\n", rows, grid->columnCount());
    std::printf("  main window alone:  VmHWM %.1f MB\n", mainWindow / 1024.0);
    std::printf("  with the stock:     VmHWM %.1f MB, VmRSS %.1f MB (%.0f bytes per bird above the main window)\n",
                peak / 1024.0, resident / 1024.0, (peak - mainWindow) * 1024.0 / std::max(1, rows));
    std::fflush(stdout);
    // The issue of memory is the rows: the record set's (at most 200 bytes a
    // row) and the pages the connections keep (up to the page cache setting,
    // 32 MiB each by default) come on top of the main window.
    BenchSupport::tableLimit("program peak (VmHWM) with the whole stock open in Plantel", peak / 1024.0, "MB", 100,
                             QStringLiteral("%1 MB main window alone").arg(mainWindow / 1024.0, 0, 'f', 1));
    return rows > 0 ? 0 : 1;
}
