#include "statistics/ChartFunctions.h"

#include "core/Dialogs.h"
#include "core/data/RegistryFunctions.h"
#include "statistics/StatChart.h"

namespace ChartFunctions {

using namespace RegistryFunctions;

namespace {

const QString Red = QStringLiteral("RED");
const QString Green = QStringLiteral("GREEN");
const QString Blue = QStringLiteral("BLUE");

QString colorKey(const QString& caption, const QString& chart, const QString& seriesKey)
{
    return RegistryRoot() + QLatin1Char('\\') + caption + QLatin1Char('\\') + chart + QLatin1Char('\\') + seriesKey;
}

} // namespace

quint32 ColorNumber(const QColor& color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

int RedOf(quint32 color)
{
    return int(color & 255);
}

int GreenOf(quint32 color)
{
    return int((color >> 8) & 255);
}

int BlueOf(quint32 color)
{
    return int((color >> 16) & 255);
}

QString SeriesKeyName(const QString& legend)
{
    for (qsizetype i = 0; i < legend.size(); ++i) {
        if (legend[i] >= QLatin1Char('0') && legend[i] <= QLatin1Char('9'))
            return legend.left(i);
    }
    return legend;
}

int GetColorComponent(const QString& caption, const QString& chart, const QString& seriesKey,
                      const QString& valueName, int defaultComponent)
{
    const QString path = colorKey(caption, chart, seriesKey);
    RegKey key;
    if (OpenKey(path, false, key) != ERROR_SUCCESS) {
        // CreateKey hands the new key back opened for writing.
        if (CreateKey(path, key) == ERROR_SUCCESS)
            SetRegistryValue(key, valueName, REG_DWORD, defaultComponent);
        return defaultComponent;
    }
    QVariant stored;
    if (QueryRegistryValue(key, valueName, stored) != ERROR_SUCCESS) {
        if (OpenKey(path, true, key) == ERROR_SUCCESS)
            SetRegistryValue(key, valueName, REG_DWORD, defaultComponent);
        return defaultComponent;
    }
    return stored.toInt();
}

void SaveColorComponent(const QString& caption, const QString& chart, const QString& seriesKey,
                        const QString& valueName, int component)
{
    RegKey key;
    if (OpenKey(colorKey(caption, chart, seriesKey), true, key) != ERROR_SUCCESS)
        return;
    SetRegistryValue(key, valueName, REG_DWORD, component);
}

void LoadChartColors(StatChart* chart)
{
    const int count = chart->seriesCount();
    if (count == 0)
        return;
    const QString caption = chart->windowCaption();
    const QString name = chart->objectName();
    for (int s = 0; s < count; ++s) {
        const QColor current = chart->seriesColor(s);
        const QString key = SeriesKeyName(chart->seriesLegend(s));
        const int r = GetColorComponent(caption, name, key, Red, current.red());
        const int g = GetColorComponent(caption, name, key, Green, current.green());
        const int b = GetColorComponent(caption, name, key, Blue, current.blue());
        // A value edited out of range by hand keeps to the component's range.
        chart->setSeriesColor(s, QColor(r & 255, g & 255, b & 255));
    }
}

void SaveChartColors(StatChart* chart)
{
    const int count = chart->seriesCount();
    if (count == 0)
        return;
    const QString caption = chart->windowCaption();
    const QString name = chart->objectName();
    for (int s = 0; s < count; ++s) {
        const QColor c = chart->seriesColor(s);
        const QString key = SeriesKeyName(chart->seriesLegend(s));
        SaveColorComponent(caption, name, key, Red, c.red());
        SaveColorComponent(caption, name, key, Green, c.green());
        SaveColorComponent(caption, name, key, Blue, c.blue());
    }
}

void ChangeSeriesColor(StatChart* chart, int series)
{
    if (series < 0 || series >= chart->seriesCount())
        return;
    const QColor chosen = Dialogs::color(chart, chart->seriesColor(series), chart->seriesLegend(series).trimmed());
    if (!chosen.isValid())
        return;
    const quint32 number = ColorNumber(chosen);
    chart->setSeriesColor(series, QColor(RedOf(number), GreenOf(number), BlueOf(number)));
}

} // namespace ChartFunctions
