// The words of the macro lines that run no command on an object (no kind
// letter, no object number): the macro runner matches them, upper-cased, and
// the program writes them to the log when the user does the same by hand.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

inline constexpr std::string_view WaitDirective = "WAIT";
inline constexpr std::string_view EmptyReportDirective = "EMPTYREPORT";
inline constexpr std::string_view SaveReportDirective = "SAVEREPORT";
inline constexpr std::string_view ScalarsDirective = "SCALARS";
inline constexpr std::string_view MessageDirective = "MSG";
// The memory report of Info > Memory.
inline constexpr std::string_view MemoryStatusDirective = "MEMORYSTATUS";
// The settings files read and written (File > Ini File > Load and Save).
inline constexpr std::string_view LoadIniDirective = "LOADINI";
inline constexpr std::string_view SaveIniDirective = "SAVEINI";
// The message text that writes today's date and the time of day to the
// Report instead of itself.
inline constexpr std::string_view TimeMessage = "TIME";

// A directive's line naming its file: SAVEREPORT "file", LOADINI "file".
inline std::string FileDirectiveLine(std::string_view directive, std::string_view file) {
    return std::string(directive) + " \"" + std::string(file) + "\"";
}

// SAVEREPORT "file": the Report saved to the file.
inline std::string SaveReportLine(std::string_view file) {
    return FileDirectiveLine(SaveReportDirective, file);
}

// MSG TIME: the date and the time of day written to the Report.
inline std::string TimeMessageLine() {
    return std::string(MessageDirective) + " " + std::string(TimeMessage);
}

} // namespace vanzo
