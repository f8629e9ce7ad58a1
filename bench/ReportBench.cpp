// How long "Plantel.rpt" takes for a large aviary, next to reading the same
// rows raw in the same run: the price of the report engine itself.
//
//   ReportBench [birds] [template]
//   (default 12000 birds in stock and archive, about 10 000 in stock; the shipped Plantel.rpt)
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/Connection.h"
#include "core/data/DemoData.h"
#include "reports/data/PagePainter.h"
#include "reports/data/ReportEngine.h"
#include "core/data/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: ReportBench [BIRDS] [TEMPLATE]\n"
    "How long a report template takes for a demo aviary of BIRDS birds (12000 when\n"
    "not given), next to reading its rows raw; TEMPLATE defaults to the shipped\n"
    "Plantel.rpt. The aviary is written to a temporary folder.\n";

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

double best(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage, 2);
    bool isNumber = true;
    const int birds = args.isEmpty() ? 12000 : args.first().toInt(&isNumber);
    if (!isNumber || birds < 1) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QString templatePath =
        args.size() > 1 ? args.at(1)
                        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Listagens/Plantel.rpt"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    const QString password = QStringLiteral("bench");
    QElapsedTimer t;
    t.start();
    {
        auto c = Schema::createDatabase(path, password);
        DemoData::Options o;
        o.birds = birds;
        DemoData::populate(c, o);
    }
    out << "demo aviary of " << birds << " birds made in " << seconds(t) << " s\n";

    const db::ConnectionInfo info{path, password, true};
    const report::Template tpl = report::Engine::load(templatePath);
    report::RunOptions options;
    options.source = info;
    const report::Engine engine(options);
    const QString pdf = dir.filePath(QStringLiteral("Plantel.pdf"));

    std::vector<double> raw, layout, write;
    int rows = 0, pages = 0;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        {
            auto c = db::Connection::open(info);
            auto s = c->prepare(tpl.query);
            rows = 0;
            while (s.next()) {
                s.row();
                ++rows;
            }
        }
        raw.push_back(seconds(t));

        t.restart();
        const auto doc = engine.render(tpl);
        layout.push_back(seconds(t));
        pages = int(doc->pages.size());

        t.restart();
        report::writePdf(*doc, pdf);
        write.push_back(seconds(t));
    }
    const double total = best(layout) + best(write);
    out << "rows: " << rows << ", pages: " << pages << ", PDF: " << QFileInfo(pdf).size() / 1024 << " KiB\n"
        << "best of 3 runs:\n"
        << "  raw read of the same query      " << best(raw) << " s\n"
        << "  query + layout (Engine::render) " << best(layout) << " s\n"
        << "  PDF writing                     " << best(write) << " s\n"
        << "  report total                    " << total << " s  (target: under 2 s)\n";
    out.flush();
    BenchSupport::tableLimit("report of the stock to PDF, layout and writing", total * 1000, "ms", 2000,
                             QStringLiteral("%1 ms").arg(best(raw) * 1000, 0, 'f', 1));
    return 0;
}
