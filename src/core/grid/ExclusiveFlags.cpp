#include "core/grid/ExclusiveFlags.h"

#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"

namespace ExclusiveFlags {

void keep(DataGrid* grid, const QStringList& flags)
{
    // The cell that changed, not the current one: a click on a check box
    // toggles it before (or without) its column becoming current.
    QObject::connect(grid, &DataGrid::cellChanged, grid, [grid, flags](int column) {
        if (column < 0)
            return;
        const QString changed = grid->column(column).name();
        if (!flags.contains(changed, Qt::CaseSensitive))
            return;
        for (const QString& flag : flags) {
            if (flag != changed)
                Steps::run([&] { grid->column(flag).setValue(false); });
        }
    });
}

} // namespace ExclusiveFlags
