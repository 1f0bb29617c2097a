// The rule for starting outside programs in each kind of run (installed
// with ScopedStartGate, platform/shell.h, for the whole run).
#pragma once

#include "platform/shell.h"

#include <string>
#include <vector>

namespace vanzo {

class TForm1;
struct Session;

// The command-line option that lets a headless run start outside programs.
inline constexpr const char* AllowOutsideProgramsOption = "--allow-outside-programs";

// Takes the option out of the command-line arguments; true when it was there.
bool TakeAllowOutsidePrograms(std::vector<std::string>& args);

// The argument vector as one line for the user: arguments holding blanks
// or quotes in double quotes.
std::string CommandText(const std::vector<std::string>& argv);

// Windowed: while macro lines run (a played file, Repeat Last Command) a
// start is put to the user first, naming the program and its arguments;
// the commands the user chooses start their programs without a question.
StartGate WindowedStartGate(TForm1& f);

// Headless: nothing is started unless the command line allowed it; a
// refused start is told (on the error stream, as every message box).
StartGate HeadlessStartGate(Session& s, bool allowed);

} // namespace vanzo
