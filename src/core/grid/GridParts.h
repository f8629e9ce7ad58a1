#pragma once

class DataGrid;
class GridColumns;
class GridDelegate;
class GridModel;
class GridRowEditor;
class GridView;

// The pieces one DataGrid is made of. The grid makes them and hands each this
// table, so that they work together through each other's public members and
// none reaches into the widget.
struct GridParts {
    DataGrid* grid = nullptr;
    GridColumns* columns = nullptr;
    GridModel* model = nullptr;
    GridView* view = nullptr;
    GridDelegate* delegate = nullptr;
    GridRowEditor* editor = nullptr;
};
