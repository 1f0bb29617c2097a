// The Draw window's menus declared as rows (platform/ui/menu_rows.h), one
// table per part of the menu bar, and the making of the window's items.
#pragma once

#include "draw/draw_options.h"
#include "platform/ui/menu_rows.h"

#include <deque>
#include <span>

namespace vanzo {

class TForm8;

using DrawMenuRow = MenuRowOf<TForm8, DrawOptions>;

// Layout and Layers (draw_layout_menu.cpp).
std::span<const DrawMenuRow> DrawLayoutMenuRows();
// GraphOnly, Previous, Redraw, Next (draw_view_menus.cpp).
std::span<const DrawMenuRow> DrawStepMenuRows();
// Options (draw_options_menu.cpp).
std::span<const DrawMenuRow> DrawOptionsMenuRows();
// Export (draw_export_menu.cpp).
std::span<const DrawMenuRow> DrawExportMenuRows();
// Spin, Move, Info, FishEye, ZoomOut, Default, Wait, Component
// (draw_view_menus.cpp).
std::span<const DrawMenuRow> DrawViewMenuRows();

// The tables in the order of the menu bar.
std::span<const std::span<const DrawMenuRow>> DrawMenuDeclarations();

// The window's menu items made from the tables, each click running its
// row's handler on the window.
std::deque<MadeMenuItem<DrawMenuRow>> MakeDrawMenus(TForm8& w);

} // namespace vanzo
