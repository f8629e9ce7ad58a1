#include "core/data/Statement.h"

#include "core/data/DbError.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace db {

Statement::Statement(std::shared_ptr<Connection> connection, sqlite3* handle, const QString& sql)
    : m_connection(std::move(connection)), m_db(handle), m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        fail(rc);
    }
    if (!m_stmt)
        throw Error(QCoreApplication::translate("Statement", "Instrução SQL vazia."), SQLITE_MISUSE, sql);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(std::move(other.m_connection)), m_db(other.m_db), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql)),
      m_columns(std::move(other.m_columns)), m_columnsKnown(other.m_columnsKnown)
{
    other.m_stmt = nullptr;
}

void Statement::fail(int rc) const
{
    throw Error(engineMessage(m_db), rc, m_sql);
}

Statement& Statement::bind(int index, const QVariant& value)
{
    const int rc = bindValue(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values)
{
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (values.size() != expected)
        throw Error(QCoreApplication::translate("Statement", "A instrução espera %1 parâmetro(s) e recebeu %2.").arg(expected).arg(values.size()),
                    SQLITE_RANGE, m_sql);
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
    return *this;
}

bool Statement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    fail(rc);
}

int Statement::exec()
{
    while (next()) {
    }
    return sqlite3_changes(m_db);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

const std::vector<ColumnInfo>& Statement::columns() const
{
    if (!m_columnsKnown) {
        const int n = columnCount();
        m_columns.resize(n);
        for (int i = 0; i < n; ++i) {
            ColumnInfo& c = m_columns[i];
            c.name = columnName(i);
            c.table = QString::fromUtf8(sqlite3_column_table_name(m_stmt, i));
            c.origin = QString::fromUtf8(sqlite3_column_origin_name(m_stmt, i));
            c.type = parseDeclaredType(sqlite3_column_decltype(m_stmt, i));
        }
        m_columnsKnown = true;
    }
    return m_columns;
}

QVariant Statement::value(int column) const
{
    return columnValue(m_stmt, column, columns()[column].type.kind);
}

QVariantList Statement::row() const
{
    const auto& cols = columns();
    QVariantList r;
    r.reserve(int(cols.size()));
    for (int i = 0; i < int(cols.size()); ++i)
        r.append(columnValue(m_stmt, i, cols[i].type.kind));
    return r;
}

} // namespace db
