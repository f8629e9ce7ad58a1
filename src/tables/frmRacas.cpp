#include "tables/frmRacas.h"

#include "core/Dialogs.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"
#include "tables/data/ReferenceQueries.h"

namespace {
const QString ProtectedBreed = QStringLiteral("CRIA");
constexpr int Margin = 8;
}

frmRacas::frmRacas(QWidget* parent)
    : SpeciesScreen({QStringLiteral("frmRacas"), tr("Raças"), tr("Raças"),
                     QStringLiteral("Label1"), tr("Espécie:"),
                     ReferenceLists::species(), ReferenceQueries::breedsOfSpecies(), Margin,
                     QMargins(Margin, 0, Margin, Margin)},
                    parent)
{
    resize(sizeHint());
}

void frmRacas::LoadBreedGrid()
{
    // A breed being edited under the previous species is written before the list changes.
    showSpeciesRows();
    Steps::ignoreFailure([this] { GridFunctions::LoadColumnWidths(grid()); });
}

bool frmRacas::storedBreedIsCria()
{
    const int row = rows().rowOf(grid()->bookmark());
    if (row < 0)
        return false;
    const QVariant stored = rows().storedValue(row, 1);
    return !stored.isNull() && stored.toString().toUpper() == ProtectedBreed;
}

bool frmRacas::prepareRowWrite()
{
    if (!grid()->isAddRow() && storedBreedIsCria()) {
        Dialogs::inform(this, tr("Não pode alterar a raça 'Cria'"));
        grid()->cancelUpdate();
        return false;
    }
    return SpeciesScreen::prepareRowWrite();
}

void frmRacas::Unload()
{
    Steps::ignoreFailure([this] { GridFunctions::SaveColumnWidths(grid()); });
    unsetCursor();
}
