#pragma once

#include "core/MdiChild.h"
#include "genetics/data/Inbreeding.h"
#include "genetics/data/InbreedingBands.h"
#include "genetics/data/Kinship.h"
#include "genetics/data/KinshipRanking.h"
#include "genetics/data/Parentage.h"

#include <QColor>
#include <QHash>

#include <memory>

class AncestorTable;
class CoupleTable;
class PedigreeTree;
class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

// "Planeador de casais": how inbred the chicks of a male and a female of the
// stock would be, which ancestors they share, both pedigrees side by side, and
// every couple of the species ranked by the chicks' F. Figures over all
// generations, or within the number of generations chosen (the ranking always
// over all of them).
class frmPlaneador : public MdiChild {
    Q_OBJECT

public:
    explicit frmPlaneador(QWidget* parent = nullptr);
    ~frmPlaneador() override;

    QSize sizeHint() const override { return {1000, 680}; }

private:
    void buildTop();
    QWidget* buildPairPage();
    QWidget* buildRankingPage();

    void chooseSpecies(const QString& species);
    // A male or a female chosen from the list, or typed and confirmed with Enter.
    void birdChosen(QComboBox* box);
    void birdTyped(QComboBox* box);
    void showPair();
    void clearPair();
    void fillRankingBirds();
    void rankCouples();
    void coupleActivated(const QModelIndex& index);
    void printPage();
    void savePdf();

    int generations() const;
    int chosen(QComboBox* box, const std::vector<KinshipRanking::StockBird>& birds) const;
    void setChosen(QComboBox* box, const QString& identification);

    QComboBox* m_cmbSpecies;
    QComboBox* m_cmbMacho;
    QComboBox* m_cmbFemea;
    QComboBox* m_cmbGeracoes;
    QPushButton* m_cmdImprimir;
    QPushButton* m_cmdPDF;
    QLabel* m_lblAviso;
    QTabWidget* m_tabs;
    QLabel* m_lblF;
    QLabel* m_lblFTitulo;
    AncestorTable* m_ancestors;
    QTableView* m_grdAntepassados;
    PedigreeTree* m_treMacho;
    PedigreeTree* m_treFemea;
    QComboBox* m_cmbRaca;
    // One male or one female only: the best females for this male.
    QComboBox* m_cmbMelhoresMacho;
    QComboBox* m_cmbMelhoresFemea;
    QLabel* m_lblMelhores;
    CoupleTable* m_couples;
    QSortFilterProxyModel* m_sortedCouples;
    QTableView* m_grdMelhores;
    QPushButton* m_cmdExportar;

    QString m_species;
    std::vector<KinshipRanking::StockBird> m_males, m_females;
    std::unique_ptr<Parentage> m_parentage;
    std::unique_ptr<Inbreeding> m_inbreeding;
    InbreedingBands m_bands;
    // The pair shown (birds of m_parentage) and its figures.
    int m_male = Parentage::Unknown;
    int m_female = Parentage::Unknown;
    int m_shownGenerations = -1;
    Kinship::PairFigures m_figures;
    QHash<int, QColor> m_highlight;
    QList<QColor> m_ancestorColors;
    bool m_rankingStale = true;
};
