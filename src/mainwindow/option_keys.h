// The run's options as the settings file's "Form9." rows name them: a row's
// target "o:<member>" names an option of Session::Options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

struct OptionsModel;

// The option's value as its line writes it: flags "1" or "0", the numbers in
// the texts the window shows them in, texts as they are. nullopt for a name
// that is no option.
std::optional<std::string> OptionValueText(const OptionsModel& m, std::string_view name);
// Sets the option from a value read (flags "1" or "0"; a number that does
// not convert gives 0). False for a name that is no option.
bool SetOptionFromText(OptionsModel& m, std::string_view name, const std::string& value);

// The options a settings file's Options keys reset before they are read:
// the check boxes to their defaults; the numbers, texts and item indexes
// keep their values unless the file names them.
void ResetOptionFlags(OptionsModel& m);

} // namespace vanzo
