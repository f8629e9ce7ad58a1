#pragma once

#include "reports/data/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one page with the painter's coordinates in page units (scale the
// painter first for any other device).
void paintPage(QPainter& painter, const Document& document, int page);

// Paints the pages first..last (0-based, inclusive) on a paged device such as
// a PDF writer or a printer, one page of the device for each. The device's
// resolution may be any; the whole paper is the page. False when the device
// cannot be painted on.
bool paintPages(QPagedPaintDevice& device, const Document& document, int first, int last);

// Writes the document as a PDF file; throws db::Error (OutputFailed) naming
// the file when it cannot be written.
void writePdf(const Document& document, const QString& path);

} // namespace report
