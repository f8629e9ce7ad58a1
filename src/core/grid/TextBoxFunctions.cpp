#include "core/grid/TextBoxFunctions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace TextBoxFunctions {

void EnterToTab(int& keyAscii)
{
    if (keyAscii == 13) {
        SendTab();
        keyAscii = 0;
    }
}

int KeyAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const int code = text.at(0).unicode();
    return code == 127 ? 0 : code;
}

// Like a keystroke typed after the current one: the widget with the focus
// when it arrives takes it (the grid moves to the next cell, a form to the
// next field).
void SendTab()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
}

} // namespace TextBoxFunctions
