#include "tables/frmRacas.h"

#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/Dialogs.h"
#include "core/grid/GridFunctions.h"
#include "tables/SpeciesCombo.h"
#include "tables/SpeciesRows.h"
#include "core/data/Steps.h"

#include <QFrame>
#include <QLabel>

namespace {
const QString BreedsQuery = QStringLiteral("SELECT * FROM Raca WHERE [Espécie] = ? ORDER BY [Raça]");
const QString ProtectedBreed = QStringLiteral("CRIA");
constexpr int Margin = 8;
}

frmRacas::frmRacas(QWidget* parent)
    : MdiChild(parent)
    , m_label(new QLabel(QStringLiteral("Espécie:"), this))
    , m_cmbSpecies(new SpeciesCombo(this))
    , m_frame1(new QFrame(this))
    , m_grid(new DataGrid(m_frame1))
{
    setObjectName(QStringLiteral("frmRacas"));
    setWindowTitle(QStringLiteral("Raças"));
    m_adodc1.setObjectName(QStringLiteral("Adodc1"));
    m_adodc2.setObjectName(QStringLiteral("Adodc2"));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_cmbSpecies->setObjectName(QStringLiteral("CmbSpecies"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::NoFrame);
    m_frame1->hide();
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(QStringLiteral("Raças"));
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);

    connect(m_cmbSpecies, &SpeciesCombo::speciesChosen, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            LoadBreedGrid();
    });
    connect(m_grid, &DataGrid::keyPress, this, [this](int& key) { GridFunctions::GridKeyPress(m_grid, key); });
    connect(m_grid, &DataGrid::beforeUpdate, this, &frmRacas::Grid_BeforeUpdate);

    Steps::run([this] {
        m_adodc2.open(DbConnection::info(), QStringLiteral("SELECT Nome FROM Especies Order By Nome"));
        m_cmbSpecies->fill(m_adodc2);
    });
    resize(sizeHint());
}

void frmRacas::LoadBreedGrid()
{
    m_frame1->show();
    layoutControls();
    // A breed being edited under the previous species is written before the list changes.
    SpeciesRows::Load(m_grid, m_adodc1, BreedsQuery, m_cmbSpecies->currentText());
    Steps::run([this] { GridFunctions::LoadColumnWidths(m_grid); });
}

bool frmRacas::storedBreedIsCria() const
{
    const int row = m_adodc1.rowOf(m_grid->bookmark());
    if (row < 0)
        return false;
    const QVariant stored = m_adodc1.storedValue(row, 1);
    return !stored.isNull() && stored.toString().toUpper() == ProtectedBreed;
}

void frmRacas::Grid_BeforeUpdate(bool& cancel)
{
    if (!m_grid->isAddRow() && storedBreedIsCria()) {
        Dialogs::inform(this, QStringLiteral("Não pode alterar a raça 'Cria'"));
        m_grid->cancelUpdate();
        cancel = true;
        return;
    }
    if (m_grid->isAddRow())
        Steps::run([this] { m_grid->column(0).setValue(m_cmbSpecies->currentText()); });
}

void frmRacas::Unload()
{
    Steps::run([this] { GridFunctions::SaveColumnWidths(m_grid); });
    unsetCursor();
}

void frmRacas::resizeEvent(QResizeEvent* event)
{
    MdiChild::resizeEvent(event);
    layoutControls();
}

void frmRacas::layoutControls()
{
    if (isMinimized())
        return;
    const int rowHeight = m_cmbSpecies->sizeHint().height();
    m_label->setGeometry(Margin, Margin, m_label->sizeHint().width(), rowHeight);
    m_cmbSpecies->setGeometry(m_label->geometry().right() + Margin, Margin,
                              qMax(m_cmbSpecies->minimumWidth(), m_cmbSpecies->sizeHint().width()), rowHeight);
    const int top = m_cmbSpecies->geometry().bottom() + 1 + Margin;
    m_frame1->setGeometry(0, top, width(), qMax(0, height() - top));
    m_grid->setGeometry(Margin, 0, qMax(0, m_frame1->width() - 2 * Margin), qMax(0, m_frame1->height() - Margin));
}
