#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The viewer's modal dialogs (printing and the PDF file name) go through
// here, so tests can answer them without a person.
namespace ViewerDialogs {

// Given the printer to set up; true to print.
using PrintResponder = std::function<bool(QPrinter& printer)>;
void setPrintResponder(PrintResponder responder);
// The platform's print dialog, or the responder.
bool print(QWidget* parent, QPrinter& printer);

// Given the suggested file; the chosen file, or empty to cancel.
using SaveResponder = std::function<QString(const QString& suggested)>;
void setSaveResponder(SaveResponder responder);
QString pdfFileName(QWidget* parent, const QString& suggested);

} // namespace ViewerDialogs
