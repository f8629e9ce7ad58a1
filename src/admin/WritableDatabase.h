#pragma once

#include "core/data/Connection.h"

#include <QString>

// The database as a command that writes it opens it: never while the program
// has it open (its backup at the close, made ahead while idle, would not hold
// the command's rows), and never a file of a later schema version, which this
// program only reads.
namespace WritableDatabase {

// The tool's exit code when a database of a newer schema version is to be written.
constexpr int NewerVersionExit = 4;

// Throws db::Error when the file is missing, is open in the program or has a
// version no program writes, and AdminIo::Refusal (NewerVersionExit) for a
// newer version.
db::ConnectionPtr open(const QString& path);

}
