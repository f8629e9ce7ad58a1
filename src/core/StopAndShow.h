#pragma once

#include "core/Dialogs.h"
#include "core/data/DbError.h"

#include <utility>

// How a window shows a failure that ends a handler: the database's own
// description after the window's prefix, in a box with its title and icon.
struct FailureMessage {
    QString title = Dialogs::AppTitle;
    QString prefix;
    QMessageBox::Icon icon = QMessageBox::Critical;

    // The plain form most windows use: the error icon and the window's title.
    static FailureMessage titled(const QString& title) { return {title, QString(), QMessageBox::Critical}; }
    // The older form: "ERRO:-> " before the description, by default without an icon.
    static FailureMessage errorPrefixed(const QString& title = Dialogs::AppTitle,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon)
    {
        return {title, QStringLiteral("ERRO:-> "), icon};
    }
};

// The second way a handler meets a failure (the first is Steps: skip the step
// and log it). Here the first failure ends the handler and the user is shown
// it; nothing after the failing statement runs.
namespace StopAndShow {

void show(QWidget* parent, const FailureMessage& message, const QString& description);

// Runs the handler's work; false when it failed and the failure was shown.
// undo puts back, before the user reads the message, what must be back (a
// cancelled edit, the pointer, a cleared field).
template <class Work, class Undo>
bool run(QWidget* parent, const FailureMessage& message, Work&& work, Undo&& undo)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const db::Error& e) {
        std::forward<Undo>(undo)();
        show(parent, message, e.description());
    }
    return false;
}

template <class Work>
bool run(QWidget* parent, const FailureMessage& message, Work&& work)
{
    return run(parent, message, std::forward<Work>(work), [] {});
}

} // namespace StopAndShow
