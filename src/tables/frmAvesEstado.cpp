#include "tables/frmAvesEstado.h"

#include "core/grid/DataGrid.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/grid/GridFunctions.h"
#include "tables/data/ReferenceQueries.h"

#include <QApplication>

frmAvesEstado::frmAvesEstado(QWidget* parent)
    : ReferenceGridWindow(QStringLiteral("frmAvesEstado"), tr("Estado das aves"),
                  tr("Estado das Aves"), parent)
{
    setGridOrigin({8, 8});
    loadStates();
}

// Unlike the other table screens, a table that cannot be read is reported here.
void frmAvesEstado::loadStates()
{
    WaitCursor wait;
    StopAndShow::run(
        this, FailureMessage::titled(windowTitle()),
        [this] {
            bind(ReferenceQueries::birdStates());
            grid()->column(QStringLiteral("Fértil")).setStyle(ColumnStyle::CheckBox);
            grid()->column(QStringLiteral("Presente")).setStyle(ColumnStyle::CheckBox);
            GridFunctions::LoadColumnWidths(grid());
        },
        [&wait] { wait.restore(); });
}

void frmAvesEstado::Unload()
{
    unsetCursor();
    ReferenceGridWindow::Unload();
}
