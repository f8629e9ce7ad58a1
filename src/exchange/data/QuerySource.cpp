#include "exchange/data/QuerySource.h"

#include "core/data/Money.h"

#include <sqlite3.h>

namespace exchange {

QuerySource::QuerySource(const db::ConnectionPtr& connection, const QString& sql, const QVariantList& params)
    : m_statement(connection->prepare(sql))
{
    m_statement.bindAll(params);
    for (const db::ColumnInfo& c : m_statement.columns()) {
        const db::ValueKind kind = c.type.kind == db::ValueKind::Any ? db::ValueKind::Text : c.type.kind;
        m_columns.push_back(Column{c.name, kind});
        m_stored.push_back(c.type.kind);
    }
    m_texts.resize(m_columns.size());
}

bool QuerySource::next(QVariantList& row)
{
    if (!m_statement.next())
        return false;
    row = m_statement.row();
    return true;
}

bool QuerySource::nextCells(std::vector<Cell>& cells)
{
    if (!m_statement.next())
        return false;
    sqlite3_stmt* stmt = m_statement.handle();
    const int n = int(m_stored.size());
    cells.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Cell& cell = cells[size_t(i)];
        cell = Cell{};
        const int storage = sqlite3_column_type(stmt, i);
        if (storage == SQLITE_NULL)
            continue;
        switch (m_stored[size_t(i)]) {
        case db::ValueKind::Date:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                const int size = sqlite3_column_bytes(stmt, i);
                if (size == 10) {
                    cell.date = db::parseStoredDate(p, size);
                    if (cell.date.isValid()) {
                        cell.type = Cell::Type::Date;
                        continue;
                    }
                } else {
                    const QDateTime dt = db::parseStoredDateTime(p, size);
                    if (dt.isValid()) {
                        cell.date = dt.date();
                        cell.time = dt.time();
                        cell.type = cell.time == QTime(0, 0) ? Cell::Type::Date : Cell::Type::DateTime;
                        continue;
                    }
                }
                cell.date = {};
            }
            break;
        case db::ValueKind::YesNo:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                cell.type = Cell::Type::YesNo;
                cell.integer = sqlite3_column_int64(stmt, i) != 0 ? 1 : 0;
                continue;
            }
            break;
        case db::ValueKind::Money:
            if (storage == SQLITE_INTEGER) {
                cell.type = Cell::Type::Money;
                cell.integer = sqlite3_column_int64(stmt, i);
                continue;
            }
            if (storage == SQLITE_FLOAT) {
                cell.type = Cell::Type::Money;
                cell.integer = Money::fromDouble(sqlite3_column_double(stmt, i) / 100.0).cents();
                continue;
            }
            break;
        default:
            break;
        }
        switch (storage) {
        case SQLITE_INTEGER:
            cell.type = Cell::Type::Integer;
            cell.integer = sqlite3_column_int64(stmt, i);
            break;
        case SQLITE_FLOAT:
            cell.type = Cell::Type::Real;
            cell.real = sqlite3_column_double(stmt, i);
            break;
        case SQLITE_BLOB:
            toCell(db::columnValue(stmt, i, m_stored[size_t(i)]), cell, m_texts[size_t(i)]);
            break;
        default: {
            const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                       sqlite3_column_bytes(stmt, i));
            cell.type = Cell::Type::Text;
            if (bytes.isValidUtf8()) {
                cell.text = bytes;
            } else {
                // What the data layer makes of broken bytes, so that both ways agree.
                m_texts[size_t(i)] = QString::fromUtf8(bytes).toUtf8();
                cell.text = m_texts[size_t(i)];
            }
        }
        }
    }
    return true;
}

} // namespace exchange
