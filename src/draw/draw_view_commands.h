// The definition of the Draw window's drawing of what it shows (DRAW), an
// E line. A line first sets the view from the objects it names
// (macro/draw_code_helpers.h: DefinedPictureRow), a Draw menu item from the
// objects it chose (mainwindow/menus/draw_menu_commands.h); the run then
// draws the view as the window shows it and logs it. The large editions
// keep no vertex records: there the lines do nothing and the items are
// disabled.
#pragma once

#include "core/frame/command_definition.h"
#include "draw/draw_codes.h"

namespace vanzo {

class TForm8;

// Shows the window and paints what it shows (RedrawNetwork's `show`), the
// vertex mark mode held at 10 meanwhile so that window events do not redraw.
void ShowAndPaint(TForm8& w, bool show = true);

// Shows and paints the window unless DRAWWINDOW OFF is in force, then logs
// the drawing (also under DRAWWINDOW OFF).
bool RunDrawView(CommandRun& r, std::span<const double> values);

// The partition, vector, second vector, second and third partition drawn.
inline constexpr CommandDefinition DrawViewCommand{
    .code = DrawCode, .grammar = "int int int int int", .run = &RunDrawView};

} // namespace vanzo
