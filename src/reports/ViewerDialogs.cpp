#include "reports/ViewerDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ViewerDialogs {

namespace {
PrintResponder g_print;
SaveResponder g_save;
}

void setPrintResponder(PrintResponder responder)
{
    g_print = std::move(responder);
}

bool print(QWidget* parent, QPrinter& printer)
{
    if (g_print)
        return g_print(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

void setSaveResponder(SaveResponder responder)
{
    g_save = std::move(responder);
}

QString pdfFileName(QWidget* parent, const QString& suggested)
{
    if (g_save)
        return g_save(suggested);
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("ViewerDialogs", "Exportar para PDF"), suggested,
                                        QCoreApplication::translate("ViewerDialogs", "Documentos PDF (*.pdf)"));
}

} // namespace ViewerDialogs
