#include "tables/SpeciesScreen.h"

#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"
#include "core/grid/SpeciesCombo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SpeciesScreen::SpeciesScreen(const Setup& setup, QWidget* parent)
    : MdiChild(parent)
    , m_setup(setup)
    , m_label(new QLabel(setup.labelText, this))
    , m_cmbSpecies(new SpeciesCombo(this))
    , m_frame1(new QFrame(this))
    , m_grid(new DataGrid(m_frame1))
{
    setObjectName(setup.className);
    setWindowTitle(setup.caption);
    m_adodc1.setObjectName(QStringLiteral("Adodc1"));
    m_adodc2.setObjectName(QStringLiteral("Adodc2"));
    m_label->setObjectName(setup.labelName);
    m_label->setBuddy(m_cmbSpecies);
    m_cmbSpecies->setObjectName(QStringLiteral("CmbSpecies"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::NoFrame);
    m_frame1->hide();
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(setup.gridCaption);
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);

    m_choice = new QHBoxLayout;
    m_choice->setContentsMargins(setup.gap, 0, setup.gap, 0);
    m_choice->setSpacing(setup.gap);
    m_choice->addWidget(m_label);
    m_choice->addWidget(m_cmbSpecies);
    m_choice->addStretch(1);
    m_area = new QVBoxLayout(m_frame1);
    m_area->setContentsMargins(setup.gridMargins);
    m_area->addWidget(m_grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, setup.gap, 0, 0);
    layout->setSpacing(setup.gap);
    layout->addLayout(m_choice);
    layout->addWidget(m_frame1, 1);
    layout->addStretch(0); // keeps the species choice at the top until the grid shows

    connect(m_cmbSpecies, &SpeciesCombo::speciesChosen, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            speciesChosen();
    });
    GridFunctions::UseGridKeyPress(m_grid);
    m_grid->setBeforeUpdate([this] { return prepareRowWrite(); });

    Steps::run([this] {
        m_adodc2.open(DbConnection::info(), m_setup.speciesQuery);
        m_cmbSpecies->fill(m_adodc2);
    });
}

void SpeciesScreen::addBesideSpecies(QWidget* widget)
{
    // Inserts before the closing stretch: with label, combo and stretch the count is 3, so the
    // widget goes to index 2, right after the combo.
    m_choice->insertWidget(m_choice->count() - 1, widget);
}

void SpeciesScreen::addBelowGrid(QWidget* widget, int stretch)
{
    m_area->addWidget(widget, stretch);
}

QString SpeciesScreen::species() const
{
    return m_cmbSpecies->currentText();
}

void SpeciesScreen::showSpecies(const QString& species)
{
    // The match ignores case. An unknown species, or the one already chosen, changes nothing and
    // reads nothing.
    const int at = m_cmbSpecies->findText(species, Qt::MatchFixedString);
    if (at < 0 || m_cmbSpecies->itemText(at) == this->species())
        return;
    m_cmbSpecies->setCurrentIndex(at);
    speciesChosen();
}

void SpeciesScreen::showSpeciesRows()
{
    m_frame1->show();
    showSpeciesRows(m_grid, m_adodc1, m_setup.rowsQuery);
    // A species without rows gives no row to judge the sizes by: nothing is limited then.
    Steps::run([this] {
        const bool hasRows = !m_adodc1.bof() || !m_adodc1.eof();
        // Grid columns and record set fields are paired by position, so both must keep the same
        // order.
        for (int i = 0; i < m_grid->columnCount(); ++i)
            m_grid->column(i).setFieldLen(hasRows ? m_adodc1.field(i).definedSize() : 0);
    });
}

// Serves the main grid and any further grid of a derived screen, each with its own record set.
void SpeciesScreen::showSpeciesRows(DataGrid* grid, db::RecordSet& records, const QString& query)
{
    // A pending edit has to be written before the requery replaces the rows it belongs to.
    Steps::run([grid] {
        if (grid->recordSet() && grid->isDirty())
            grid->update();
    });
    Steps::run([&] {
        // Once the set is open, the query argument is no longer used; only the species parameter
        // changes.
        if (records.isOpen())
            records.requery({species()});
        else
            records.open(DbConnection::info(), query, {species()});
        grid->setRecordSet(&records);
    });
    Steps::run([grid] { grid->column(QStringLiteral("Espécie")).setVisible(false); });
}

bool SpeciesScreen::prepareRowWrite()
{
    if (m_grid->isAddRow())
        Steps::run([this] { m_grid->column(QStringLiteral("Espécie")).setValue(species()); });
    return true;
}
