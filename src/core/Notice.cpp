#include "core/Notice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>

namespace Notice {

namespace {
Shower& current()
{
    static Shower shower;
    return shower;
}
}

void install(Shower shower)
{
    current() = std::move(shower);
}

void show(const QString& text)
{
    if (current())
        current()(text);
}

void written(const QString& path)
{
    show(QCoreApplication::translate("Notice", "Gravado: %1").arg(QFileInfo(path).fileName()));
}

void printed(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        show(QCoreApplication::translate("Notice", "Impresso no ficheiro %1")
                 .arg(QFileInfo(printer.outputFileName()).fileName()));
    else
        show(QCoreApplication::translate("Notice", "Enviado para a impressora %1").arg(printer.printerName()).trimmed());
}

}
