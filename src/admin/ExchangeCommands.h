#pragma once

#include <QStringList>

// The commands that take tables out to spreadsheets and birds in from them.
namespace ExchangeCommands {
// "export FILE WHAT -o OUT.csv|OUT.xlsx"
int exportRows(const QStringList& args);
// "import-birds FILE IN.csv|IN.xlsx [--criar]": exit code 3 when a row is refused.
int importBirds(const QStringList& args);
}
