// How a row of the settings file's key table reaches the value it keeps: a
// session value, a window's place, a menu item's or a control's property.
// Shared by the settings file's writer and its readers.
#pragma once

#include "mainwindow/ini_key_table.h"
#include "mainwindow/settings_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

class MenuItem;

// At most this many user programs in the Tools menu.
inline constexpr int UserProgramLimit = 25;

// The window that holds a row's value (null when it is not there).
Form* OwnerForm(SettingsWindows& w, IniOwner owner);
// The session's palette row of that name, or null.
std::array<std::uint8_t, 40>* SessionPalette(Session& s, std::string_view name);

// The value of a bound row as its line writes it (flags "1" / "0"); nullopt
// when the row's window, item or control is not there.
std::optional<std::string> GetRowValue(SettingsWindows& w, const IniRow& r);
// Sets a bound row from a read value (flags "1" / "0"); false when the
// row's window, item or control is not there.
bool SetRowValue(SettingsWindows& w, const IniRow& r, const std::string& value);

// The user program items of the Tools menu, EP11, EP21, ..., as many as the
// Tools item's hint says (25 at design).
std::vector<MenuItem*> UserProgramItems(const Form* main);

} // namespace vanzo
