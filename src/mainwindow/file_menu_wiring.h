// Plugs the save dialogs, the project and settings file items, the recent
// files and the settings file of the run into the main window's File menu
// and panels.
#pragma once

#include <string>

namespace vanzo {

class TForm1;
struct SettingsWindows;

void ConnectFileMenu(TForm1& form);

// Reads the keys of every window from a settings file at start-up: the main
// window's (with their effects) and those of the other windows, which are
// kept and written back when the windows do not hold them. False when the
// file cannot be read.
bool ReadStartupSettings(SettingsWindows& w, const std::string& path);

} // namespace vanzo
