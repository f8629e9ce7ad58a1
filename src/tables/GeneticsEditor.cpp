#include "tables/GeneticsEditor.h"

#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/grid/GridFunctions.h"
#include "tables/SpeciesCombo.h"
#include "tables/SpeciesRows.h"
#include "core/data/Steps.h"

#include <QFrame>
#include <QLabel>

namespace {

const QString Recessivo = QStringLiteral("Recessivo");
const QString SemiDominante = QStringLiteral("SemiDominante");
const QString Dominante = QStringLiteral("Dominante");

// For each dominance flag, the flags cleared when the user changes it.
const QList<QPair<QString, QStringList>> DominanceRule = {
    {Recessivo, {SemiDominante, Dominante}},
    {SemiDominante, {Recessivo, Dominante}},
    {Dominante, {SemiDominante, Recessivo}},
};

} // namespace

GeneticsEditor::GeneticsEditor(const Kind& kind, QWidget* parent)
    : MdiChild(parent)
    , m_kind(kind)
    , m_label1(new QLabel(QStringLiteral("Espécie"), this))
    , m_cmbSpecies(new SpeciesCombo(this))
    , m_frame1(new QFrame(this))
    , m_grid(new DataGrid(m_frame1))
{
    setObjectName(kind.className);
    setWindowTitle(kind.caption);
    m_adodc1.setObjectName(QStringLiteral("Adodc1"));
    m_adodc2.setObjectName(QStringLiteral("Adodc2"));
    m_label1->setObjectName(QStringLiteral("Label1_0"));
    m_cmbSpecies->setObjectName(QStringLiteral("CmbSpecies"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::NoFrame);
    m_frame1->hide();
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(kind.caption);
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);

    connect(m_cmbSpecies, &SpeciesCombo::speciesChosen, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            LoadGenes();
    });
    connect(m_grid, &DataGrid::keyPress, this, [this](int& key) { GridFunctions::GridKeyPress(m_grid, key); });
    connect(m_grid, &DataGrid::beforeUpdate, this, &GeneticsEditor::Grid_BeforeUpdate);
    if (kind.dominanceFlags)
        connect(m_grid, &DataGrid::cellChanged, this, &GeneticsEditor::Grid_Change);

    // The species in the table's own order, as they were entered. Without the
    // ORDER BY the engine reads the name index and hands them back sorted.
    Steps::run([this] {
        m_adodc2.open(DbConnection::info(), QStringLiteral("SELECT Nome FROM Especies ORDER BY rowid"));
        m_cmbSpecies->fill(m_adodc2);
    });
    resize(sizeHint());
}

void GeneticsEditor::LoadGenes()
{
    m_frame1->show();
    layoutControls();
    SpeciesRows::Load(m_grid, m_adodc1,
                      QStringLiteral("SELECT * FROM %1 WHERE [Espécie] = ? ORDER BY CodGene").arg(m_kind.table),
                      m_cmbSpecies->currentText());
    if (!m_kind.dominanceFlags)
        return;
    const QList<QPair<QString, int>> widths = {{Recessivo, 1300}, {SemiDominante, 1800}, {Dominante, 1300}};
    for (const auto& [name, twips] : widths) {
        Steps::run([&] {
            GridColumn& column = m_grid->column(name);
            column.setStyle(ColumnStyle::CheckBox);
            column.setWidth(GridFunctions::Twips(twips));
        });
    }
}

void GeneticsEditor::Grid_BeforeUpdate(bool&)
{
    if (m_grid->isAddRow())
        Steps::run([this] { m_grid->column(QStringLiteral("Espécie")).setValue(m_cmbSpecies->currentText()); });
}

void GeneticsEditor::Grid_Change()
{
    const int current = m_grid->currentColumn();
    if (current < 0)
        return;
    const QString changed = m_grid->column(current).name();
    for (const auto& [flag, others] : DominanceRule) {
        if (flag.compare(changed, Qt::CaseSensitive) != 0)
            continue;
        for (const QString& other : others)
            Steps::run([&] { m_grid->column(other).setValue(false); });
        return;
    }
}

void GeneticsEditor::resizeEvent(QResizeEvent* event)
{
    MdiChild::resizeEvent(event);
    layoutControls();
}

void GeneticsEditor::layoutControls()
{
    if (isMinimized())
        return;
    const int rowHeight = m_cmbSpecies->sizeHint().height();
    const int gap = GridFunctions::Twips(100);
    m_label1->setGeometry(gap, gap, m_label1->sizeHint().width(), rowHeight);
    m_cmbSpecies->setGeometry(m_label1->geometry().right() + gap, gap,
                              qMax(m_cmbSpecies->minimumWidth(), m_cmbSpecies->sizeHint().width()), rowHeight);
    const int top = m_cmbSpecies->geometry().bottom() + 1 + gap;
    m_frame1->setGeometry(0, top, width(), qMax(0, height() - gap - top));
    m_grid->setGeometry(0, 0, qMax(0, m_frame1->width() - GridFunctions::Twips(200)),
                        qMax(0, m_frame1->height() - GridFunctions::Twips(400)));
}
