#pragma once

#include <QColor>
#include <QString>

class StatChart;

// The colours of the statistics charts' series, remembered on the machine
// under RegistryRoot\window caption\chart name\series key name, in the three
// 32-bit values "RED", "GREEN" and "BLUE". Keys are created when a chart's
// colours are first loaded, never when they are saved.
namespace ChartFunctions {

// A colour as the colour picker gives it: red in the lowest byte, then green, then blue.
quint32 ColorNumber(const QColor& color);
int RedOf(quint32 color);
int GreenOf(quint32 color);
int BlueOf(quint32 color);

// A series' legend text up to its first decimal digit, so that a slice keeps
// its colour whatever percentage it shows ("Infertilidade 12.50%" ->
// "Infertilidade "); the whole text when it has no digit.
QString SeriesKeyName(const QString& legend);

// The stored component (valueName "RED", "GREEN" or "BLUE"); when the key or
// the value is missing, stores the default and returns it.
int GetColorComponent(const QString& caption, const QString& chart, const QString& seriesKey,
                      const QString& valueName, int defaultComponent);
// Stores a component in an existing key; creates nothing.
void SaveColorComponent(const QString& caption, const QString& chart, const QString& seriesKey,
                        const QString& valueName, int component);

// Every series of the chart gets its remembered colour (first use: its own, remembered).
void LoadChartColors(StatChart* chart);
// Remembers the colour of every series that has a key.
void SaveChartColors(StatChart* chart);

// Asks for a colour for the series (0-based) and gives it; cancelled, nothing changes.
void ChangeSeriesColor(StatChart* chart, int series);

} // namespace ChartFunctions
