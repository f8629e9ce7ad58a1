#pragma once

#include "statistics/StatChart.h"
#include "statistics/data/BreedingStatistics.h"

class QPieSeries;
class QPieSlice;

// graEtapas and GraInsucesso: shares drawn as a pie, one slice per series,
// the legend with the slices' labels below it.
class SharesChart : public StatChart {
    Q_OBJECT

public:
    SharesChart(const QString& name, const QString& title, QWidget* parent = nullptr);

    void Draw(const QList<BreedingStatistics::Item>& shares);
    // The colours slices are drawn in before the user chooses others, in slice order.
    void setDesignedColors(const QList<QColor>& colors) { m_designed = colors; }

    int seriesCount() const override;
    QString seriesLegend(int series) const override;
    QColor seriesColor(int series) const override;
    void setSeriesColor(int series, const QColor& color) override;
    void clear() override;


    // Room kept below the pie for this many legend lines, so that two pies
    // side by side line up whatever their number of slices.
    void setLegendLines(int lines);
    int legendLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPieSlice* slice(int series) const;
    // The legend lists the slices one under the other below the pie (a row
    // across would cut every label short) and the pie fills the rest.
    void placeLegend();

    int m_legendLines = 0;
    QList<QColor> m_designed;

    QPieSeries* m_pie;
};
