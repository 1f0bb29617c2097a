// The Info commands of the main window's panels (and the menu items that
// share them): the report of the current object of each kind.
#pragma once

namespace vanzo {

class TForm1;

// Fills the Info slot of every kind.
void ConnectInfoCommands(TForm1& f);

} // namespace vanzo
