// Macro > Repeat Last Command, Run Command and Store constant(s) reported
// by Last Command to Scalar(s): the last command line of the log, run again
// with some objects moved on, or one chosen and edited line run once, and
// the constants the runs reported kept as vectors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct MacroContext;

// A log line whose first character is C, E, H, N, P, S or V and whose
// second is a blank.
bool IsCommandLine(std::string_view line);
// The command lines of a log file, in order (empty when it cannot be read).
std::vector<std::string> LogCommandLines(const std::string& path);

// store: the constants of the last command become scalars (SCALARS).
// fromBox: the line of the Run Command box runs once with every object
// fixed. Otherwise the last command line runs the asked number of times,
// the roles without Fix moved on by the repetition's number.
void RepeatLastCommand(MacroContext& ctx, bool store, bool fromBox);

// The Run Command box refilled with the command lines of the log; its text
// becomes the last of them.
void FillLastCommands(MacroContext& ctx);
// "RUN Command": all Fix items checked for the run, then put back.
void RunCommandFromBox(MacroContext& ctx);

} // namespace vanzo
