#pragma once

#include "core/data/Connection.h"

#include <QStringList>

namespace Schema {

// The schema and the reference rows, as shipped.
QString schemaSql();
QString referenceSql();

// Writes a new database file with the tables and the reference rows.
// Throws db::Error when the file already exists or cannot be written.
db::ConnectionPtr createDatabase(const QString& path, const QString& password);

// The column names of a table, in the table's order.
QStringList columns(const db::ConnectionPtr& c, const QString& table);
QStringList tables(const db::ConnectionPtr& c);

}
