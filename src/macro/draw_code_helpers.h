// The two steps the Draw window's E codes end or begin with.
#pragma once

namespace vanzo {

struct MacroCall;
class TForm8;

// Shows the window and paints it (mark mode held at 10), unless DRAWWINDOW
// OFF is in force.
void ShowAndRedraw(MacroCall& c);
// Shows the window before a layout that paints it itself.
void ShowDrawWindowFirst(MacroCall& c);
// Binds the objects of a picture line (partition, vector, second vector,
// second and third partition; 0 none) and sets the window's partition and
// vector flags by them.
void PictureObjects(MacroCall& c, TForm8& w);

} // namespace vanzo
