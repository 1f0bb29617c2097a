// The Report's own macro lines, SAVEREPORT and MSG, run alike by their lines
// and by the Report window's File > Save As and File > Date-Time.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The Report's lines saved to the named file (SaveWindowText, which says why
// a save failed), then the line SAVEREPORT "file" logged. Without a Report
// window nothing is saved and the line is logged. Returns whether the save
// worked.
bool SaveReportAs(Session& s, const std::string& file);

// The message written to the Report, the text TIME (in any case) as today's
// date and the time of day, then `line` logged as it is given.
void ReportMessage(Session& s, std::string_view text, std::string_view line);

} // namespace vanzo
