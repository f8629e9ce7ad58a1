#pragma once

#include "core/data/Connection.h"

// The application's one shared connection. It is opened at start, lives until
// the main window ends, and is never reopened after a failed open. Screens run
// their commands on it, or open their own record sets from info().
namespace DbConnection {

// Remembers the description and tries to open it; throws db::Error on failure.
void Open(const db::ConnectionInfo& info);
// The open connection; throws db::Error when it is not open.
db::ConnectionPtr get();
bool IsOpen();
// The description every record set copies (known even when the open failed).
db::ConnectionInfo info();
void Close();

}
