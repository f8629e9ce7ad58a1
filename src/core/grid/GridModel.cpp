#include "core/grid/GridParts.h"
#include "core/grid/GridColumn.h"

#include "core/grid/DataGrid.h"
#include "core/grid/GridDropDown.h"
#include "core/data/CellFormat.h"

#include <QFont>

GridModel::GridModel(const GridParts* parts, QObject* parent)
    : QAbstractTableModel(parent), m_parts(parts)
{
}

void GridModel::setRecordSet(db::RecordSet* records)
{
    beginResetModel();
    if (m_records)
        disconnect(m_records, nullptr, this, nullptr);
    m_records = records;
    if (records) {
        connect(records, &db::RecordSet::aboutToReset, this, &GridModel::onAboutToReset);
        connect(records, &db::RecordSet::resetDone, this, &GridModel::onReset);
        connect(records, &db::RecordSet::rowsAboutToBeInserted, this, &GridModel::onAboutToInsert);
        connect(records, &db::RecordSet::rowsInserted, this, &GridModel::onInserted);
        connect(records, &db::RecordSet::rowsAboutToBeRemoved, this, &GridModel::onAboutToRemove);
        connect(records, &db::RecordSet::rowsRemoved, this, &GridModel::onRemoved);
        connect(records, &db::RecordSet::rowChanged, this, &GridModel::onRowChanged);
        connect(records, &db::RecordSet::editModeChanged, this, [this] {
            if (m_records)
                repaintRow(m_records->position());
        });
    }
    m_parts->columns->rebuild(m_records);
    m_addLine = wantsAddLine();
    endResetModel();
    if (m_records && m_records->loadedCount() > 0)
        Q_EMIT rowsLoaded(0, m_records->loadedCount() - 1);
}

bool GridModel::wantsAddLine() const
{
    return m_records && m_records->isOpen() && m_records->canUpdate() && m_parts->grid->allowAddNew()
        && !m_records->canFetchMore();
}

void GridModel::refreshAddLine()
{
    const bool want = wantsAddLine();
    if (want == m_addLine || m_resetting)
        return;
    const int row = m_records ? m_records->loadedCount() : 0;
    if (want) {
        beginInsertRows({}, row, row);
        m_addLine = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        m_addLine = false;
        endRemoveRows();
    }
}

void GridModel::refreshAll()
{
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void GridModel::refreshCell(int row, int column)
{
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        Q_EMIT dataChanged(index(row, column), index(row, column));
}

bool GridModel::isAddLine(int row) const
{
    return m_addLine && m_records && row == m_records->loadedCount();
}

QVariant GridModel::cellValue(int row, int column) const
{
    if (!m_records)
        return {};
    if (isAddLine(row) && m_records->editMode() != db::RecordSet::EditMode::Add)
        return {};
    return m_records->value(row, column);
}

QString GridModel::cellText(int row, int column) const
{
    const GridColumn& c = m_parts->columns->at(column);
    const QVariant v = cellValue(row, column);
    if (c.dropDown())
        return v.isNull() ? QString() : c.dropDown()->describe(v);
    return CellFormat::display(v, c.field().kind());
}

bool GridModel::isEditable(int row, int column) const
{
    if (!m_records || !m_records->canUpdate() || column < 0 || column >= m_parts->columns->count())
        return false;
    const GridColumn& c = m_parts->columns->at(column);
    if (c.isLocked() || c.style() == ColumnStyle::Button || !c.field().writable)
        return false;
    return isAddLine(row) ? m_parts->grid->allowAddNew() : m_parts->grid->allowUpdate();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_records || m_resetting)
        return 0;
    return m_records->loadedCount() + (m_addLine ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_resetting ? 0 : m_parts->columns->count();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_records)
        return {};
    const int row = index.row();
    const int col = index.column();
    const GridColumn& c = m_parts->columns->at(col);
    switch (role) {
    case Qt::DisplayRole:
        return c.style() == ColumnStyle::CheckBox ? QVariant() : QVariant(m_parts->editor->shownText(row, col));
    case Qt::EditRole:
        return c.dropDown() ? cellValue(row, col) : QVariant(CellFormat::editText(cellValue(row, col), c.field().kind()));
    case ValueRole: {
        const QVariant v = cellValue(row, col);
        if (c.dropDown())
            return v.isNull() ? QVariant() : QVariant(c.dropDown()->describe(v));
        if (c.style() == ColumnStyle::CheckBox && !v.isNull())
            return v.toBool();
        return v;
    }
    case Qt::CheckStateRole:
        if (c.style() != ColumnStyle::CheckBox)
            return {};
        return cellValue(row, col).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (c.style() == ColumnStyle::CheckBox || c.style() == ColumnStyle::Button)
            return int(Qt::AlignCenter);
        if (!c.dropDown() && CellFormat::isNumeric(c.field().kind()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        return styleRole(row, col, role);
    default:
        return {};
    }
}

QVariant GridModel::styleRole(int row, int column, int role) const
{
    const QString name = m_parts->columns->at(column).cellStyleSet(m_records->bookmark(row));
    if (name.isEmpty())
        return {};
    const CellStyle style = m_parts->grid->styleSet(name);
    if (role == Qt::BackgroundRole && style.background.isValid())
        return style.background;
    if (role == Qt::ForegroundRole && style.foreground.isValid())
        return style.foreground;
    if (role == Qt::FontRole && style.bold) {
        QFont f = m_parts->grid->font();
        f.setBold(true);
        return f;
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_parts->columns->count() ? m_parts->columns->at(section).caption() : QVariant();
    if (!m_records)
        return {};
    const bool editing = m_records->editMode() != db::RecordSet::EditMode::None && m_records->position() == section;
    if (editing)
        return QStringLiteral("✎");
    if (isAddLine(section))
        return QStringLiteral("*");
    return QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isEditable(index.row(), index.column()))
        return f;
    if (m_parts->columns->at(index.column()).style() == ColumnStyle::CheckBox)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole)
        return m_parts->editor->commitCell(index.row(), index.column(), value.toInt() == Qt::Checked, true);
    if (role == Qt::EditRole)
        return m_parts->editor->commitCell(index.row(), index.column(), value, false);
    return false;
}

bool GridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_records && m_records->canFetchMore();
}

void GridModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        m_records->fetchMore();
}

void GridModel::onAboutToReset()
{
    beginResetModel();
    m_resetting = true;
}

void GridModel::onReset()
{
    m_parts->columns->rebuild(m_records);
    m_resetting = false;
    m_addLine = wantsAddLine();
    endResetModel();
    if (m_records && m_records->loadedCount() > 0)
        Q_EMIT rowsLoaded(0, m_records->loadedCount() - 1);
}

// A written new row takes the place of the new-row line, and a fresh new-row
// line opens below it; other rows go in where the record set puts them.
void GridModel::onAboutToInsert(int first, int last)
{
    if (m_resetting)
        return;
    m_committingAdd = m_addLine && first == m_records->loadedCount()
        && m_records->editMode() == db::RecordSet::EditMode::Add;
    if (m_committingAdd)
        beginInsertRows({}, last + 1, last + 1);
    else
        beginInsertRows({}, first, last);
}

void GridModel::onInserted(int first, int last)
{
    if (m_resetting)
        return;
    endInsertRows();
    if (m_committingAdd) {
        m_committingAdd = false;
        Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, first, last + 1);
    }
    refreshAddLine();
    Q_EMIT rowsLoaded(first, last);
}

void GridModel::onAboutToRemove(int first, int last)
{
    if (!m_resetting)
        beginRemoveRows({}, first, last);
}

void GridModel::onRemoved(int, int)
{
    if (!m_resetting)
        endRemoveRows();
}

void GridModel::repaintRow(int row)
{
    if (m_resetting || row < 0 || row >= rowCount())
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

void GridModel::onRowChanged(int row)
{
    if (m_resetting || row < 0 || row >= rowCount())
        return;
    repaintRow(row);
    if (m_records->editMode() == db::RecordSet::EditMode::None && !isAddLine(row))
        Q_EMIT rowsLoaded(row, row);
}
