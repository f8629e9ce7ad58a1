#pragma once

#include <QString>

#include <functional>

class MdiChild;

// The screens of the main window: one table of window and the menu item that
// opens it (none for the windows other screens open: the report viewer, the
// statistics).
namespace ScreenMenu {

struct Entry {
    const char* menuItem;   // objectName of the menu item; null when no item opens it
    const char* className;  // the window's class, the key of its single instance
    std::function<MdiChild*()> create;
};

// The entry of a menu item, or null when the item opens no screen.
const Entry* find(const QString& menuItem);
// The entry of a window, by its class name; null when it is no screen.
const Entry* window(const QString& className);

}
