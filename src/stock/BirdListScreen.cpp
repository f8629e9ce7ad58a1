#include "stock/BirdListScreen.h"

#include "core/Dialogs.h"
#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridExport.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/GridFunctions.h"
#include "core/grid/SortMenu.h"
#include "stock/StockRequests.h"
#include "stock/data/BirdCopier.h"
#include "core/grid/SpeciesCombo.h"
#include "stock/data/BirdColumns.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {


void setDefaultWidth(DataGrid* grid, const QString& column, int width)
{
    grid->column(column).setWidth(width);
}

} // namespace

BirdListScreen::BirdListScreen(const Settings& settings, QWidget* parent)
    : MdiChild(parent)
    , m_settings(settings)
    , m_cmbSpecies(new SpeciesCombo(this))
    , m_cmbRaca(new SpeciesCombo(this))
    , m_grid(new DataGrid(this))
    , m_dd1(new GridDropDown(this))
    , m_dd2(new GridDropDown(this))
    , m_cmdImprimir(new QToolButton(this))
    , m_sortMenu(new SortMenu(m_grid, this, QStringLiteral("mnuOrdenar"), QStringLiteral("mnuOrdenar")))
    , m_mnuArq(new QMenu(this))
{
    setObjectName(settings.className);
    setWindowTitle(settings.caption);
    buildControls();

    connect(m_cmbSpecies, &SpeciesCombo::speciesChosen, this, &BirdListScreen::FillBreedCombo);
    connect(m_cmbRaca, &SpeciesCombo::speciesChosen, this, [this] { LoadGrid(); });
    GridFunctions::UseGridKeyPress(m_grid);
    m_grid->setBeforeUpdate([this] { return prepareRowWrite(); });
    m_grid->setBeforeDelete([this] { return confirmDelete(); });
    connect(m_grid, &DataGrid::buttonClicked, this, &BirdListScreen::showRowCard);
    connect(m_grid, &DataGrid::mouseDown, this, &BirdListScreen::offerMoveMenu);
    connect(m_grid, &DataGrid::afterInsert, this, &BirdListScreen::rowWritten);
    connect(m_grid, &DataGrid::afterUpdate, this, &BirdListScreen::rowWritten);
    connect(m_sortMenu, &SortMenu::sortRequested, this, &BirdListScreen::orderBy);
    connect(m_mnuArqAdd, &QAction::triggered, this, &BirdListScreen::moveSelected);
    connect(m_cmdImprimir, &QToolButton::clicked, this, &BirdListScreen::printList);

    openLists();
    resize(sizeHint());
}

void BirdListScreen::buildControls()
{
    m_adodc1.setObjectName(QStringLiteral("Adodc1"));
    m_dd1->setObjectName(QStringLiteral("DD1"));
    m_dd2->setObjectName(QStringLiteral("DD2"));
    m_cmbSpecies->setObjectName(QStringLiteral("cmbSpecies"));
    m_cmbRaca->setObjectName(QStringLiteral("cmbRaca"));
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(m_settings.caption);
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);

    m_mnuArq->setObjectName(QStringLiteral("mnuArqAdd"));
    m_mnuArqAdd = m_mnuArq->addAction(m_settings.moveItemText);
    m_mnuArqAdd->setObjectName(QStringLiteral("mnuArqAdd"));
    QAction* cards = m_mnuArq->addAction(tr("Cartões de gaiola…"));
    cards->setObjectName(QStringLiteral("mnuCartoes"));
    connect(cards, &QAction::triggered, this, &BirdListScreen::printCageCards);
    GridExport::addTo(m_mnuArq, m_grid);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setOrientation(Qt::Vertical);
    tools->setMovable(false);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setToolTip(tr("Imprimir"));
    m_cmdImprimir->setIcon(Icons::get(QStringLiteral("document-print")));
    m_cmdImprimir->setIconSize(QSize(32, 32));
    tools->addWidget(m_cmdImprimir);
    tools->addWidget(GridExport::toolButton(m_grid, tools));
    auto* cardsButton = new QToolButton(tools);
    cardsButton->setObjectName(QStringLiteral("cmdCartoes"));
    cardsButton->setToolTip(tr("Cartões de gaiola das aves escolhidas"));
    cardsButton->setIcon(Icons::get(QStringLiteral("cage-card")));
    cardsButton->setIconSize(QSize(32, 32));
    connect(cardsButton, &QToolButton::clicked, this, &BirdListScreen::printCageCards);
    tools->addWidget(cardsButton);

    auto* filter = new QWidget(this);
    filter->setObjectName(QStringLiteral("FilterBar"));
    auto* row = new QHBoxLayout(filter);
    row->setContentsMargins(0, 0, 0, 0);
    auto* speciesLabel = new QLabel(tr("Espécie"), filter);
    speciesLabel->setObjectName(QStringLiteral("Label1"));
    speciesLabel->setBuddy(m_cmbSpecies);
    auto* breedLabel = new QLabel(tr("Raça"), filter);
    breedLabel->setObjectName(QStringLiteral("Label2"));
    breedLabel->setBuddy(m_cmbRaca);
    row->addWidget(speciesLabel);
    row->addWidget(m_cmbSpecies);
    row->addSpacing(16);
    row->addWidget(breedLabel);
    row->addWidget(m_cmbRaca);
    row->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, m_settings.bottomMargin);
    if (m_settings.filterBarFullWidth) {
        layout->addWidget(filter, 0, 0, 1, 2);
        layout->addWidget(tools, 1, 0);
    } else {
        layout->addWidget(tools, 0, 0, 2, 1);
        layout->addWidget(filter, 0, 1);
    }
    layout->addWidget(m_grid, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
}

void BirdListScreen::openLists()
{
    m_orderClause = BirdListQueries::InitialOrder();
    StopAndShow::run(this, m_settings.failure, [this] {
        m_adoSexo.open(DbConnection::info(), ReferenceLists::sexes());
        m_adoEstado.open(DbConnection::info(), ReferenceLists::birdStates());
        m_dd1->setRecordSet(&m_adoSexo);
        m_dd2->setRecordSet(&m_adoEstado);
        m_adoSpecies.open(DbConnection::info(), ReferenceLists::species());
        m_cmbSpecies->fill(m_adoSpecies);
    });
}

void BirdListScreen::FillBreedCombo(const QString& species)
{
    // LoadGrid() reads the breed from this box; a breed left over from the previous species would
    // go on filtering the new list.
    m_cmbRaca->setEditText(QString());
    // The first species opens the record set, later ones run the same query again with the new
    // value.
    Steps::run([&] {
        if (m_adoBreeds.isOpen())
            m_adoBreeds.requery({species});
        else
            m_adoBreeds.open(DbConnection::info(), ReferenceLists::breedsOfSpecies(), {species});
    });
    Steps::run([&] { m_cmbRaca->fill(m_adoBreeds); });
    LoadGrid();
}

// The row being edited is written before the list is read again; when it
// cannot be written the list stays as it is, so that nothing typed is lost.
bool BirdListScreen::writePendingRow()
{
    // Read from left to right: without a record set there is nothing to write, an unchanged row
    // needs no writing, and otherwise the result of update() decides.
    return !m_grid->recordSet() || !m_grid->isDirty() || m_grid->update();
}

void BirdListScreen::LoadGrid()
{
    if (!writePendingRow())
        return;
    // The table and the order go into the text of the query, while species and breed travel apart
    // from it as parameters.
    const QString sql = BirdListQueries::ListQuery(m_settings.table, m_orderClause);
    const QVariantList params = BirdListQueries::FilterParameters(m_cmbSpecies->currentText(), m_cmbRaca->currentText());
    // The columns are set up only when the reading succeeded.
    if (readList([&] { m_adodc1.open(DbConnection::info(), sql, params); }))
        SetupGridColumns();
}

void BirdListScreen::SetupGridColumns()
{
    m_grid->setUpdatesEnabled(false);
    // Widths the user set since the last load stay; they are stored before the
    // columns take the stored widths again.
    if (m_widthsLoaded)
        Steps::run([this] { GridFunctions::SaveColumnWidths(m_grid); });
    Steps::run([this] { m_grid->setRecordSet(&m_adodc1); });
    Steps::run([this] {
        m_grid->column(BirdColumns::Sexo).setStyle(ColumnStyle::ComboBox);
        m_grid->column(BirdColumns::Sexo).setDropDown(m_dd1);
    });
    Steps::run([this] {
        m_grid->column(BirdColumns::Estado).setStyle(ColumnStyle::ComboBox);
        m_grid->column(BirdColumns::Estado).setDropDown(m_dd2);
    });
    Steps::run([this] { m_grid->column(QStringLiteral("IDADE")).setLocked(true); });
    Steps::run([this] { m_grid->column(BirdColumns::Identificacao).setStyle(ColumnStyle::EditButton); });
    Steps::run([this] {
        m_grid->column(BirdColumns::Especie).setVisible(false);
        m_grid->column(BirdColumns::Raca).setVisible(false);
    });
    if (!m_widthsLoaded) {
        // What a column shows with before the user has ever sized it.
        setDefaultWidth(m_grid, BirdColumns::Identificacao, 150);
        setDefaultWidth(m_grid, BirdColumns::Anilha, 110);
        setDefaultWidth(m_grid, BirdColumns::Estado, 120);
        setDefaultWidth(m_grid, BirdColumns::Sexo, 90);
        setDefaultWidth(m_grid, QStringLiteral("IDADE"), 120);
        setDefaultWidth(m_grid, BirdColumns::ValorEstimado, 110);
    }
    m_widthsLoaded = Steps::run([this] { GridFunctions::LoadColumnWidths(m_grid); }) || m_widthsLoaded;
    m_grid->setUpdatesEnabled(true);
}

bool BirdListScreen::prepareRowWrite()
{
    if (!m_grid->isAddRow())
        return true;
    bool refused = false;
    const bool checked = StopAndShow::run(this, m_settings.failure, [&] {
        if (m_cmbSpecies->currentText().trimmed().isEmpty()) {
            Dialogs::inform(this, tr("Tem que seleccionar a espécie do pássaro"));
            m_cmbSpecies->setFocus();
            refused = true;
        } else {
            m_grid->column(BirdColumns::Especie).setValue(m_cmbSpecies->currentText());
        }
        if (m_cmbRaca->currentText().trimmed().isEmpty()) {
            Dialogs::inform(this, tr("Tem que seleccionar a raça do pássaro"));
            m_cmbRaca->setFocus();
            refused = true;
        } else {
            m_grid->column(BirdColumns::Raca).setValue(m_cmbRaca->currentText());
        }
    });
    return checked && !refused;
}

GridDeleteAnswer BirdListScreen::confirmDelete()
{
    return Dialogs::ask(this, m_settings.deleteQuestion, tr("Alerta")) ? GridDeleteAnswer::DeleteWithoutAsking
                                                                                  : GridDeleteAnswer::Refuse;
}

void BirdListScreen::showRowCard()
{
    if (m_grid->isAddRow()) {
        Dialogs::inform(this, tr("Primeiro tem que gravar o registo!"));
        return;
    }
    const QString identification = m_grid->column(BirdColumns::Identificacao).text();
    if (StopAndShow::run(this, m_settings.failure, [&] { openCard(identification); }))
        LoadGrid();
}

void BirdListScreen::offerMoveMenu(int button, int, int x, int y)
{
    // Headings belong to the sort menu; the rows offer the move of the selection.
    if (button != 2)
        return;
    const GridHit hit = m_grid->hitTest(x, y);
    if (hit != GridHit::Row && hit != GridHit::RecordSelector)
        return;
    if (!m_grid->selectedBookmarks().isEmpty())
        m_mnuArq->popup(m_grid->mapToGlobal(QPoint(x, y)));
}

void BirdListScreen::orderBy(const QString& column)
{
    const QString order = BirdListQueries::OrderClauseFor(m_settings.table, column);
    if (order.isEmpty())
        return;
    m_orderClause = order;
    Steps::run([this] { LoadGrid(); });
}

// The copies and the deletion are one unit of work: a bird ends in exactly
// one of the two tables, whatever fails or is answered.
void BirdListScreen::moveSelected()
{
    if (!writePendingRow())
        return;
    const QList<db::Bookmark> rows = m_grid->selectedBookmarks();
    if (rows.isEmpty())
        return;
    const int idField = m_adodc1.fieldIndex(BirdColumns::Identificacao);
    QString failure;
    try {
        m_adodc1.transact([&](const db::ConnectionPtr& connection) {
            try {
                BirdCopier copier(connection, m_settings.table);
                for (db::Bookmark bookmark : rows)
                    copier.copy(m_adodc1.storedValue(m_adodc1.rowOf(bookmark), idField));
            } catch (const db::Error& e) {
                failure = e.description();
                return false;
            }
            return m_grid->deleteSelected();
        });
    } catch (const db::Error& e) {
        failure = e.description();
    }
    if (!failure.isEmpty())
        StopAndShow::show(this, m_settings.moveFailure, failure);
}

void BirdListScreen::printList()
{
    StopAndShow::run(this, m_settings.failure, [this] { Navigation::send(ShowReport{m_settings.report}); });
}

// The cards of the selected birds in the list's order; without a selection, of the current bird.
void BirdListScreen::printCageCards()
{
    if (!writePendingRow())
        return;
    const int idField = m_adodc1.fieldIndex(BirdColumns::Identificacao);
    std::vector<int> rows;
    for (db::Bookmark bookmark : m_grid->selectedBookmarks())
        if (const int row = m_adodc1.rowOf(bookmark); row >= 0)
            rows.push_back(row);
    if (rows.empty() && m_adodc1.isOpen() && !m_grid->isAddRow() && m_adodc1.rowOf(m_grid->bookmark()) >= 0)
        rows.push_back(m_adodc1.rowOf(m_grid->bookmark()));
    std::sort(rows.begin(), rows.end());
    QStringList identifications;
    for (const int row : rows)
        identifications << m_adodc1.storedValue(row, idField).toString();
    if (identifications.isEmpty()) {
        Dialogs::inform(this, tr("Escolha na lista as aves dos cartões."));
        return;
    }
    Navigation::send(PrintBirds{this, identifications});
}

// SetupGridColumns() stores the widths whenever the list is read again; this keeps the ones set
// since the last reading.
void BirdListScreen::Unload()
{
    Steps::run([this] { GridFunctions::SaveColumnWidths(m_grid); });
}
