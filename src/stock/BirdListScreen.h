#pragma once

#include "core/MdiChild.h"
#include "core/StopAndShow.h"
#include "core/grid/GridHooks.h"
#include "core/data/RecordSet.h"
#include "stock/data/BirdListQueries.h"

#include <functional>

class DataGrid;
class GridDropDown;
class QAction;
class QMenu;
class QToolButton;
class SortMenu;
class SpeciesCombo;

// What the stock list and the archive list share: the species and breed
// filter, the grid of birds with its drop-downs and cell button, the sort menu,
// the move of selected birds to the other table, deletion and printing. The
// two windows differ only in their settings and in the few handlers they
// override.
class BirdListScreen : public MdiChild {
    Q_OBJECT

public:
    QSize sizeHint() const override { return {900, 560}; }

protected:
    struct Settings {
        const BirdListQueries::BirdTable& table;
        QString className;
        QString caption;
        QString moveItemText;
        QString deleteQuestion;
        QString report;
        // How an unexpected failure of a handler that stops is shown, and a failing move.
        FailureMessage failure;
        FailureMessage moveFailure;
        bool filterBarFullWidth;
        int bottomMargin;
    };

    BirdListScreen(const Settings& settings, QWidget* parent);

    DataGrid* grid() const { return m_grid; }
    db::RecordSet& records() { return m_adodc1; }
    const Settings& settings() const { return m_settings; }

    void LoadGrid();
    // Reads the list; false ends the load there. Each list decides what a
    // failing read is: a stop it shows, or a step it skips.
    virtual bool readList(const std::function<void()>& read) = 0;
    virtual void openCard(const QString& identification) = 0;
    virtual void rowWritten() {}

    void Unload() override;

private:
    void buildControls();
    void openLists();
    void FillBreedCombo(const QString& species);
    void SetupGridColumns();
    bool writePendingRow();
    bool prepareRowWrite();
    GridDeleteAnswer confirmDelete();
    void showRowCard();
    void offerMoveMenu(int button, int shift, int x, int y);
    void orderBy(const QString& column);
    void moveSelected();
    void printList();
    void printCageCards();

    Settings m_settings;
    QString m_orderClause;
    db::RecordSet m_adodc1;
    db::RecordSet m_adoSexo;
    db::RecordSet m_adoEstado;
    db::RecordSet m_adoSpecies;
    db::RecordSet m_adoBreeds;
    SpeciesCombo* m_cmbSpecies;
    SpeciesCombo* m_cmbRaca;
    DataGrid* m_grid;
    GridDropDown* m_dd1;
    GridDropDown* m_dd2;
    QToolButton* m_cmdImprimir;
    SortMenu* m_sortMenu;
    QMenu* m_mnuArq;
    QAction* m_mnuArqAdd;
    bool m_widthsLoaded = false;
};
