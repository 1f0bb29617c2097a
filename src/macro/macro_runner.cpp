#include "macro/macro_runner.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/frame/session.h"
#include "core/report/report_directives.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "draw/draw_window.h"
#include "exchange/excel_exchange.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "macro/repeat_command.h"
#include "platform/dialogs.h"
#include "platform/stop_signals.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace vanzo {

namespace {

constexpr std::size_t RepeatTail = 300;

// The most repetitions an OBJECTS line asks for; larger counts are cut to it.
constexpr std::int64_t MostRepetitions = 1000000;

// Rebuilds the line for the next pass of the pending repetitions: for each
// counter k of 2 or more, the token in place k + 3 is increased by 1.
std::string RepeatedLine(std::string line, std::array<std::int64_t, 4>& counters) {
    for (std::size_t k = 1; k <= 4; ++k) {
        if (counters[k - 1] < 2)
            continue;
        --counters[k - 1];
        std::size_t p = 1;
        const std::string t1 = ReadToken(line, p);
        const std::string t2 = ReadToken(line, p);
        std::string rebuilt = t1 + " " + t2;
        std::string changed;
        for (std::size_t j = 0; j <= k; ++j) {
            const std::string t = ReadToken(line, p);
            if (j < k)
                rebuilt += " " + t;
            else
                changed = t;
        }
        rebuilt += " " + IntToString(LeadingWholeNumber(changed) + 1);
        if (p - 1 < line.size())
            rebuilt += std::string(Utf8Left(std::string_view(line).substr(p - 1), RepeatTail));
        line = std::move(rebuilt);
    }
    return line;
}

// The file the run's log is being appended to (by any name of it).
bool IsRunLog(const Session& s, const std::string& fileName) {
    if (s.LogFileName.empty())
        return false;
    std::error_code ec;
    return std::filesystem::equivalent(fileName, s.LogFileName, ec) && !ec;
}

bool AnyRepetitionPending(const std::array<std::int64_t, 4>& counters) {
    for (std::int64_t c : counters)
        if (c >= 2)
            return true;
    return false;
}

std::string FromColumn(const std::string& line, std::size_t column) {
    return column - 1 < line.size() ? line.substr(column - 1) : std::string();
}

struct LineOutcome {
    bool ok = true;
    bool leave = false;   // EXIT: the rest is not read
    bool ignored = false; // no command and no directive: the line does nothing
    // Repeating the line changes nothing more (a numbering directive reads
    // only its second token, which repetitions leave as it is).
    bool sameWhenRepeated = false;
};

LineOutcome CarryOutLine(MacroContext& ctx, const std::string& line, const RoleOffsets& offsets,
                         std::array<std::int64_t, 4>& counters) {
    Session& s = ctx.s;
    std::size_t p = 1;
    const std::string t1 = ReadToken(line, p);
    const std::string t2 = ReadToken(line, p);
    const std::string word = UpperCase(t1);
    LineOutcome out;
    if (word == "DRAWWINDOW") {
        s.DrawWindowOff = UpperCase(t2) == "OFF";
        AppendLogLine(s, line);
    } else if (word == "EXIT") {
        AppendLogLine(s, line);
        ctx.ExitRequested = true;
        out.leave = true;
        if (ctx.services.ExitProgram)
            ctx.services.ExitProgram();
    } else if (word == ScalarsDirective) {
        RepeatLastCommand(ctx, true, false);
    } else if (word == MemoryStatusDirective) {
        if (ctx.services.MemoryStatus)
            ctx.services.MemoryStatus();
    } else if (word == WaitDirective) {
        out.ok = AskYesNo(s, "Continue macro execution?");
        if (out.ok)
            AppendLogLine(s, WaitDirective);
    } else if (word == EmptyReportDirective) {
        if (TForm4* report = ReportWindow(s))
            report->ClearReport1Click(); // logs EMPTYREPORT
        else
            AppendLogLine(s, EmptyReportDirective);
    } else if (word == SaveReportDirective) {
        out.ok = SaveReportAs(s, FileNameFromColumn(line, 12));
    } else if (word == "EXCEL") {
        // The program named on the line is never started: the spreadsheet
        // program located in the Tools menu opens the file. One that does
        // not start is told and does not stop the run.
        std::size_t q = 7;
        ReadQuotedTokenWild(line, q);
        const std::string file = ReadQuotedTokenWild(line, q);
        OpenInExcel(s,
                    ctx.services.LocatedProgram ? ctx.services.LocatedProgram(OutsideProgram::Excel)
                                                : std::string(),
                    file);
    } else if (word == "GIVENZ") {
        // The Draw window's Layout > Energy > Starting Positions > Given z.
        if (ctx.services.DrawWindow != nullptr)
            ctx.services.DrawWindow->Options.GivenZ = UpperCase(t2) != "OFF";
        AppendLogLine(s, line);
    } else if (word == LoadIniDirective) {
        const std::string name = FileNameFromColumn(line, 9);
        if (ctx.services.LoadIni)
            out.ok = ctx.services.LoadIni(name);
        else if (TForm4* report = ReportWindow(s))
            LoadReportWindowSettings(*report, name);
        if (out.ok)
            AppendLogLine(s, line);
    } else if (word == SaveIniDirective) {
        out.ok = !ctx.services.SaveIni || ctx.services.SaveIni(FileNameFromColumn(line, 9));
        if (out.ok)
            AppendLogLine(s, line);
    } else if (word == "OBJECTS1" || word == "OBJECTS2" || word == "OBJECTS3" ||
               word == "OBJECTS4") {
        // A count below 1 (or not a number) counts as 1: nothing repeats.
        const std::int64_t n = StringToInt64(FromColumn(line, 9));
        counters[static_cast<std::size_t>(word[7] - '1')] =
            std::clamp<std::int64_t>(n, 1, MostRepetitions);
    } else if (word == MessageDirective) {
        ReportMessage(s, DecodeXmlRefs(FromColumn(line, 5)), line);
    } else if (t1.size() == 1 && std::string_view("NCPESHV").find(t1[0]) != std::string::npos) {
        // A save that failed inside the command (its writer showed why)
        // fails the line as well.
        const int failedSaves = s.FailedSaves;
        out.ok = RunKindMacroCommand(t1[0], ctx, line, offsets) && s.FailedSaves == failedSaves;
    } else {
        static constexpr std::array<std::string_view, 6> Begins = {
            "NETBEGIN", "CLUBEGIN", "PERBEGIN", "CLSBEGIN", "HIEBEGIN", "VECBEGIN"};
        static constexpr std::array<std::string_view, 6> Params = {
            "NETPARAM", "CLUPARAM", "PERPARAM", "CLSPARAM", "HIEPARAM", "VECPARAM"};
        out.ignored = true;
        for (std::size_t k = 0; k < Begins.size(); ++k) {
            const auto kind = static_cast<MacroKind>(k);
            if (t1 == Begins[k]) {
                ctx.numbering.BaseOf(kind) = LeadingWholeNumber(t2) - 1;
                out.ignored = false;
                out.sameWhenRepeated = true;
            } else if (t1 == Params[k]) {
                BindMacroParameter(s, ctx.numbering, kind, LeadingWholeNumber(t2));
                out.ignored = false;
                out.sameWhenRepeated = true;
            }
        }
    }
    return out;
}

// A line whose command runs out of memory fails with a message; the run and
// the program go on.
LineOutcome CarryOutLineSafely(MacroContext& ctx, const std::string& line,
                               const RoleOffsets& offsets, std::array<std::int64_t, 4>& counters) {
    LineOutcome out;
    if (!RunCatchingOutOfMemory(ctx.s, [&] { out = CarryOutLine(ctx, line, offsets, counters); })) {
        out = LineOutcome{};
        out.ok = false;
    }
    return out;
}

// What the runner's closing message adds when a failed line showed no
// message of its own: the reason the line left, else what is known of the
// way it ended; empty when nothing is.
std::string SilentFailureReason(const MacroContext& ctx, bool cancelled) {
    if (!ctx.FailureReason.empty())
        return ctx.FailureReason;
    if (cancelled)
        return "A dialog of the command was cancelled.";
    if (ctx.s.StopRequested || StopSignal() != 0)
        return "The command was interrupted.";
    return std::string();
}

} // namespace

RoleOffsets OffsetsFromCounters(const Session& s) {
    RoleOffsets o{};
    for (int r = 0; r < MacroRoleCount; ++r)
        o[static_cast<std::size_t>(r)] = KindCounter(s, KindOfRole(static_cast<MacroRole>(r))) - 1;
    return o;
}

bool RunMacro(MacroContext& ctx, const std::string& fileName, const RoleOffsets& offsets,
              const std::string& singleLine) {
    Session& s = ctx.s;
    struct Playing {
        int& depth;
        explicit Playing(int& d) : depth(d) { ++depth; }
        ~Playing() { --depth; }
    } playing(ctx.Playing);
    ctx.numbering.Reset();
    const bool fileMode = !fileName.empty();
    TextFileReader in;
    if (fileMode) {
        if (s.Report != nullptr) {
            s.Report->ReportForm().Show();
            s.Report->ReportForm().Caption = "Running Macro file ";
            s.Report->ReportForm().Changed();
        }
        ReportLine(s, "");
        ReportLine(s, FrameRule);
        ReportLine(s, "Running Macro file ");
        ReportLine(s, FrameRule);
        if (IsRunLog(s, fileName)) {
            // Each line played is logged again: the file would never end.
            ShowWarning(s, "The log of this run cannot be played while it is written!");
            return false;
        }
        if (!in.Open(fileName, TextEncoding::Ansi)) {
            ShowWarning(s, "Cannot open macro file!");
            return false;
        }
    }
    s.StopRequested = false;

    std::array<std::int64_t, 4> counters{1, 1, 1, 1};
    std::string line;
    bool haveLine = false;
    bool ok = true;
    std::int64_t lineNumber = 0;
    std::string reason;
    while (ok) {
        bool repeated = false;
        if (s.StopRequested) {
            // "#" in the Report: the pending repetitions are dropped.
            s.StopRequested = false;
            counters = {1, 1, 1, 1};
        }
        if (haveLine && AnyRepetitionPending(counters)) {
            std::size_t p = 1;
            if (UpperCase(ReadToken(line, p)).substr(0, 7) != "OBJECTS") {
                line = RepeatedLine(line, counters);
                repeated = true;
            }
        }
        if (!repeated) {
            if (fileMode) {
                if (!in.ReadLine(line)) {
                    if (in.LineTooLong()) {
                        in.Close();
                        ShowWarning(s, std::string(LineTooLongText) + "\nLine " +
                                           IntToString(lineNumber + 1));
                        ctx.numbering.Reset();
                        return false;
                    }
                    break;
                }
                ++lineNumber;
            } else {
                line = singleLine;
            }
        }
        haveLine = true;
        // The messages counted before the line tell whether its failure was
        // explained by the line itself.
        const Dialogs& dialogs = DialogsOf(s);
        const std::int64_t shown = dialogs.MessagesShown();
        const std::int64_t cancelled = dialogs.DialogsCancelled();
        ctx.FailureReason.clear();
        const LineOutcome out = CarryOutLineSafely(ctx, line, offsets, counters);
        ok = out.ok;
        if (!ok && DialogsOf(s).MessagesShown() == shown)
            reason = SilentFailureReason(ctx, DialogsOf(s).DialogsCancelled() != cancelled);
        // Repeating a line that does nothing, or nothing more, would only
        // spend time: an OBJECTS count of a million before a comment, a
        // mistyped word or a numbering directive ends at once.
        if (out.ignored || out.sameWhenRepeated)
            counters = {1, 1, 1, 1};
        if (out.leave || !fileMode)
            break;
        // A stop signal (a run without windows) ends the run after the line.
        if (StopSignal() != 0) {
            ctx.ExitRequested = true;
            break;
        }
    }
    in.Close();
    if (!ok) {
        // Which line stopped the run, and why when the line did not say so
        // itself: a command's own message came first.
        std::string text = "Abnormal termination of running macro file!";
        if (!reason.empty())
            text += "\n" + reason;
        if (fileMode)
            text += "\nLine " + IntToString(lineNumber) + ": " +
                    std::string(Utf8Left(line, RepeatTail));
        ShowWarning(s, text);
    }
    ctx.numbering.Reset();
    return ok;
}

bool PlayMacroFile(MacroContext& ctx, const std::string& fileName, bool macroMode) {
    Session& s = ctx.s;
    s.MacroMode = macroMode;
    const bool ok = RunMacro(ctx, fileName, OffsetsFromCounters(s));
    s.DrawWindowOff = false;
    // The objects the macro made stay when there is no memory left to list them.
    const bool listed = RunCatchingOutOfMemory(s, [&] { RefreshObjectLists(s, ctx.selectors); });
    s.MacroMode = false;
    return ok && listed;
}

} // namespace vanzo
