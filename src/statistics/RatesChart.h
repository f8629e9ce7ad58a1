#pragma once

#include "statistics/StatChart.h"
#include "statistics/data/BreedingStatistics.h"

class QBarSeries;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

// GraTaxas: the three success rates as three bars of one series.
class RatesChart : public StatChart {
    Q_OBJECT

public:
    explicit RatesChart(QWidget* parent = nullptr);

    void DrawRates(const QList<BreedingStatistics::Item>& rates);

    int seriesCount() const override;
    QString seriesLegend(int series) const override;
    QColor seriesColor(int series) const override;
    void setSeriesColor(int series, const QColor& color) override;
    void clear() override;


protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBarSeries* m_series;
    QBarSet* m_set = nullptr;
    QBarCategoryAxis* m_categories;
    QValueAxis* m_values;
};
