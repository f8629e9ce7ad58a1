#include "core/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>

namespace Dialogs {

namespace {
MessageResponder g_messages;
FileResponder g_files;
ColorResponder g_colors;
SaveResponder g_saves;
PrintResponder g_prints;
}

void setMessageResponder(MessageResponder responder)
{
    g_messages = std::move(responder);
}

QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    const MessageRequest request{icon, title.isEmpty() ? AppTitle : title, text, buttons};
    if (g_messages)
        return g_messages(request);
    QMessageBox box(icon, request.title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

void inform(QWidget* parent, const QString& text, const QString& title)
{
    message(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void critical(QWidget* parent, const QString& text, const QString& title)
{
    message(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

bool ask(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon)
{
    return message(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void setFileResponder(FileResponder responder)
{
    g_files = std::move(responder);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (g_files)
        return g_files(caption, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setSaveResponder(SaveResponder responder)
{
    g_saves = std::move(responder);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)
{
    if (g_saves)
        return g_saves(suggested);
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

void setPrintResponder(PrintResponder responder)
{
    g_prints = std::move(responder);
}

bool print(QWidget* parent, QPrinter& printer)
{
    if (g_prints)
        return g_prints(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void setColorResponder(ColorResponder responder)
{
    g_colors = std::move(responder);
}

QColor color(QWidget* parent, const QColor& initial, const QString& title)
{
    if (g_colors)
        return g_colors(initial);
    return QColorDialog::getColor(initial, parent, title);
}

} // namespace Dialogs
