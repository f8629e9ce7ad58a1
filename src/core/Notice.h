#pragma once

#include <QString>

#include <functional>

class QPrinter;

// A short word that something asked for is done ("Gravado: Plantel.pdf").
// It is shown where it does not interrupt (the main window's status bar, which
// the application installs here) and never as a box to dismiss: errors go
// through Dialogs. Every screen says the same thing in the same words.
namespace Notice {

using Shower = std::function<void(const QString& text)>;
// How the application shows them; an empty one shows nothing.
void install(Shower shower);
void show(const QString& text);

// "Gravado: <file name>" (the name, not the folders: the user has just chosen them).
void written(const QString& path);
// Printed: on which printer, or into which file when the print dialog chose one.
void printed(const QPrinter& printer);

}
