#pragma once

#include <QChartView>
#include <QColor>
#include <QString>

// One chart of the statistics window. Whatever it draws, its data are columns
// (series), each with a legend text and a colour: a line's pen, or the fill of
// a series' bars or of a slice. Series are numbered from 0.
class StatChart : public QChartView {
    Q_OBJECT

public:
    StatChart(const QString& name, const QString& title, QWidget* parent = nullptr);

    virtual int seriesCount() const = 0;
    virtual QString seriesLegend(int series) const = 0;
    virtual QColor seriesColor(int series) const = 0;
    virtual void setSeriesColor(int series, const QColor& color) = 0;
    virtual void clear() = 0;

    // The caption of the window the chart stands in, under which its colours are kept.
    QString windowCaption() const;

Q_SIGNALS:
    // A series (a slice) was clicked.
    void seriesSelected(int series);
    // A series was double-clicked.
    void seriesActivated(int series);
    // A point of a series was clicked; point is its row.
    void pointSelected(int series, int point);

protected:
    QChart* m_chart;
};
