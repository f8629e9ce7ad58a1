#include "breeding/BreedingList.h"

#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridExport.h"
#include "core/grid/GridFunctions.h"
#include "core/grid/SortMenu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int BottomMargin = 8;

// What a value of the lists usually looks like: an identification, clutch or
// ring, a date, a number, an age.
QString usualText(db::ValueKind kind)
{
    switch (kind) {
    case db::ValueKind::Text:
        return QStringLiteral("AAA-0000-000000");
    case db::ValueKind::Date:
        return QStringLiteral("0000/00/00");
    case db::ValueKind::Integer:
    case db::ValueKind::Real:
        return QStringLiteral("000");
    default:
        return QStringLiteral("000 DIAS");
    }
}

} // namespace

BreedingList::BreedingList(BreedingListKind kind, QWidget* parent)
    : MdiChild(parent)
    , m_kind(std::move(kind))
    , m_grid(new DataGrid(this))
    , m_cb(new QToolBar(this))
    , m_cmdNovo(new QToolButton(m_cb))
    , m_sortMenu(new SortMenu(m_grid, this, QStringLiteral("mnuOrder"), QStringLiteral("mnuOrd")))
    , m_sql(m_kind.query.initial())
{
    setObjectName(QString::fromLatin1(m_kind.className));
    setWindowTitle(m_kind.caption);
    m_records.setObjectName(QStringLiteral("ado_NinhadaLin"));
    m_grid->setObjectName(QStringLiteral("Grid"));
    // The lists only show the register; eggs are changed in the register itself.
    m_grid->setAllowUpdate(false);

    m_cb->setObjectName(QStringLiteral("CB"));
    m_cb->setOrientation(Qt::Vertical);
    m_cb->setMovable(false);
    m_cmdNovo->setObjectName(QStringLiteral("cmdNovo"));
    m_cmdNovo->setToolTip(tr("Novo Registo"));
    // A printer: the lists print, they do not add records, whatever the tool-tip says.
    m_cmdNovo->setIcon(Icons::get(QStringLiteral("document-print")));
    m_cmdNovo->setIconSize(QSize(32, 32));
    m_cb->addWidget(m_cmdNovo);
    m_cb->addWidget(GridExport::toolButton(m_grid, m_cb));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, BottomMargin);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_cb, 0, Qt::AlignTop);

    connect(m_cmdNovo, &QToolButton::clicked, this, &BreedingList::openReport);
    connect(m_sortMenu, &SortMenu::sortRequested, this, &BreedingList::SortBy);

    WaitCursor wait;
    LoadList();
    resize(sizeHint());
}

void BreedingList::LoadList()
{
    db::RecordSet::Options options;
    options.readOnly = true;
    Steps::run([&] { m_records.open(DbConnection::info(), m_sql, m_kind.query.params, options); });
    Steps::run([&] { m_grid->setRecordSet(&m_records); });
    if (!m_widthsFitted)
        m_widthsFitted = Steps::run([this] { fitColumnWidths(); });
    Steps::ignoreFailure([&] { GridFunctions::LoadColumnWidths(m_grid); });
}

// Until the user has widths of his own, each column is as wide as its heading
// and the first rows need, so that the whole line, the age included, fits. An
// empty list sizes its columns for a usual value, since the first opening's
// widths are the ones kept.
void BreedingList::fitColumnWidths()
{
    const QFontMetrics heading(m_grid->view()->horizontalHeader()->font());
    const QFontMetrics cells(m_grid->view()->font());
    const int sample = std::min(m_records.loadedCount(), 50);
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        GridColumn& column = m_grid->column(c);
        int width = heading.horizontalAdvance(column.name());
        for (int row = 0; row < sample; ++row)
            width = std::max(width, cells.horizontalAdvance(column.cellText(m_records.bookmark(row))));
        if (sample == 0)
            width = std::max(width, cells.horizontalAdvance(usualText(m_records.field(c).kind())));
        column.setWidth(width + 24);
    }
}

void BreedingList::SortBy(const QString& column)
{
    m_sql = m_kind.query.orderedBy(column);
    LoadList();
}

void BreedingList::openReport()
{
    Steps::run([&] { Navigation::send(ShowReport{m_kind.report}); });
}

void BreedingList::Unload()
{
    Steps::ignoreFailure([this] { GridFunctions::SaveColumnWidths(m_grid); });
}
