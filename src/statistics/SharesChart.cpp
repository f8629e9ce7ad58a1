#include "statistics/SharesChart.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

SharesChart::SharesChart(const QString& name, const QString& title, QWidget* parent)
    : StatChart(name, title, parent)
    , m_pie(new QPieSeries)
{
    m_chart->addSeries(m_pie);
    m_pie->setPieSize(0.95);
    QLegend* legend = m_chart->legend();
    legend->detachFromChart();
    // Docked below the pie by placeLegend(); the left alignment only makes it list its entries in a column.
    legend->setAlignment(Qt::AlignLeft);
    legend->setShowToolTips(true);
    legend->setBackgroundVisible(false);
    connect(m_pie, &QPieSeries::clicked, this, [this](QPieSlice* s) {
        const int i = int(m_pie->slices().indexOf(s));
        if (i >= 0)
            Q_EMIT seriesSelected(i);
    });
}

void SharesChart::Draw(const QList<BreedingStatistics::Item>& shares)
{
    clear();
    for (const auto& item : shares) {
        QPieSlice* s = m_pie->append(item.label, item.value);
        if (!m_designed.isEmpty())
            s->setColor(m_designed[(m_pie->count() - 1) % m_designed.size()]);
        s->setBorderColor(Qt::white);
    }
    placeLegend();
}

void SharesChart::setLegendLines(int lines)
{
    m_legendLines = lines;
    placeLegend();
}

int SharesChart::legendLines() const
{
    return std::max(m_legendLines, seriesCount());
}

void SharesChart::resizeEvent(QResizeEvent* event)
{
    StatChart::resizeEvent(event);
    placeLegend();
}

void SharesChart::placeLegend()
{
    QLegend* legend = m_chart->legend();
    const QSizeF size = m_chart->size();
    const QFontMetricsF fm(legend->font());
    // A legend entry takes its text's height and a little more; the legend its margins.
    const qreal line = fm.height() + 9;
    const qreal legendHeight = legendLines() * line + 20;
    qreal widest = 0;
    for (QLegendMarker* marker : legend->markers())
        widest = std::max(widest, fm.horizontalAdvance(marker->label()));
    const qreal legendWidth = std::min(size.width() - 8, widest + 48);
    legend->setGeometry(QRectF((size.width() - legendWidth) / 2, size.height() - legendHeight - 4, legendWidth,
                               legendHeight));
    legend->update();
    // The pie takes what the legend leaves of the chart.
    m_chart->setMargins(QMargins(4, 4, 4, int(legendHeight) + 4));
}

QPieSlice* SharesChart::slice(int series) const
{
    const auto slices = m_pie->slices();
    return series >= 0 && series < slices.size() ? slices[series] : nullptr;
}

int SharesChart::seriesCount() const
{
    return int(m_pie->count());
}

QString SharesChart::seriesLegend(int series) const
{
    QPieSlice* s = slice(series);
    return s ? s->label() : QString();
}

QColor SharesChart::seriesColor(int series) const
{
    QPieSlice* s = slice(series);
    return s ? s->color() : QColor();
}

void SharesChart::setSeriesColor(int series, const QColor& color)
{
    if (QPieSlice* s = slice(series))
        s->setColor(color);
}

void SharesChart::clear()
{
    m_pie->clear();
}
