#pragma once

#include <QString>

#include <functional>
#include <vector>

class MdiChild;

// The main window's menu bar and the screens it opens, as one table in menu
// order (app/MainMenu.cpp): the main window builds its menus from it, and a
// screen asked for by class name (an OpenScreen request) is made from its row.
// A new screen is one row: the menu it is in, its item, its caption, its class.
namespace MainMenu {

// What the main window does itself rather than open a screen.
enum class Command { None, ImportDatabase, Options, Help, About };

struct Item {
    enum class Kind { Menu, HiddenMenu, Separator, Screen, Command };
    Kind kind;
    // objectName of the menu holding it; null for the menu bar's own.
    const char* menu = nullptr;
    // objectName of the menu or item; null for a screen that no item opens
    // (the report viewer, the statistics: other screens open them).
    const char* name = nullptr;
    const char* caption = nullptr;
    // A screen: its class, the key of its one window, and how it is made.
    const char* className = nullptr;
    std::function<MdiChild*()> create = {};
    MainMenu::Command command = MainMenu::Command::None;
};

const std::vector<Item>& items();
// The screen a menu item opens; null when the item opens none.
const Item* find(const QString& menuItem);
// A screen by its class name; null when it is no screen.
const Item* screen(const QString& className);

}
