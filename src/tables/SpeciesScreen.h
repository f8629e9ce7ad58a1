#pragma once

#include "core/MdiChild.h"
#include "core/data/RecordSet.h"

#include <QMargins>

class DataGrid;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class SpeciesCombo;

// A reference table whose rows belong to a species (breeds, genes): the user
// picks a species at the top, and the grid below then shows and edits that
// species' rows and files new ones under it. The table's column "Espécie" is
// hidden; the grid appears with the first species chosen.
class SpeciesScreen : public MdiChild {
    Q_OBJECT
    // The species shown; the main window opens a screen of this kind on the
    // species of the screen in front (the calculator, another table).
    Q_PROPERTY(QString species READ species WRITE showSpecies)

public:
    // Chooses the species as the user would; an unknown one changes nothing.
    void showSpecies(const QString& species);

    struct Setup {
        QString className;
        QString caption;
        QString gridCaption;
        QString labelName;    // objectName and text of the label before the species
        QString labelText;
        QString speciesQuery; // the species listed (first column)
        QString rowsQuery;    // one species' rows; its one parameter is the species
        int gap = 8;          // around the species choice
        QMargins gridMargins; // of the grid inside the area below the species
    };

protected:
    SpeciesScreen(const Setup& setup, QWidget* parent);

    DataGrid* grid() const { return m_grid; }
    db::RecordSet& rows() { return m_adodc1; }
    QString species() const;

    // A species was chosen: the screen shows its rows (showSpeciesRows) and
    // whatever it adds of its own.
    virtual void speciesChosen() = 0;
    // Writes a row still in edit under the previous species, then reads the
    // rows of the species chosen; each step skipped on failure.
    void showSpeciesRows();
    // The same for another grid of the species' rows (its query's one parameter is the species).
    void showSpeciesRows(DataGrid* grid, db::RecordSet& records, const QString& query);
    // A new row is filed under the species chosen.
    // False refuses the row's write.
    virtual bool prepareRowWrite();
    // Room for a screen's own controls: after the species choice, and in the
    // area of the grid, below it (hidden with it until a species is chosen).
    void addBesideSpecies(QWidget* widget);
    void addBelowGrid(QWidget* widget, int stretch);

private:
    Setup m_setup;
    db::RecordSet m_adodc1;
    db::RecordSet m_adodc2;
    QLabel* m_label;
    SpeciesCombo* m_cmbSpecies;
    QFrame* m_frame1;
    DataGrid* m_grid;
    QHBoxLayout* m_choice;
    QVBoxLayout* m_area;
};
