#pragma once

#include "exchange/data/RowSource.h"
#include "exchange/data/TableFormat.h"

class QIODevice;

namespace exchange {

// Writes a heading line and every row of the source as CSV (RFC 4180: fields
// with a separator, a quote or a line break in quotes, quotes doubled, lines
// ended by CR LF). Dates are yyyy/MM/dd, amounts plain numbers with two
// decimals, yes/no "Sim"/"Não". Returns the number of rows written; throws
// db::Error when the device refuses the bytes.
qint64 writeCsv(RowSource& source, QIODevice& device, Format format);

} // namespace exchange
