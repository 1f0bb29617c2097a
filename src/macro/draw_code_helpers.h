// The two steps the Draw window's E codes end or begin with.
#pragma once

namespace vanzo {

struct MacroCall;

// Shows the window and paints it (mark mode held at 10), unless DRAWWINDOW
// OFF is in force.
void ShowAndRedraw(MacroCall& c);
// Shows the window before a layout that paints it itself.
void ShowDrawWindowFirst(MacroCall& c);

} // namespace vanzo
