#pragma once

#include "statistics/StatChart.h"
#include "statistics/data/BreedingStatistics.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QLineSeries;
class QValueAxis;

// GraCalendar: per month the eggs laid, fertile eggs, hatchings and adults
// against the eggs axis, and the fertility against a secondary axis in
// percent. Lines over the months; bars when there is a single month, where
// a line would have nothing to join.
class CalendarChart : public StatChart {
    Q_OBJECT

public:
    explicit CalendarChart(QWidget* parent = nullptr);

    void DrawCalendar(const QList<BreedingStatistics::MonthRow>& months, bool asBars);

    int seriesCount() const override;
    QString seriesLegend(int series) const override;
    QColor seriesColor(int series) const override;
    void setSeriesColor(int series, const QColor& color) override;
    void clear() override;

    int rowCount() const { return int(m_rows.size()); }
    QString rowLabel(int row) const;
    double value(int row, int series) const;
    // The series' tool-tip text for a point: "Ovos Postos em mar. 12".
    QString pointText(int series, int row) const;

    QLineSeries* line(int series) const;
    QBarSet* barSet(int series) const;

    // The point selected last becomes the current cell, its text the tool-tip.
    void ShowPointTip(int series, int row);

protected:
    // Leaving the chart clears the tool-tip of the last point.
    void leaveEvent(QEvent* event) override;

private:
    void drawLines();
    void drawBars();

    QList<BreedingStatistics::MonthRow> m_rows;
    bool m_asBars = false;
    QList<QLineSeries*> m_lines;
    QList<QBarSet*> m_sets;
    QList<QBarSeries*> m_barSeries;
    QBarCategoryAxis* m_months;
    QValueAxis* m_eggs;
    QValueAxis* m_fertility;
};
