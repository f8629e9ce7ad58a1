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
// A key typed into the grid, as its code (Enter 13, Escape 27, Tab 9,
// Backspace 8, other keys their character): the code to go on with. The same
// code lets the key through, another replaces it, 0 swallows it.
using GridKeyHook = std::function<int(int keyAscii)>;
