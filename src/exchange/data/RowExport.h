#pragma once

#include "exchange/data/RowSource.h"
#include "exchange/data/TableFormat.h"

#include <QString>

namespace exchange {

// Refuses (db::Error) a path an export must not write: an empty one, one in a
// folder that does not exist, and what OutputFiles::checkTarget refuses.
void checkOutputPath(const QString& path, const QString& databasePath);

// Writes the source to path in the format: into a temporary file beside it,
// renamed over it only when complete, so that a failed or interrupted export
// never leaves half a file and never touches the file it would replace.
// Returns the number of rows written.
qint64 exportRows(RowSource& source, const QString& path, Format format, const QString& sheetName,
                   const QString& databasePath);

} // namespace exchange
