// How long the breeding register takes, step by step, as a breeder narrows it
// down on a large aviary: choosing a species and the year, then a female, then a clutch
// until its egg lines show. Beside each step, the raw read of the queries it
// runs.
//
//   RegisterBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (as "nidoteca-admin demo --birds 100000 --seasons
// 10"); without either, a demo aviary is written to a temporary folder.
// Target: each step within 50 ms.
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "breeding/SelectionBox.h"
#include "breeding/SelectionCascade.h"
#include "breeding/data/RegisterQueries.h"
#include "breeding/frmCriacoes.h"
#include "core/data/DbConnection.h"
#include "core/data/DemoData.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "core/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: RegisterBench [DATABASE]\n"
    "How long each step of the breeding register takes on a large aviary.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 5;
constexpr double kTarget = 50.0;

double timed(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e6;
}

struct QueryTime {
    QString step, name;
    double best = 1e300;
    int rows = 0;
};
std::vector<QueryTime> queryTimes;

// Reads the whole result, keeping the best time of each query of each step.
void rawRead(const db::ConnectionPtr& c, const RegisterQuery& q, const char* step = "", const char* name = "")
{
    QElapsedTimer t;
    t.start();
    db::Statement s = c->prepare(q.sql);
    s.bindAll(q.params);
    int rows = 0;
    while (s.next()) {
        s.row();
        ++rows;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    for (QueryTime& qt : queryTimes) {
        if (qt.step == QLatin1String(step) && qt.name == QLatin1String(name)) {
            qt.best = std::min(qt.best, ms);
            return;
        }
    }
    queryTimes.push_back({QString::fromLatin1(step), QString::fromLatin1(name), ms, rows});
}

// The entries of a box's list, read as when the user opens it.
int entriesOf(SelectionBox* box)
{
    box->showPopup();
    const int entries = box->count();
    box->hidePopup();
    return entries;
}

void choose(SelectionBox* box, const QString& text)
{
    box->showPopup(); // the list is read when it opens
    const int at = box->findText(text);
    box->hidePopup();
    if (at < 0) {
        std::printf("%s is not listed in %s\n", qPrintable(text), qPrintable(box->objectName()));
        std::exit(1);
    }
    box->setCurrentIndex(at);
    Q_EMIT box->activated(at);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ControlPanel_Functions::SetRegionalFormats();
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    const BenchSupport::DemoDatabase demo(args.value(0));
    const QString path = demo.path();
    const db::ConnectionInfo info = demo.info();
    DbConnection::Open(info);
    const db::ConnectionPtr c = DbConnection::get();

    // The busiest species' latest clutch: its female and its number.
    // In the months before a season the register has no clutch of this year:
    // the steps are then taken in the middle of the latest season, as its
    // breeder took them (the program's clock set there).
    if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações WHERE Ano = ?"), {SelectionCascade::currentYear()}).toInt() == 0)
        qputenv("NIDOTECA_TODAY", c->scalar(QStringLiteral("SELECT MAX(Ano) FROM Criações")).toString().toLatin1() + "-06-15");
    const QString year = SelectionCascade::currentYear();
    const auto pick = c->rows(QStringLiteral(
        "SELECT Espécie, Fêmea, Ninhada FROM Criações WHERE Espécie = (SELECT Espécie FROM Criações "
        "GROUP BY Espécie ORDER BY COUNT(*) DESC LIMIT 1) AND Ano = ? ORDER BY Ninhada DESC LIMIT 1"),
        {year});
    if (pick.empty()) {
        std::printf("no clutch in %s in %s\n", qPrintable(year), qPrintable(path));
        return 1;
    }
    const QString species = pick[0][0].toString(), female = pick[0][1].toString(), clutch = pick[0][2].toString();
    std::printf("%s: %lld birds, %lld clutches, %lld egg lines\n", qPrintable(path),
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toLongLong(),
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações")).toLongLong(),
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toLongLong());
    std::printf("species %s, female %s, clutch %s\n", qPrintable(species), qPrintable(female), qPrintable(clutch));

    frmCriacoes window;
    window.resize(1200, 800);
    window.show();
    auto* cmbSpecies = window.findChild<SelectionBox*>(QStringLiteral("cmbSpecies"));
    auto* cmbAno = window.findChild<SelectionBox*>(QStringLiteral("cmbAno"));
    auto* cmbFemea = window.findChild<SelectionBox*>(QStringLiteral("cmbFemea"));
    auto* cmbNinhada = window.findChild<SelectionBox*>(QStringLiteral("cmbNinhada"));
    auto* grid = window.findChild<DataGrid*>(QStringLiteral("Grid"));
    const auto paint = [&] { window.grab(); };

    std::vector<double> species_(kRuns), year_(kRuns), female_(kRuns), clutch_(kRuns);
    std::vector<double> rawSpecies(kRuns), rawYear(kRuns), rawFemale(kRuns), rawClutch(kRuns);
    int listed[4] = {};
    for (int run = 0; run < kRuns; ++run) {
        species_[run] = timed([&] { choose(cmbSpecies, species); paint(); });
        listed[1] = entriesOf(cmbNinhada);
        // The species has clutches this year, so the year is chosen before the couple.
        year_[run] = timed([&] { choose(cmbAno, year); paint(); });
        listed[0] = entriesOf(cmbFemea);
        female_[run] = timed([&] { choose(cmbFemea, female); paint(); });
        listed[2] = grid->recordSet() ? grid->recordSet()->recordCount() : -1;
        clutch_[run] = timed([&] { choose(cmbNinhada, clutch); paint(); });
        listed[3] = grid->recordSet() ? grid->recordSet()->recordCount() : -1;

        BreedingSelection s{species, {}, {}, {}, {}};
        rawSpecies[run] = timed([&] {
            rawRead(c, RegisterQueries::clutchYear(species, year), "species", "clutch this year?");
            rawRead(c, RegisterQueries::clutchYears(species), "species", "years");
            rawRead(c, RegisterQueries::couple(QStringLiteral("M"), s, year), "species", "males");
            rawRead(c, RegisterQueries::couple(QStringLiteral("F"), s, year), "species", "females");
            rawRead(c, RegisterQueries::clutches(s), "species", "clutches");
        });
        s.year = year;
        rawYear[run] = timed([&] {
            rawRead(c, RegisterQueries::couple(QStringLiteral("M"), s, year), "year", "males");
            rawRead(c, RegisterQueries::couple(QStringLiteral("F"), s, year), "year", "females");
            rawRead(c, RegisterQueries::clutches(s), "year", "clutches");
        });
        s.female = female;
        rawFemale[run] = timed([&] {
            rawRead(c, RegisterQueries::clutches(s), "female", "clutches");
            rawRead(c, RegisterQueries::headers(s), "female", "header");
            rawRead(c, RegisterQueries::eggLines(s), "female", "egg lines");
        });
        s.clutch = clutch;
        rawClutch[run] = timed([&] {
            rawRead(c, RegisterQueries::headers(s), "clutch", "header");
            rawRead(c, RegisterQueries::eggLines(s), "clutch", "egg lines");
        });
    }
    const auto best = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    std::printf("\n  %-52s %9s %9s\n", "best of 5 runs, ms", "screen", "queries");
    const auto line = [&](const char* step, const std::vector<double>& screen, const std::vector<double>& raw) {
        std::printf("  %-52s %9.1f %9.1f   %s\n", step, best(screen), best(raw), best(screen) <= kTarget ? "ok" : "MISSED");
        BenchSupport::tableLimit(QByteArray("register: ") + step, best(screen), "ms", kTarget,
                                 QStringLiteral("%1 ms").arg(best(raw), 0, 'f', 1));
    };
    line("species chosen (years, females, males, clutches)", species_, rawSpecies);
    line("year chosen (females, males, clutches)", year_, rawYear);
    line("female chosen (clutches, header, egg lines)", female_, rawFemale);
    line("clutch chosen (header, egg lines)", clutch_, rawClutch);
    std::printf("  (screen: the step as the user makes it, the list opened and the entry picked, until painted;\n"
                "   queries: a raw read of every query the step's routines name. A list is read when it is\n"
                "   opened, so the species' clutch numbers are not read until someone looks at them.)\n");
    std::printf("\n  each query, best of 5 runs:\n");
    for (const QueryTime& qt : queryTimes)
        std::printf("    %-8s %-20s %8.1f ms %7d rows\n", qPrintable(qt.step), qPrintable(qt.name), qt.best, qt.rows);
    std::printf("  lists: %d females in stock, %d clutches of the species; %d egg lines for the female, %d for the clutch\n",
                listed[0], listed[1], listed[2], listed[3]);
    return 0;
}
