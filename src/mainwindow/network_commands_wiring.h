// Plugs the network window into the main window: View/Edit and Dispose of
// the network panel and File menu, and the network selectors' viewer.
#pragma once

namespace vanzo {

class TForm1;
class TForm2;

void ConnectNetworkCommands(TForm1& form, TForm2& editor);

} // namespace vanzo
