#pragma once

class QWidget;

namespace ODBC {
// Records the data source "Nidoteca" for this executable's own database
// (never one named on the command line).
// When the settings store refuses, hides `splash` (if any) and shows
// "Create Failed". Returns whether the entry was written.
bool RegisterDataSource(QWidget* splash = nullptr);
}
