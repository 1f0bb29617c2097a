// Joins the Draw window to the main window: the Draw menu and button, the
// selectors the painter reads, the network editor and the web browser the
// window opens, and the colour page of the Options window.
#pragma once

namespace vanzo {

class TForm1;
class TForm2;
class TForm8;
class TForm9;
class TForm10;
class TForm13;

void ConnectDrawWindow(TForm1& f, TForm8& draw, TForm2& editor, TForm9* options);
// The export options window and its colour list, read by the Draw window's
// exports, with the main window's colours and the located Inkscape.
void ConnectExportOptions(TForm1& f, TForm8& draw, TForm10& options, TForm13& colors);

} // namespace vanzo
