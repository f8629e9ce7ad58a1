#pragma once

#include "core/data/Connection.h"

#include <QStringList>

namespace Schema {

// The reference rows, as shipped (the schema itself: SchemaVersion).
QString referenceSql();

// Writes a new database file with the tables and the reference rows, under a
// temporary name first (see NewDatabase). Throws db::Error when the file
// already exists, the password is empty or the file cannot be written.
db::ConnectionPtr createDatabase(const QString& path, const QString& password);
// The tables and reference rows into a new, empty database.
void fill(const db::ConnectionPtr& c);

// What the database lacks of the schema of its own version: one line per
// missing table or column ("falta a tabela ..."); empty when everything is there.
QStringList missing(const db::ConnectionPtr& c);
// A line on a database whose version is not the program's (older: upgraded
// when the program opens it; newer: checked only for what this program knows);
// empty for the current version.
QString versionNote(const db::ConnectionPtr& c);

QStringList tables(const db::ConnectionPtr& c);

}
