// A menu item made from a row of a menu declaration, with the row it came
// from.
#pragma once

#include "mainwindow/menus/menu_row.h"
#include "platform/ui/menu_item.h"

#include <string>

namespace vanzo {

struct DeclaredMenuItem {
    DeclaredMenuItem(Form& owner, const MenuRow& r, MenuItem* parent)
        : item(owner, std::string(r.name), parent, std::string(r.caption)), row(&r) {}
    MenuItem item;
    const MenuRow* row;
};

} // namespace vanzo
