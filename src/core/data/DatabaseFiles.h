#pragma once

#include <QString>
#include <QStringList>

// A database is more than its file: the engine keeps its write-ahead log, its
// shared memory and its journal beside it, under the same name, and the
// program its lock file. Whatever writes files next to a database must never
// write over one of them.
namespace DatabaseFiles {

// The database file and the engine's files of it (-wal, -shm, -journal).
QStringList of(const QString& databasePath);

// The lock file the program holds beside a database while it has it open:
// "<the file the links lead to>.lock".
QString lockPath(const QString& databasePath);

// True when writing at `path` would write one of the database's files,
// through symbolic links and hard links too.
bool belongsTo(const QString& path, const QString& databasePath);

// Where a write at `path` lands: symbolic links followed, even when the last
// one points at a file that does not exist yet.
QString resolved(const QString& path);

// True when both name the same file (the same device and inode).
bool sameFile(const QString& a, const QString& b);

// How many names (hard links) the file has; 0 when it does not exist.
qint64 linkCount(const QString& path);

// True when the engine's write-ahead log beside the database holds something:
// changes not yet written into the file itself.
bool hasPendingLog(const QString& databasePath);

// Why a file cannot be made in `folder`, in words ("\"/x\" é um ficheiro, não
// uma pasta", "\"/x\" está num disco só de leitura", ...): the first of the
// folder and its parents that stands in the way. Empty when nothing does.
QString folderProblem(const QString& folder);

// Creates an empty file that only its owner can read and write (0600);
// false when it exists already or cannot be made.
bool createPrivate(const QString& path);

// Writes the file's contents to the disk (before it is renamed into place).
bool syncFile(const QString& path);

// Makes a rename in `folder` survive a power cut.
void syncFolder(const QString& folder);

}
