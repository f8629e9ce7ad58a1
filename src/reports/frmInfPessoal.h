#pragma once

#include "core/MdiChild.h"
#include "core/grid/data/RecordSet.h"

#include <QList>

class DataGrid;
class QLabel;
class QLineEdit;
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
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    void buildFields();
    void Form_Load();
    void showStoredData();
    void SetEditButtons(bool on);
    void CmdSave_Click();
    void cmdCancel_Click();
    void cmdPremios_Click();
    void layoutControls();

    db::RecordSet m_ado;
    db::RecordSet m_adoPremios;
    QToolBar* m_toolBar;
    QToolButton* m_cmdSave;
    QToolButton* m_cmdCancel;
    QToolButton* m_cmdPremios;
    QList<QLabel*> m_labels;
    QList<QLineEdit*> m_text1;
    DataGrid* m_grid;
    bool m_filling = false;
};
