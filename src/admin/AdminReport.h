#pragma once

#include <QStringList>

namespace AdminReport {
// "report TEMPLATE [--db PATH] -o FILE.pdf": prints a report template to a PDF
// file without the application; returns the exit code (2 for bad arguments).
int run(const QStringList& args);
}
