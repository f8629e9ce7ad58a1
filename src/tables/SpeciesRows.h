#pragma once

#include <QString>

class DataGrid;
namespace db {
class RecordSet;
}

// The rows of one species in a grid whose table carries the species in a
// hidden column "Espécie" (breeds, genes). Each step is skipped on failure.
namespace SpeciesRows {

// Writes the row being edited under the previous species, (re)reads the rows
// of `species` with `query` (one parameter), limits input to the field sizes
// when there is a row to take them from, and hides "Espécie".
void Load(DataGrid* grid, db::RecordSet& rows, const QString& query, const QString& species);

}
