#pragma once

#include <QStringList>

namespace AdminCommands {
// Runs one command line (arguments()[0] is the program); returns the exit code.
int run(const QStringList& arguments);
}
