#pragma once

#include <QString>
#include <QStringList>

// A database is more than its file: the engine keeps its write-ahead log, its
// shared memory and its journal beside it, under the same name. Whatever
// writes files next to a database must never write over one of them.
namespace DatabaseFiles {

// The database file and the engine's files of it (-wal, -shm, -journal).
QStringList of(const QString& databasePath);

// True when writing at `path` would write one of the database's files,
// through symbolic links and hard links too.
bool belongsTo(const QString& path, const QString& databasePath);

// Makes a rename in `folder` survive a power cut.
void syncFolder(const QString& folder);

}
