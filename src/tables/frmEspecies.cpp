#include "tables/frmEspecies.h"

#include "core/Dialogs.h"
#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/grid/GridFunctions.h"
#include "core/data/Steps.h"
#include "tables/data/ReferenceQueries.h"

namespace {
// The species' name is the table's second column.
constexpr int NameColumn = 1;
}

frmEspecies::frmEspecies(QWidget* parent)
    : ReferenceGridWindow(QStringLiteral("frmEspecies"), tr("Espécies"), tr("Espécies"), parent)
{
    connect(grid(), &DataGrid::afterInsert, this, &frmEspecies::speciesAdded);
    grid()->setBeforeUpdate([this] { return NameGiven(); });
    Steps::run([this] { bind(ReferenceQueries::species()); });
    Steps::ignoreFailure([this] { GridFunctions::LoadColumnWidths(grid()); });
}

// Breeds, birds and clutches name their species: a species without a name
// would give its breed "Cria" to no species at all.
bool frmEspecies::NameGiven()
{
    if (!grid()->column(NameColumn).text().trimmed().isEmpty())
        return true;
    Dialogs::inform(this, tr("A espécie tem que ter um nome."));
    return false;
}

void frmEspecies::speciesAdded()
{
    AddCriaBreed();
}

void frmEspecies::AddCriaBreed()
{
    const QVariant name = grid()->column(NameColumn).value();
    // A species left without its "Cria" breed can get it in the breeds screen;
    // the copy of chicks to the stock says so when it is missing.
    Steps::run([&] { ReferenceQueries::addCriaBreed(DbConnection::get(), name); });
}
