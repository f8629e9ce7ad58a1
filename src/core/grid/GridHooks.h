#pragma once

#include <QVariant>

#include <functional>

// The questions a data grid asks its screen before it changes a row. The
// answer is the hook's return value, so no connection type can lose it.

// A new cell value is about to be accepted (the column's text() gives the new
// value): false refuses it and the cell keeps the old one.
using GridColumnUpdateHook = std::function<bool(int column, const QVariant& oldValue)>;
// The first change on the new-row line, or the write of a row: false refuses.
using GridRowHook = std::function<bool()>;
// The deletion of the selected rows: refused, after the grid's own question,
// or at once (the screen asked its own).
enum class GridDeleteAnswer { Refuse, AskUser, DeleteWithoutAsking };
using GridDeleteHook = std::function<GridDeleteAnswer()>;
