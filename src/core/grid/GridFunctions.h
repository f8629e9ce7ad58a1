#pragma once

#include <QString>

class DataGrid;

// What every grid of the application shares: the keyboard (Enter moves on,
// Escape cancels the row's edits) and the column widths remembered per window
// caption and column name under RegistryRoot\caption\column, value "Width".
namespace GridFunctions {

// Enter (13) sends a Tab to the application and is swallowed (set to 0);
// Escape (27) cancels the pending edits of the grid's current row and is passed
// on; any other key is passed on unchanged.
void GridKeyPress(DataGrid* grid, int& keyAscii);
// Makes GridKeyPress the grid's key hook.
void UseGridKeyPress(DataGrid* grid);

// Gives every column the width stored for it, its current width as default.
void LoadColumnWidths(DataGrid* grid);
// Stores every column's width (only where a key already exists).
void SaveColumnWidths(DataGrid* grid);
// The stored width; when there is none, stores the default and returns it.
int GetColumnWidth(const QString& caption, const QString& column, int defaultWidth);
// Stores a width in an existing key; never creates one.
void SaveColumnWidth(const QString& caption, const QString& column, int width);

// The sort menu's column finder: the first visible column whose left edge lies
// left of x and whose right edge lies right of it. True when one qualifies and
// its name was put in name; else name keeps what it held.
bool ColumnAtX(const DataGrid* grid, int x, QString& name);

// Window measures are given in twips (1/1440 inch); the screen has 96 per inch.
int Twips(int twips);

}
