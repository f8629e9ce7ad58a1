#pragma once

#include "core/MdiChild.h"
#include "core/grid/FormBinder.h"
#include "core/data/RecordSet.h"

class DataGrid;
class QToolBar;
class QToolButton;

// The breeder's own data (one row of InfPessoal), edited in plain fields with
// explicit save and cancel, and the list of prizes won at shows in a grid that
// is shown on demand. Closing with unsaved data asks first.
class frmInfPessoal : public MdiChild {
    Q_OBJECT

public:
    explicit frmInfPessoal(QWidget* parent = nullptr);

    bool QueryUnload() override;
    bool opensMaximized() const override { return false; }
    QSize sizeHint() const override { return {900, 560}; }

protected:
    void Unload() override;

private:
    void buildToolBar();
    void buildLayout();
    void loadDetails();
    void SetEditButtons(bool on);
    void saveDetails();
    void cancelEdit();
    void togglePrizes();

    db::RecordSet m_ado;
    db::RecordSet m_adoPremios;
    FormBinder m_binder;
    QToolBar* m_toolBar;
    QToolButton* m_cmdSave;
    QToolButton* m_cmdCancel;
    QToolButton* m_cmdPremios;
    DataGrid* m_grid;
};
