#pragma once

#include "core/data/ConnectionInfo.h"

#include <QString>

// Putting a backup back in place of the database.
namespace BackupRestore {

// Puts the backup's contents in place of the database. The backup is checked
// first (password, integrity, tables, indexes, triggers, nothing foreign); the
// database it replaces is kept as a backup, whose path is returned (empty
// when there was no database), and keeps its file mode. Refuses a database
// that the program has open (under any name), one with more than one name
// (hard links), and one with changes pending in a write-ahead log no program
// holds. Throws db::Error.
QString restore(const QString& backup, const db::ConnectionInfo& database);

}
