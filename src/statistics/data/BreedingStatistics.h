#pragma once

#include "core/data/Connection.h"
#include "statistics/data/SelectionFilter.h"
#include "statistics/data/EggTally.h"

#include <QList>
#include <QString>
#include <QStringList>

// The figures of a breeding selection: how its eggs turned out, as rates,
// shares and a month-by-month series, ready for the statistics charts.
namespace BreedingStatistics {

// One bar, slice or point: its label and its unrounded value.
struct Item {
    QString label;
    double value = 0;
};

struct MonthRow {
    int month = 0;  // 1-12
    QString label;  // the month's abbreviated name
    // In the chart's column order.
    double Adultos = 0, Nascimentos = 0, OvosFerteis = 0, OvosPostos = 0, Fertilidade = 0;
};

struct Figures {
    qint32 EggTotal = 0;
    QList<Item> rates;   // "Fertilidade ", "Natalidade ", "Crescimento "
    QList<Item> states;  // one per outcome state with eggs, in name order
    QList<Item> stages;  // always five
    int FirstMonth = 0;
    int LastMonth = 0;
    QList<MonthRow> months;
    bool monthsAsBars = false; // a single month shows as bars, a line needs two points
};

// In the interface's language, so read when shown.
QStringList rateLabels();
QStringList calendarSeries();

// Everything, for one selection. A step the database refuses leaves its
// figures at 0 (logged); when the total cannot be counted it is 0.
Figures compute(const db::ConnectionPtr& connection, const BreedingSelection& selection);

// The pieces, from one tally.
QList<Item> rates(const EggTally& tally);
// stateNames in the order the slices take ("SELECT Estado FROM Ovo_Estado ORDER BY Estado").
QList<Item> stateShares(const EggTally& tally, const QStringList& stateNames);
QList<Item> stageShares(const EggTally& tally);
int firstMonth(const EggTally& tally);
int lastMonth(const EggTally& tally);
// The months the series shows, in order. A season that runs over the new
// year (first month after the last) goes on to December and from January.
QList<int> monthRange(int first, int last);
QList<MonthRow> monthlySeries(const EggTally& tally, const QList<int>& months);

// "Eclodido 62.50%": the prefix, the value with two decimals in the regional
// format, and "%".
QString percentLabel(const QString& prefix, double value);
// The abbreviated name of a month (1-12) in the user's language.
QString monthLabel(int month);

} // namespace BreedingStatistics
