/*
 * Keeps one column object per record set field, looked up by position or name, and the style names
 * given to single cells. Styles sit in a hash keyed by column position and bookmark, so a rebuild,
 * which may move columns, drops them all.
 */
#include "core/grid/GridParts.h"
#include "core/grid/GridColumn.h"

namespace {

// The separator keeps keys apart: column 1 with bookmark 23 gives "1|23" and column 12 with
// bookmark 3 gives "12|3"; without it both would be "123".
QString styleKey(int column, db::Bookmark bookmark)
{
    return QString::number(column) + QLatin1Char('|') + QString::number(bookmark);
}

} // namespace

GridColumns::GridColumns(const GridParts* parts)
    : m_parts(parts), m_standIn(std::make_unique<GridColumn>(nullptr, -1, db::Field{}))
{
}

GridColumns::~GridColumns() = default;

GridColumn& GridColumns::at(int index)
{
    if (index < 0 || index >= count())
        return *m_standIn;
    return *m_columns[size_t(index)];
}

const GridColumn& GridColumns::at(int index) const
{
    return const_cast<GridColumns*>(this)->at(index);
}

GridColumn* GridColumns::find(const QString& name)
{
    for (auto& c : m_columns)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void GridColumns::rebuild(const db::RecordSet* records)
{
    std::vector<std::unique_ptr<GridColumn>> old = std::move(m_columns);
    m_columns.clear();
    m_cellStyles.clear();
    // With no open record set the grid is left without columns, and their settings go with old.
    if (!records || !records->isOpen())
        return;
    const auto& fields = records->fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        std::unique_ptr<GridColumn> column;
        for (auto& o : old) {
            // A matched entry of old is left null, so a second field of the same name gets a fresh
            // column. With A, B before and B, C now, B moves to index 0, C is new and A is
            // destroyed with old.
            if (o && o->name().compare(fields[size_t(i)].name, Qt::CaseInsensitive) == 0) {
                column = std::move(o);
                column->rebind(i, fields[size_t(i)]);
                break;
            }
        }
        if (!column)
            column = std::make_unique<GridColumn>(m_parts, i, fields[size_t(i)]);
        m_columns.push_back(std::move(column));
    }
}

QString GridColumns::cellStyle(int column, db::Bookmark bookmark) const
{
    if (m_cellStyles.isEmpty())
        return {};
    return m_cellStyles.value(styleKey(column, bookmark));
}

void GridColumns::setCellStyle(int column, db::Bookmark bookmark, const QString& name)
{
    if (name.isEmpty())
        m_cellStyles.remove(styleKey(column, bookmark));
    else
        m_cellStyles.insert(styleKey(column, bookmark), name);
}

void GridColumns::clearRowStyles(db::Bookmark bookmark)
{
    if (m_cellStyles.isEmpty())
        return;
    for (int c = 0; c < count(); ++c)
        m_cellStyles.remove(styleKey(c, bookmark));
}
