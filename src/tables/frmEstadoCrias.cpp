#include "tables/frmEstadoCrias.h"

#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"
#include "core/data/Steps.h"

namespace {

const QStringList Flags = {
    QStringLiteral("Presente"),          QStringLiteral("Infértil"),         QStringLiteral("Morte Embrionária"),
    QStringLiteral("Morte Crescimento"), QStringLiteral("Morte Negligente"),
};

}

frmEstadoCrias::frmEstadoCrias(QWidget* parent)
    : TableScreen(QStringLiteral("frmEstadoCrias"), QStringLiteral("Estado das Crias."),
                  QStringLiteral("Estado das Crias"), parent)
{
    // The background picture shows to the left of the grid.
    setGridOrigin({GridFunctions::Twips(1200), 0});
    resize(sizeHint());
    connect(grid(), &DataGrid::cellChanged, this, &frmEstadoCrias::Grid_Change);
    Steps::run([this] { bind(QStringLiteral("SELECT * FROM Ovo_Estado ORDER BY CodEstado")); });
    Steps::run([this] { GridFunctions::LoadColumnWidths(grid()); });
    for (const QString& flag : Flags)
        Steps::run([&] { grid()->column(flag).setStyle(ColumnStyle::CheckBox); });
}

// Whether the user ticked or cleared a flag, the other four are cleared, so
// that afterwards at most the changed one is set.
void frmEstadoCrias::Grid_Change()
{
    const int current = grid()->currentColumn();
    if (current < 0)
        return;
    const QString changed = grid()->column(current).name();
    if (!Flags.contains(changed, Qt::CaseSensitive))
        return;
    for (const QString& flag : Flags) {
        if (flag != changed)
            Steps::run([&] { grid()->column(flag).setValue(false); });
    }
}
