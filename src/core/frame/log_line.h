// Appending one line to the log of the run: the file is opened for
// appending, the line written in the ANSI code page, and the file closed
// again, so the log on disk is complete after every command.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// False when the log cannot be written (also when no log file is bound).
bool AppendLogLine(const Session& s, std::string_view line);

// The file name as a log line writes it: "?" while a macro is recorded, so
// that replaying the macro asks for the file.
std::string LoggedFileName(const Session& s, const std::string& name);

} // namespace vanzo
