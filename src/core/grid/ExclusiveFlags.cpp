#include "core/grid/ExclusiveFlags.h"

#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"

namespace ExclusiveFlags {

void keep(DataGrid* grid, const QStringList& flags)
{
    QObject::connect(grid, &DataGrid::cellChanged, grid, [grid, flags] {
        const int current = grid->currentColumn();
        if (current < 0)
            return;
        const QString changed = grid->column(current).name();
        if (!flags.contains(changed, Qt::CaseSensitive))
            return;
        for (const QString& flag : flags) {
            if (flag != changed)
                Steps::run([&] { grid->column(flag).setValue(false); });
        }
    });
}

} // namespace ExclusiveFlags
