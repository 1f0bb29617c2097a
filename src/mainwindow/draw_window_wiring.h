// Joins the Draw window to the main window: the Draw menu and button, the
// selectors the painter reads, the network editor and the web browser the
// window opens, and the colour page of the Options window.
#pragma once

namespace vanzo {

class TForm1;
class TForm2;
class TForm8;
class TForm9;

void ConnectDrawWindow(TForm1& f, TForm8& draw, TForm2& editor, TForm9* options);

} // namespace vanzo
