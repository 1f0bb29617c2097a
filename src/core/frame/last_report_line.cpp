/*
 * Rewrites the newest Report line in place and moves the command's start time to now, both through
 * the shared Session.
 */
#include "core/frame/last_report_line.h"

#include "core/frame/command_frame.h"
#include "core/frame/report_sink.h"
#include "core/frame/session.h"
#include "platform/clock.h"

namespace vanzo {

void ReplaceLastReportLine(Session& s, const std::string& text) {
    if (s.ReportSuppressed != 0 || s.Report == nullptr)
        return;
    std::vector<std::string>& lines = s.Report->ReportMemo().Lines;
    if (lines.empty()) {
        ReportLine(s, text);
        return;
    }
    lines.back() = text;
    // The line was written straight into the memo, so the form is told before messages run.
    s.Report->ReportForm().Changed();
    LetMessagesThrough(s);
}

void RestartCommandTimer(Session& s) {
    s.CommandStartTime = RunClock(s).MonotonicMilliseconds();
}

} // namespace vanzo
