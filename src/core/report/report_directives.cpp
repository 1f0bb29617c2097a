/*
 * Each directive does its work first and logs afterwards, so a failed save leaves no SAVEREPORT
 * line, while a message is logged whichever branch wrote it.
 */
#include "core/report/report_directives.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/frame/report_sink.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/report/report_date_time.h"
#include "core/text/text_case.h"

namespace vanzo {

bool SaveReportAs(Session& s, const std::string& file) {
    const bool ok = s.Report == nullptr ||
                    SaveWindowText(s, s.Report->ReportForm(), s.Report->ReportMemo().Lines, file);
    if (ok)
        AppendLogLine(s, SaveReportLine(file));
    return ok;
}

void ReportMessage(Session& s, std::string_view text, std::string_view line) {
    // Upper case serves the comparison alone; other text reaches the Report in its own case.
    if (UpperCase(text) == TimeMessage)
        ReportDateAndTime(s);
    else
        ReportLine(s, std::string(text));
    AppendLogLine(s, line);
}

} // namespace vanzo
