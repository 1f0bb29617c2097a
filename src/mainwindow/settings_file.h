// The settings file "vanzo.ini": one writer for every window's keys, the
// main window's reader, the readers that keep the keys of windows the
// program does not hold yet, and File > Ini File > Load.
//
// Loading a settings file only sets values (among them the paths of outside
// programs); nothing is started because a file was read.
#pragma once

#include "platform/safe_replace.h"

#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

class Form;
class TForm4;
class TForm8;
class TForm10;
class TextFileWriter;
struct ExportDefaults;
struct RememberedValues;
struct Session;

// The windows whose keys the file holds. A window that is null, or an item
// or control that a window does not have, keeps its keys as read and writes
// them back unchanged (Session::KeptSettingLines).
struct SettingsWindows {
    explicit SettingsWindows(Session& session) : s(session) {}
    Session& s;
    Form* Main = nullptr;    // TForm1
    Form* Options = nullptr; // TForm9
    TForm4* Report = nullptr;
    TForm8* Draw = nullptr;
    // The export defaults the picture and scene exports apply; without them
    // their lines are kept. The export options window keeps its geometry.
    ExportDefaults* ExportValues = nullptr;
    TForm10* Export = nullptr;
    // The one-mode and two-mode blockmodeling windows (their size, the
    // two-mode "IgnoreDiagonal"); without them their lines are kept.
    Form* OneMode = nullptr;
    Form* TwoMode = nullptr;
    // The main window's remembered values; without them their lines are kept.
    RememberedValues* Remembered = nullptr;
    // Runs at the end of ReadMainWindowSettings: the main window's default
    // colours when none were read, the selector panels and the menu icons.
    std::function<void()> AfterMainWindowRead;
};

// Writes every key in order to a file the caller has opened (and closes).
// With the report switch the writing is a command "Saving INI File".
void WriteIniFile(SettingsWindows& w, TextFileWriter& file, bool withReport);
// Creates the file (ANSI text), writes it and puts it in place; false with
// the message "It is not possible to write to file " and the name. The
// working folder's "vanzo.ini" replaces a link at its name; a file the user
// named is saved through one.
bool SaveIniFile(SettingsWindows& w, const std::string& path, bool withReport,
                 LinkPolicy links = LinkPolicy::Follow);

// The main window's keys; resets the main window's options first. False when
// the file cannot be opened (nothing is changed then).
bool ReadMainWindowSettings(SettingsWindows& w, const std::string& path);
// The Options window's keys, into the run's options (Session::Options),
// which the window shows when there is one.
bool LoadOptions(SettingsWindows& w, const std::string& path);
// The Draw window's keys, kept until the window reads them itself.
bool ReadDrawSettings(SettingsWindows& w, const std::string& path);
// The export options window's keys: the export defaults' flags back to
// their defaults, then the keys (kept when there is no record), then the
// window shows the values read.
bool LoadExportDefaults(SettingsWindows& w, const std::string& path);
// The blockmodeling windows' keys (read at start-up only).
bool LoadBlockModelWindow1M(SettingsWindows& w, const std::string& path);
bool LoadBlockModelWindow2M(SettingsWindows& w, const std::string& path);

// File > Ini File > Load and the macro line LOADINI: the five readers in
// order (without the blockmodeling windows, their keys not held yet are
// kept as read), the log line (left to the caller when logLine is false: a
// replayed LOADINI line is logged as it was read) and the recent files.
// False, with the message "Cannot open file " and the name and no log line,
// when the file cannot be opened.
bool LoadIniFile(SettingsWindows& w, const std::string& path, bool logLine = true);

// The same for the macro lines LOADINI and SAVEINI, which have the session
// only: the windows the program bound in Session::IniWindows, or none.
bool LoadIniFile(Session& s, const std::string& path, bool logLine = true);
bool SaveIniFile(Session& s, const std::string& path, bool withReport);

} // namespace vanzo
