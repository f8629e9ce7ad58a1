#pragma once

#include "core/data/Connection.h"

#include <QStringList>

namespace Schema {

// The schema and the reference rows, as shipped.
QString schemaSql();
QString referenceSql();

// Writes a new database file with the tables and the reference rows, under a
// temporary name first (see NewDatabase). Throws db::Error when the file
// already exists, the password is empty or the file cannot be written.
db::ConnectionPtr createDatabase(const QString& path, const QString& password);
// The tables and reference rows into a new, empty database.
void fill(const db::ConnectionPtr& c);

// What the database lacks of the shipped schema: one line per missing table
// or column ("falta a tabela ..."); empty when everything is there.
QStringList missing(const db::ConnectionPtr& c);

// The column names of a table, in the table's order.
QStringList columns(const db::ConnectionPtr& c, const QString& table);
QStringList tables(const db::ConnectionPtr& c);

}
