#pragma once

#include "core/data/Connection.h"

// The application's one shared connection. It is opened at start, lives until
// the main window ends, and is never reopened after a failed open. Screens run
// their commands on it, or open their own record sets from info().
namespace DbConnection {

// Remembers the description and tries to open it; throws db::Error on failure.
// A file without any table (an empty or unfinished file) is refused too. A
// file of an earlier schema version is upgraded (SchemaUpgrade::upgrade, after
// a backup); when that fails the file stays as it was and is not opened. A
// file of a newer version is opened read-only (ReadOnlyCause says why), and
// info() then describes a read-only connection, so that every record set
// reads it only too.
void Open(const db::ConnectionInfo& info);
// The open connection; throws db::Error when it is not open.
db::ConnectionPtr get();
bool IsOpen();
// The description every record set copies (known even when the open failed).
db::ConnectionInfo info();
void Close();

// Why the last Open failed, in words a breeder can act on ("o ficheiro não
// existe", "palavra-passe errada ou ..."); empty when it succeeded.
QString OpenFailure();
// "Base de dados não aberta: <cause> (<file>)", or empty when it is open.
QString OpenFailureMessage();

// Why the open database is only read (a newer schema version), or empty.
QString ReadOnlyCause();
// What the main window's status bar says of the database for the whole run:
// the open failure, or why it is only read; empty when all is well.
QString StateMessage();

// While the program has a database open it holds a lock file beside it
// (DatabaseFiles::lockPath); the administration tool asks this before it
// replaces the file. In this process the file is known by device and inode.
bool OpenByProgram(const QString& databasePath);

}
