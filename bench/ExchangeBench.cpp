// Exchange with spreadsheets on the 100 000-bird demo aviary: the stock out to
// CSV and to an Excel workbook (beside the bare read of the same rows, which no
// export can beat), 10 000 rows of birds checked and imported into
// an empty database, and 100 cage cards laid out and written to PDF. Each
// step runs three times; the best and the worst run are printed, with the
// processor time of the best beside the clock.
//
// The workbook is also written by libxlsxwriter alone, from the same cells
// held in memory: what the export is measured against.
//
//   ExchangeBench [database]   (see DemoDatabase.h for the default)
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/Money.h"

#include "core/data/Connection.h"
#include "core/data/Schema.h"
#include "core/data/Statement.h"
#include "exchange/data/BirdImport.h"
#include "exchange/data/ExportCatalogue.h"
#include "exchange/data/QuerySource.h"
#include "exchange/data/SheetReader.h"
#include "exchange/data/RowExport.h"
#include "reports/data/PagePainter.h"
#include "reports/data/ReportEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <ctime>
#include <functional>
#include <variant>
#include <vector>

namespace {

struct Timing {
    double best = 1e9, worst = 0, cpu = 0;
};

Timing measure(const std::function<void()>& step)
{
    Timing t;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        const std::clock_t cpu0 = std::clock();
        clock.start();
        step();
        const double s = double(clock.nsecsElapsed()) / 1e9;
        const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        if (s < t.best) {
            t.best = s;
            t.cpu = cpu;
        }
        t.worst = std::max(t.worst, s);
    }
    return t;
}

// A step without a target (target 0) is printed for comparison only.
void print(QTextStream& out, const QString& what, const Timing& t, double target = 0)
{
    out << what << ": best " << QString::number(t.best, 'f', 3) << " s (processor " << QString::number(t.cpu, 'f', 3)
        << " s), worst " << QString::number(t.worst, 'f', 3) << " s";
    if (target > 0)
        out << "; target " << target << " s" << (t.best <= target ? "" : "  ** OVER **");
    out << "\n";
    out.flush();
    if (target > 0)
        BenchSupport::tableLimit(what.section(QLatin1String(" ("), 0, 0).toUtf8(), t.best * 1000, "ms", target * 1000);
}

// A cell as the library takes it: a number, a date (with its format), or UTF-8 text.
using Cell = std::variant<std::monostate, double, QDate, QByteArray>;

std::vector<std::vector<Cell>> cellsOf(const db::ConnectionPtr& connection, const QString& sql, QStringList& headings)
{
    db::Statement query = connection->prepare(sql);
    headings.clear();
    for (const db::ColumnInfo& c : query.columns())
        headings << c.name;
    std::vector<std::vector<Cell>> rows;
    while (query.next()) {
        std::vector<Cell> row;
        for (const QVariant& v : query.row()) {
            if (v.isNull())
                row.emplace_back();
            else if (v.metaType() == QMetaType::fromType<Money>())
                row.emplace_back(v.value<Money>().toDouble());
            else if (v.typeId() == QMetaType::QDate)
                row.emplace_back(v.toDate());
            else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Bool)
                row.emplace_back(v.toDouble());
            else
                row.emplace_back(v.toString().toUtf8());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The library alone, rows streamed to the file as the export streams them.
void libraryWrites(const std::vector<std::vector<Cell>>& rows, const QStringList& headings, const QString& file)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(file);
    lxw_workbook* book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Plantel");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    for (int c = 0; c < headings.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c].toUtf8().constData(), nullptr);
    lxw_row_t r = 1;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            const Cell& cell = row[c];
            if (const double* d = std::get_if<double>(&cell)) {
                worksheet_write_number(sheet, r, lxw_col_t(c), *d, nullptr);
            } else if (const QDate* day = std::get_if<QDate>(&cell)) {
                lxw_datetime when{day->year(), day->month(), day->day(), 0, 0, 0};
                worksheet_write_datetime(sheet, r, lxw_col_t(c), &when, date);
            } else if (const QByteArray* text = std::get_if<QByteArray>(&cell)) {
                worksheet_write_string(sheet, r, lxw_col_t(c), text->constData(), nullptr);
            }
        }
        ++r;
    }
    workbook_close(book);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = BenchSupport::arguments(
        argc, argv,
        "usage: ExchangeBench [DATABASE]\n"
        "  export of the 100 000-bird demo stock to CSV and XLSX, import of 10 000 rows, 100 cage cards\n"
        "  DATABASE  the demo database to use (written there when missing; default: a temporary one)\n");
    const BenchSupport::DemoDatabase demo(args.value(0));
    const QString path = demo.path();
    db::ConnectionInfo info = demo.info();
    info.readOnly = true;
    auto connection = db::Connection::open(info);
    QTemporaryDir dir;
    ExportCatalogue::Entry stock;
    ExportCatalogue::find(QStringLiteral("plantel"), stock);
    const int birds = connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt();
    out << "stock: " << birds << " birds\n";

    // The floor under every export: the stock query stepped through, each value
    // fetched from the engine (text as its bytes) and dropped; then the same
    // rows read as the data layer hands them on.
    qint64 checksum = 0;
    const Timing bare = measure([&] {
        db::Statement query = connection->prepare(stock.sql);
        sqlite3_stmt* s = query.handle();
        const int n = sqlite3_column_count(s);
        while (query.next()) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: checksum += sqlite3_column_int64(s, c); break;
                case SQLITE_FLOAT: checksum += qint64(sqlite3_column_double(s, c)); break;
                case SQLITE_NULL: break;
                default: checksum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) != nullptr);
                }
            }
        }
    });
    print(out, QStringLiteral("raw read of the stock rows (values fetched and dropped)"), bare);
    const Timing values = measure([&] {
        db::Statement query = connection->prepare(stock.sql);
        while (query.next())
            checksum += query.row().size();
    });
    print(out, QStringLiteral("read of the stock rows as the data layer's values"), values);
    if (checksum == 0)
        out << "(no rows read)\n";

    double xlsxExport = 0, xlsxAlone = 0;
    for (const auto& [format, name, target] :
         {std::tuple{exchange::Format::Csv, QStringLiteral("plantel.csv"), 1.0},
          std::tuple{exchange::Format::CsvExcel, QStringLiteral("plantel-excel.csv"), 1.0},
          std::tuple{exchange::Format::Xlsx, QStringLiteral("plantel.xlsx"), 3.0}}) {
        const QString file = dir.filePath(name);
        const Timing t = measure([&] {
            exchange::QuerySource source(connection, stock.sql);
            exchange::exportRows(source, file, format, stock.name, path);
        });
        print(out, QStringLiteral("export of the stock to %1 (%2 MB)").arg(name).arg(QFileInfo(file).size() / 1e6, 0, 'f', 1), t,
               target);
        if (format == exchange::Format::Xlsx)
            xlsxExport = t.best;
    }

    {
        QStringList headings;
        const auto cells = cellsOf(connection, stock.sql, headings);
        const QString library = dir.filePath(QStringLiteral("biblioteca.xlsx"));
        const Timing alone = measure([&] { libraryWrites(cells, headings, library); });
        print(out, QStringLiteral("libxlsxwriter alone writing the same cells from memory (%1 MB)")
                       .arg(QFileInfo(library).size() / 1e6, 0, 'f', 1), alone);
        xlsxAlone = alone.best;
    }
    BenchSupport::tableRatio("XLSX export of the stock vs libxlsxwriter writing the same cells from memory",
                             xlsxExport * 1000, xlsxAlone * 1000, "ms", 1.2);

    // 10 000 birds of the export, into an empty database, every check made.
    const QString sample = dir.filePath(QStringLiteral("dez-mil.csv"));
    {
        exchange::QuerySource source(connection, stock.sql + QStringLiteral(" LIMIT 10000"));
        exchange::exportRows(source, sample, exchange::Format::Csv, stock.name, path);
    }
    int written = 0;
    const Timing importTime = measure([&] {
        const QString target = dir.filePath(QStringLiteral("vazia.db"));
        QFile::remove(target);
        auto empty = Schema::createDatabase(target, info.password);
        const exchange::Sheet sheet = exchange::readSheet(sample);
        const exchange::BirdImport import(empty);
        const exchange::ImportCheck checked = import.check(sheet, import.matchHeadings(sheet.headings), true);
        written = import.write(checked);
    });
    out << "import: " << written << " birds written\n";
    print(out, QStringLiteral("import of 10 000 rows (read, check, write; the empty database made in the run too)"),
           importTime, 2.0);

    // 100 bird cards, 8 to a sheet.
    QStringList ids;
    for (const QVariantList& r : connection->rows(QStringLiteral("SELECT Identificação FROM Passaros ORDER BY Identificação LIMIT 100")))
        ids << r.value(0).toString();
    report::RunOptions options;
    options.source = info;
    options.selection = ids;
    options.cards.cards = 8;
    // The template as the build puts it in the application folder beside the benchmarks' folder.
    const QString cards = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Listagens/CartaoAve.rpt"));
    int pages = 0;
    const Timing cardTime = measure([&] {
        const auto document = report::Engine(options).open(cards);
        pages = int(document->pages.size());
        report::writePdf(*document, dir.filePath(QStringLiteral("cartoes.pdf")));
    });
    print(out, QStringLiteral("100 cage cards to PDF (%1 pages)").arg(pages), cardTime, 2.0);
    return 0;
}
