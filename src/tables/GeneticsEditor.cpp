#include "tables/GeneticsEditor.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/ExclusiveFlags.h"
#include "core/grid/GridFunctions.h"
#include "genetics/data/MutationCatalogue.h"
#include "genetics/data/GeneticsQueries.h"
#include "tables/data/ReferenceQueries.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

const QString Recessivo = QStringLiteral("Recessivo");
const QString SemiDominante = QStringLiteral("SemiDominante");
const QString Dominante = QStringLiteral("Dominante");
const QString Especie = QStringLiteral("Espécie");

SpeciesScreen::Setup setupOf(const GeneticsEditor::Kind& kind)
{
    const int gap = GridFunctions::Twips(100);
    return {kind.className, kind.caption, kind.caption, QStringLiteral("Label1_0"), QCoreApplication::translate("GeneticsEditor", "Espécie"),
            ReferenceLists::speciesAsEntered(), ReferenceQueries::genesOfSpecies(kind.table), gap,
            QMargins(0, 0, GridFunctions::Twips(200), GridFunctions::Twips(400) + gap)};
}

} // namespace

GeneticsEditor::GeneticsEditor(const Kind& kind, QWidget* parent)
    : SpeciesScreen(setupOf(kind), parent), m_kind(kind), m_cmdCarregarGenes(new QPushButton(this))
{
    if (m_kind.dominanceFlags)
        ExclusiveFlags::keep(grid(), {Recessivo, SemiDominante, Dominante});
    m_cmdCarregarGenes->setObjectName(QStringLiteral("cmdCarregarGenes"));
    m_cmdCarregarGenes->setText(tr("Carregar genes conhecidos"));
    m_cmdCarregarGenes->setToolTip(tr("Acrescenta as mutações conhecidas da espécie que faltam na tabela; "
                                                  "os genes que já lá estão não mudam"));
    addBesideSpecies(m_cmdCarregarGenes);
    connect(m_cmdCarregarGenes, &QPushButton::clicked, this, &GeneticsEditor::loadKnownGenes);

    if (m_kind.sexLinked) {
        m_adodc3.setObjectName(QStringLiteral("Adodc3"));
        m_gridLigacao = new DataGrid(this);
        m_gridLigacao->setObjectName(QStringLiteral("GridLigacao"));
        m_gridLigacao->setCaption(tr("Genes ligados entre si: recombinação em % (0 a 50)"));
        m_gridLigacao->setAllowAddNew(true);
        m_gridLigacao->setAllowDelete(true);
        addBelowGrid(m_gridLigacao, 1);
        GridFunctions::UseGridKeyPress(m_gridLigacao);
        m_gridLigacao->setBeforeUpdate([this] { return prepareLinkWrite(); });
    }
    resize(sizeHint());
}

void GeneticsEditor::speciesChosen()
{
    LoadGenes();
    loadLinks();
}

void GeneticsEditor::LoadGenes()
{
    // The rows come first: the columns styled below are looked up by name in the grid they fill.
    showSpeciesRows();
    if (!m_kind.dominanceFlags)
        return;
    const QList<QPair<QString, int>> widths = {{Recessivo, 1300}, {SemiDominante, 1800}, {Dominante, 1300}};
    for (const auto& [name, twips] : widths) {
        // One step per column, so a column that fails does not keep the others from getting their
        // check box and width.
        Steps::run([&] {
            GridColumn& column = grid()->column(name);
            column.setStyle(ColumnStyle::CheckBox);
            column.setWidth(GridFunctions::Twips(twips));
        });
    }
}

void GeneticsEditor::loadLinks()
{
    if (m_gridLigacao)
        showSpeciesRows(m_gridLigacao, m_adodc3, GeneticsQueries::linkRowsQuery());
}

bool GeneticsEditor::prepareLinkWrite()
{
    QString problem;
    const bool checked = StopAndShow::run(this, FailureMessage::titled(m_kind.caption), [&] {
        problem = GeneticsQueries::linkProblem(DbConnection::get(), species(),
                                              m_gridLigacao->column(QStringLiteral("CodGene1")).text(),
                                              m_gridLigacao->column(QStringLiteral("CodGene2")).text(),
                                              m_gridLigacao->column(QStringLiteral("Recombinação")).value());
    });
    if (!checked)
        return false;
    if (!problem.isEmpty()) {
        Dialogs::inform(this, problem, m_kind.caption);
        return false;
    }
    if (m_gridLigacao->isAddRow())
        Steps::run([this] { m_gridLigacao->column(Especie).setValue(species()); });
    return true;
}

void GeneticsEditor::loadKnownGenes()
{
    const QString chosen = species();
    if (chosen.trimmed().isEmpty()) {
        Dialogs::inform(this, tr("Escolha primeiro a espécie."), m_kind.caption);
        return;
    }
    // Rows still in edit are the breeder's: written before anything is added.
    for (DataGrid* g : {grid(), m_gridLigacao}) {
        if (g && g->recordSet() && g->isDirty() && !g->update())
            return;
    }
    MutationCatalogue::LoadResult added;
    try {
        added = MutationCatalogue::load(DbConnection::get(), chosen, m_kind.sexLinked);
    } catch (const GenotypeError& e) {
        Dialogs::inform(this, e.text(), m_kind.caption);
        return;
    } catch (const db::Error& e) {
        StopAndShow::show(this, FailureMessage::titled(m_kind.caption), e.description());
        return;
    }
    speciesChosen();
    QString text = tr("Genes acrescentados: %1. Genes que já existiam: %2.").arg(added.added).arg(added.present);
    if (m_kind.sexLinked)
        text += tr(" Pares de genes ligados acrescentados: %1.").arg(added.linksAdded);
    Dialogs::inform(this, text, m_kind.caption);
}
