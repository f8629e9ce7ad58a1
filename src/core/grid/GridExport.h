#pragma once

#include "core/grid/data/ShownList.h"

#include <QString>

class DataGrid;
class QAction;
class QMenu;
class QPoint;
class QToolButton;
class QWidget;

// "Exportar…" of the lists: every grid offers it in its right-click menu (the
// screens' own menus and, where a screen shows none, the grid's), and screens
// with a tool bar put its button there. What is exported is what the grid
// shows: its visible columns in their order, names where it shows names for
// codes, its rows in their order (the screen's sort and filter).
//
// The export itself (the file dialog, the writers) lives above the core: the
// grid sends an ExportGrid request (core/Navigation.h) and the exchange's
// dialog answers it.
struct ExportGrid {
    QWidget* parent = nullptr;
    // What the list is called: the file name suggested and the sheet's name.
    QString name;
    // The rows as a list shows them (ShownList::model set) ...
    ShownList table;
    // ... or a whole table as `nidoteca-admin export` names it ("contactos").
    QString stored;
};

namespace GridExport {

// The grid as it shows itself, every row read.
ShownList describe(DataGrid* grid);
// Exports the grid; its row being edited is written first (nothing happens
// when it cannot be: the grid has said why).
void exportGrid(DataGrid* grid);

// "Exportar…" at the end of a menu that pops up over the grid.
QAction* addTo(QMenu* menu, DataGrid* grid);
// A tool-bar button for it (objectName "cmdExportar").
QToolButton* toolButton(DataGrid* grid, QWidget* parent);
// After a right-click on the grid: shows the grid's own menu unless the
// screen has popped up one of its own.
void offerMenu(DataGrid* grid, const QPoint& globalPos);

}
