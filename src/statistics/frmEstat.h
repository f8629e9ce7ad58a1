#pragma once

#include "core/MdiChild.h"
#include "statistics/data/BreedingStatistics.h"

#include <QString>

class CalendarChart;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QTimer;
class RatesChart;
class SharesChart;
class StatChart;

// The statistics of a breeding selection (species, year, and optionally the
// couple), drawn in four charts: the success rates, the losses by stage, the
// shares of the outcome states and the month-by-month series. The user can
// recolour the series (remembered on the machine), read a point of the
// monthly chart, save the charts as a picture and print them.
//
// Other screens show a selection with a ShowStatistics request
// (breeding/BreedingRequests.h), answered by frmEstat::show: it opens the
// main window's one statistics window, or reuses the open one; the colours
// the user chose in between are kept.
class frmEstat : public MdiChild {
    Q_OBJECT

public:
    explicit frmEstat(QWidget* parent = nullptr);

    using MdiChild::show;
    // The figures of a selection (the register's species, year, male and
    // female, as its boxes hold them; the couple may be blank) on the main
    // window's statistics window, opened when needed. Null when there is no
    // main window.
    static frmEstat* show(const BreedingSelection& selection);

    // Computes and draws the figures of the selection; the colours of the
    // previous figures are remembered first.
    void Compute(const BreedingSelection& selection);

    // The header and the four charts, drawn into target (printing and pictures).
    void RenderCharts(QPainter& painter, const QRectF& target) const;
    bool SaveChartsImage(const QString& file) const;
    bool PrintCharts(QPrinter& printer) const;

    bool opensMaximized() const override { return false; }
    QSize sizeHint() const override { return {1100, 780}; }

protected:
    void Unload() override;

private:
    void buildHeader();
    void showCharts(bool visible);
    void saveColors();
    // A selection only arms tmClick; a second one within its second acts.
    bool secondSelection();
    void selectionTimedOut();
    void stageSeriesSelected(int series);
    void failureSeriesSelected(int series);
    void calendarSeriesActivated(int series);
    void calendarPointSelected(int series, int point);
    void saveImage();
    void printCharts();
    QString suggestedFileName() const;

    QWidget* m_frame1;
    QLabel* m_lblAno;
    QLabel* m_lblEspecie;
    QLabel* m_lblMacho;
    QLabel* m_lblFemea;
    QPushButton* m_cmdGuardarImagem;
    QPushButton* m_cmdImprimir;
    QTimer* m_tmClick;
    RatesChart* m_graTaxas;
    SharesChart* m_graEtapas;
    SharesChart* m_graInsucesso;
    CalendarChart* m_graCalendar;
    QList<StatChart*> m_charts;
    BreedingSelection m_selection;
    BreedingStatistics::Figures m_figures;
};
