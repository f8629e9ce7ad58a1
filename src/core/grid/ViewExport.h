#pragma once

#include "core/data/Values.h"

#include <QString>

#include <functional>
#include <map>

class QTableView;

// "Exportar…" for the tables that are not data grids (the planner's couples,
// the calculator's young): the same export as the grids, through
// an ExportGrid request, of what the view shows — its visible columns in
// their order, its rows in their order.
namespace ViewExport {

struct Options {
    // What the list is called (the file name suggested, the sheet's name); asked at each export.
    std::function<QString()> name;
    // The role giving a cell's value (a number rather than its text); cells
    // without one give their shown text.
    int valueRole = 0; // Qt::DisplayRole
    // The kind of a column's values by the model's column; Text when not named.
    std::map<int, db::ValueKind> kinds;
};

// Gives the view a right-click menu with "Exportar…" (objectName mnuExportar).
void offer(QTableView* view, Options options);
// Exports what the view shows, as the menu item does (the screens' tool-bar buttons).
void exportView(QTableView* view);

}
