#include "tables/GeneticsEditor.h"

#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/ExclusiveFlags.h"
#include "core/grid/GridFunctions.h"

namespace {

const QString Recessivo = QStringLiteral("Recessivo");
const QString SemiDominante = QStringLiteral("SemiDominante");
const QString Dominante = QStringLiteral("Dominante");

SpeciesScreen::Setup setupOf(const GeneticsEditor::Kind& kind)
{
    const int gap = GridFunctions::Twips(100);
    // The species in the table's own order, as they were entered. Without the
    // ORDER BY the engine reads the name index and hands them back sorted.
    return {kind.className, kind.caption, kind.caption, QStringLiteral("Label1_0"), QStringLiteral("Espécie"),
            QStringLiteral("SELECT Nome FROM Especies ORDER BY rowid"),
            QStringLiteral("SELECT * FROM %1 WHERE [Espécie] = ? ORDER BY CodGene").arg(kind.table), gap,
            QMargins(0, 0, GridFunctions::Twips(200), GridFunctions::Twips(400) + gap)};
}

} // namespace

GeneticsEditor::GeneticsEditor(const Kind& kind, QWidget* parent)
    : SpeciesScreen(setupOf(kind), parent), m_dominanceFlags(kind.dominanceFlags)
{
    if (m_dominanceFlags)
        ExclusiveFlags::keep(grid(), {Recessivo, SemiDominante, Dominante});
    resize(sizeHint());
}

void GeneticsEditor::LoadGenes()
{
    showSpeciesRows();
    if (!m_dominanceFlags)
        return;
    const QList<QPair<QString, int>> widths = {{Recessivo, 1300}, {SemiDominante, 1800}, {Dominante, 1300}};
    for (const auto& [name, twips] : widths) {
        Steps::run([&] {
            GridColumn& column = grid()->column(name);
            column.setStyle(ColumnStyle::CheckBox);
            column.setWidth(GridFunctions::Twips(twips));
        });
    }
}
