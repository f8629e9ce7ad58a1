#include "tables/frmAvesEstado.h"

#include "core/grid/DataGrid.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/grid/GridFunctions.h"
#include "tables/data/ReferenceTables.h"

#include <QApplication>

frmAvesEstado::frmAvesEstado(QWidget* parent)
    : TableScreen(QStringLiteral("frmAvesEstado"), tr("Estado das aves"),
                  tr("Estado das Aves"), parent)
{
    setGridOrigin({8, 8});
    Form_Load();
}

// Unlike the other table screens, a table that cannot be read is reported here.
void frmAvesEstado::Form_Load()
{
    WaitCursor wait;
    StopAndShow::run(
        this, FailureMessage::titled(windowTitle()),
        [this] {
            bind(ReferenceTables::birdStates());
            grid()->column(QStringLiteral("Fértil")).setStyle(ColumnStyle::CheckBox);
            grid()->column(QStringLiteral("Presente")).setStyle(ColumnStyle::CheckBox);
            GridFunctions::LoadColumnWidths(grid());
        },
        [&wait] { wait.restore(); });
}

void frmAvesEstado::Unload()
{
    unsetCursor();
    TableScreen::Unload();
}
