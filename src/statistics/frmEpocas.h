#pragma once

#include "core/MdiChild.h"
#include "statistics/data/SeasonFigures.h"

class FiguresTable;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QModelIndex;
class QPainter;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableView;

// "Épocas comparadas": a species' (or every species') breeding results season
// by season, with the three rates drawn against the breeders' benchmark, and
// its couples or birds ranked by a chosen figure. A double click on a couple
// or a bird opens its latest season in the breeding register.
class frmEpocas : public MdiChild {
    Q_OBJECT

public:
    explicit frmEpocas(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {1200, 760}; }

    // The title, the chart and the seasons' table, drawn into target (printing and pictures).
    void RenderPage(QPainter& painter, const QRectF& target) const;

private:
    QWidget* buildTop();
    QWidget* buildRanking();

    void speciesChosen();
    void fillRanking();
    void drawChart();
    void rankingActivated(const QModelIndex& index);
    void saveImage();
    void printCharts();
    QString shownSpecies() const;

    QComboBox* m_cmbSpecies;
    QLabel* m_lblAviso;
    QPushButton* m_cmdGuardarImagem;
    QPushButton* m_cmdImprimir;
    QPushButton* m_cmdExportar;
    FiguresTable* m_seasons;
    QTableView* m_grdEpocas;
    QChart* m_chart;
    QChartView* m_graEpocas;
    QComboBox* m_cmbListar;
    QComboBox* m_cmbOrdenar;
    QSpinBox* m_spnMinOvos;
    QPushButton* m_cmdExportarRanking;
    FiguresTable* m_ranking;
    QTableView* m_grdRanking;

    SeasonFigures::Benchmarks m_benchmarks;
    std::vector<SeasonFigures::Pairing> m_pairings;
    std::vector<SeasonFigures::Season> m_seasonRows;
    std::vector<SeasonFigures::Couple> m_couples;
    std::vector<SeasonFigures::Bird> m_birds;
    std::vector<SeasonFigures::Couple> m_rankedCouples;
    std::vector<SeasonFigures::Bird> m_rankedBirds;
};
