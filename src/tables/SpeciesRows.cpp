/*
 * Fills a grid with one species' rows in separate steps, so that a failure in one still lets the
 * following ones run.
 */
#include "tables/SpeciesRows.h"

#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/grid/data/RecordSet.h"
#include "core/data/Steps.h"

namespace SpeciesRows {

void Load(DataGrid* grid, db::RecordSet& rows, const QString& query, const QString& species)
{
    Steps::run([&] {
        if (grid->recordSet() && grid->isDirty())
            grid->update();
    });
    Steps::run([&] {
        // The query text is used only on the first opening; later calls just change its parameter.
        if (rows.isOpen())
            rows.requery({species});
        else
            rows.open(DbConnection::info(), query, {species});
        grid->setRecordSet(&rows);
    });
    // A species without rows gives no row to judge the sizes by: nothing is limited then.
    Steps::run([&] {
        // Both ends at once means an empty set; a length of 0 then lifts the limits.
        const bool hasRows = !rows.bof() || !rows.eof();
        for (int i = 0; i < grid->columnCount(); ++i)
            grid->column(i).setFieldLen(hasRows ? rows.field(i).definedSize() : 0);
    });
    Steps::run([&] { grid->column(QStringLiteral("Espécie")).setVisible(false); });
}

} // namespace SpeciesRows
