/*
 * Appends lines to the session's log, returning false without a log name, and gives "?" for file
 * names while a macro records.
 */
#include "core/frame/log_line.h"

#include "core/frame/session.h"
#include "platform/textfile.h"

namespace vanzo {

bool AppendLogLine(const Session& s, std::string_view line) {
    if (s.LogFileName.empty())
        return false;
    return AppendLineToFile(s.LogFileName, line);
}

std::string LoggedFileName(const Session& s, const std::string& name) {
    return s.RecordingMacro ? std::string("?") : name;
}

} // namespace vanzo
