#pragma once

#include "core/MdiChild.h"
#include "core/grid/data/RecordSet.h"

class DataGrid;
class QFrame;
class QLabel;
class SpeciesCombo;

// The genes known for each species, in one of the two gene tables. The user
// picks a species; the grid then edits that species' genes and files new ones
// under it. The autosomal table also marks each gene recessive, semi-dominant
// or dominant, at most one of the three.
class GeneticsEditor : public MdiChild {
    Q_OBJECT

public:
    struct Kind {
        QString className;
        QString caption;
        QString table;
        bool dominanceFlags = false;
    };

    QSize sizeHint() const override { return {760, 480}; }

protected:
    GeneticsEditor(const Kind& kind, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadGenes();
    void Grid_BeforeUpdate(bool& cancel);
    void Grid_Change();
    void layoutControls();

    Kind m_kind;
    db::RecordSet m_adodc1;
    db::RecordSet m_adodc2;
    QLabel* m_label1;
    SpeciesCombo* m_cmbSpecies;
    QFrame* m_frame1;
    DataGrid* m_grid;
};
