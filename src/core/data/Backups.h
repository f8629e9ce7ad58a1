#pragma once

#include "core/data/Connection.h"
#include "core/data/ConnectionInfo.h"

#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <memory>

class NewDatabase;

// Copies of the database, made by the engine's online backup (a consistent
// copy even while the file is open and written, which a file copy is not).
// They live in the folder "Backups" beside the database (only its owner may
// enter it, and each copy is its owner's only), are named after it with the
// date and time, and are encrypted with the same password.
namespace Backups {

// <the database's folder>/Backups
QString folderFor(const QString& databasePath);
// "<database name>_yyyy-MM-dd_HH-mm-ss.db"
QString fileName(const QString& databasePath, const QDateTime& when);
// The backups of that database, the oldest first: by the time they were
// written, whatever their names say.
QStringList list(const QString& databasePath);

// Copies the database into `target`, a file that must not exist yet; it is
// written under a temporary name and renamed when complete. A database without
// any table (an empty file) is not copied. Throws db::Error.
void copy(const db::ConnectionInfo& source, const QString& target);

// A new backup in the Backups folder; the oldest ones beyond `keep` are
// removed (none when `keep` is 0). Returns the file written. Throws db::Error.
QString make(const db::ConnectionInfo& source, int keep, const QDateTime& when = QDateTime::currentDateTime());

// A backup made in two steps, so that the copy can be written ahead of time
// (IdleBackup): draft() writes it under a temporary name in the Backups
// folder, named for `when`, and onto the disk; place() renames it into place
// and removes the oldest beyond `keep` (none when 0). draft() answers null
// when `stop` is set before the copy is complete; both throw db::Error.
std::unique_ptr<NewDatabase> draft(const db::ConnectionInfo& source, const QDateTime& when,
                                   const std::atomic_bool* stop);
QString place(NewDatabase& draft, const QString& databasePath, int keep);

// Removes the oldest backups beyond `keep` (at least one is always kept, and
// `written`, the one just made, is never removed). A backup whose name is
// dated in the future (a clock that was wrong) is kept by its age like any
// other, and said in the log.
void prune(const QString& databasePath, int keep, const QString& written = {});

// Removes what an interrupted backup, restore or create of the database left
// beside it and in its Backups folder, when no process is still writing it.
void removeLeftovers(const QString& databasePath);

// What a restore (BackupRestore) shares with the backups. The Backups folder,
// made for its owner alone when it is missing:
QString ensureFolder(const QString& databasePath);
// A name in it for a copy dated `when` that no file has yet (a second one in
// the same second gets "-2"):
QString freeName(const QString& databasePath, const QDateTime& when);
// The engine's online backup of every page of `from` into `to`: within one
// read of the source; with `stop`, in steps, ended (false) when it is set
// between two. Throws db::Error, its text starting with `what`.
bool transfer(const db::ConnectionPtr& from, const db::ConnectionPtr& to, const QString& what,
              const std::atomic_bool* stop = nullptr);

}
