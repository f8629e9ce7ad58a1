#include "tables/frmEstadoCrias.h"

#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/ExclusiveFlags.h"
#include "core/grid/GridFunctions.h"
#include "tables/data/ReferenceQueries.h"

namespace {

const QStringList Flags = {
    QStringLiteral("Presente"),          QStringLiteral("Infértil"),         QStringLiteral("Morte Embrionária"),
    QStringLiteral("Morte Crescimento"), QStringLiteral("Morte Negligente"),
};

}

frmEstadoCrias::frmEstadoCrias(QWidget* parent)
    : ReferenceGridWindow(QStringLiteral("frmEstadoCrias"), tr("Estado das Crias."),
                  tr("Estado das Crias"), parent)
{
    // The background picture shows to the left of the grid.
    setGridOrigin({GridFunctions::Twips(1200), 0});
    resize(sizeHint());
    // Whether the user ticks or clears a flag, the other four are cleared.
    ExclusiveFlags::keep(grid(), Flags);
    Steps::run([this] { bind(ReferenceQueries::eggStates()); });
    Steps::ignoreFailure([this] { GridFunctions::LoadColumnWidths(grid()); });
    for (const QString& flag : Flags)
        Steps::run([&] { grid()->column(flag).setStyle(ColumnStyle::CheckBox); });
}
