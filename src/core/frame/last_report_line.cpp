#include "core/frame/last_report_line.h"

#include "core/frame/command_frame.h"
#include "core/model/session.h"
#include "core/report/report_window.h"
#include "platform/clock.h"

namespace vanzo {

void ReplaceLastReportLine(Session& s, const std::string& text) {
    if (s.ReportSuppressed != 0 || s.Report == nullptr)
        return;
    std::vector<std::string>& lines = s.Report->Memo1.Lines;
    if (lines.empty()) {
        ReportLine(s, text);
        return;
    }
    lines.back() = text;
    s.Report->Changed();
    LetMessagesThrough(s);
}

void RestartCommandTimer(Session& s) {
    s.CommandStartTime = RunClock(s).MonotonicMilliseconds();
}

} // namespace vanzo
