#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Every modal question the application asks goes through here, so that tests
// can answer message boxes, file and colour pickers without a person.
namespace Dialogs {

inline const QString AppTitle = QStringLiteral("Nidoteca");

struct MessageRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

using MessageResponder = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
// With a responder set, no box is shown: the responder gives the answer.
void setMessageResponder(MessageResponder responder);

QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// A plain message with an OK button; the application title unless another is given.
void inform(QWidget* parent, const QString& text, const QString& title = AppTitle);
// An error with the error icon.
void critical(QWidget* parent, const QString& text, const QString& title = AppTitle);
// A Yes/No question; true on Yes.
bool ask(QWidget* parent, const QString& text, const QString& title = AppTitle,
         QMessageBox::Icon icon = QMessageBox::Question);

using FileResponder = std::function<QString(const QString& caption, const QString& filter)>;
void setFileResponder(FileResponder responder);
QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

// Given the suggested file; the chosen file, or empty to cancel.
using SaveResponder = std::function<QString(const QString& suggested)>;
void setSaveResponder(SaveResponder responder);
QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);

// Given the printer to set up; true to print.
using PrintResponder = std::function<bool(QPrinter& printer)>;
void setPrintResponder(PrintResponder responder);
bool print(QWidget* parent, QPrinter& printer);

using ColorResponder = std::function<QColor(const QColor& initial)>;
void setColorResponder(ColorResponder responder);
QColor color(QWidget* parent, const QColor& initial, const QString& title = {});

} // namespace Dialogs
