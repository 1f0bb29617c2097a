// Plugs the object files' readers and the asking disposers into the main
// window's panels and File menu.
#pragma once

namespace vanzo {

class TForm1;

void ConnectObjectCommands(TForm1& form);

} // namespace vanzo
