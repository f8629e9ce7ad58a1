#pragma once

#include "core/data/Values.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection;

// Where a result column comes from, as the engine reports it.
struct ColumnInfo {
    QString name;        // the name the query gives the column
    QString table;       // origin table, empty for computed columns
    QString origin;      // origin column, empty for computed columns
    DeclaredType type;   // declared type of the origin column
};

// A prepared statement. Every outside value is bound, never spliced into the text.
class Statement {
public:
    // The statement keeps its connection open; handle is that connection's engine handle.
    Statement(std::shared_ptr<Connection> connection, sqlite3* handle, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds positional parameters ("?"), starting at 1.
    Statement& bind(int index, const QVariant& value);
    Statement& bindAll(const QVariantList& values);

    // Steps once; true while a row is available. Throws db::Error on failure.
    bool next();
    // Runs to completion, returning the number of rows changed.
    int exec();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    const std::vector<ColumnInfo>& columns() const;
    QVariant value(int column) const;
    QVariantList row() const;

    sqlite3_stmt* handle() const { return m_stmt; }
    const QString& sql() const { return m_sql; }

private:
    [[noreturn]] void fail(int rc) const;

    std::shared_ptr<Connection> m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    mutable std::vector<ColumnInfo> m_columns;
    mutable bool m_columnsKnown = false;
};

} // namespace db
