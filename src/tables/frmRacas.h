#pragma once

#include "core/MdiChild.h"
#include "core/grid/data/RecordSet.h"

class DataGrid;
class QFrame;
class QLabel;
class SpeciesCombo;

// The breeds of each species. The grid appears once a species is chosen and
// files new breeds under it; the breed "Cria", which the breeding register
// gives to every chick it copies into the stock, cannot be edited.
class frmRacas : public MdiChild {
    Q_OBJECT

public:
    explicit frmRacas(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void Unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadBreedGrid();
    void Grid_BeforeUpdate(bool& cancel);
    bool storedBreedIsCria() const;
    void layoutControls();

    db::RecordSet m_adodc1;
    db::RecordSet m_adodc2;
    QLabel* m_label;
    SpeciesCombo* m_cmbSpecies;
    QFrame* m_frame1;
    DataGrid* m_grid;
};
