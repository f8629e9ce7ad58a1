#pragma once

#include <QStringList>

namespace AdminReport {
// "report TEMPLATE --db PATH -o FILE.pdf"; returns the exit code.
int run(const QStringList& args);
}
