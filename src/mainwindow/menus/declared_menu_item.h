// A menu item made from a row of a menu declaration, with the row it came
// from.
#pragma once

#include "mainwindow/menus/menu_row.h"
#include "platform/ui/menu_rows.h"

namespace vanzo {

using DeclaredMenuItem = MadeMenuItem<MenuRow>;

} // namespace vanzo
