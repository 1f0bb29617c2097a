// File > Ini File > Save and Load: choosing a settings file in Export_Dir.
#pragma once

namespace vanzo {

struct SettingsWindows;

// Save dialog ("Vanzo ini files (*.ini)|*.ini"); ".ini" added to a name
// without a three-letter extension; the whole settings file is written with
// its Report note, the log gets SAVEINI and the name, and Export_Dir := the
// file's folder. Cancel, or a file that cannot be written, changes nothing
// more.
void SaveIniFileDialog(SettingsWindows& w);

// Open dialog of the same kind; a file that can be read is loaded into every
// window (LoadIniFile) and Export_Dir := its folder; one that cannot does
// nothing and says nothing.
void LoadIniFileDialog(SettingsWindows& w);

} // namespace vanzo
