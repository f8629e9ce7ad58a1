#pragma once

#include <QStringList>

class DataGrid;

// Check-box columns of which at most one may be set in a row (the outcome
// flags of an egg, the dominance of a gene): whenever the user ticks or clears
// one of them, the others of the row are cleared.
namespace ExclusiveFlags {

void keep(DataGrid* grid, const QStringList& flags);

}
