#include "macro/macro_runner.h"

#include "core/command_frame.h"
#include "core/input_dialogs.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/report_date_time.h"
#include "core/session.h"
#include "core/text_case.h"
#include "core/tform4.h"
#include "core/token_readers.h"
#include "core/xml_refs.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "macro/repeat_command.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <array>

namespace vanzo {

namespace {

constexpr std::size_t RepeatTail = 300;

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
    bool leave = false; // EXIT: the rest is not read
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
    } else if (word == "SCALARS") {
        RepeatLastCommand(ctx, true, false);
    } else if (word == "MEMORYSTATUS") {
        if (ctx.services.MemoryStatus)
            ctx.services.MemoryStatus();
    } else if (word == "WAIT") {
        out.ok = AskYesNo(s, "Continue macro execution?");
        if (out.ok)
            AppendLogLine(s, "WAIT");
    } else if (word == "EMPTYREPORT") {
        if (s.Report != nullptr)
            s.Report->ClearReport1Click(); // logs EMPTYREPORT
        else
            AppendLogLine(s, "EMPTYREPORT");
    } else if (word == "SAVEREPORT") {
        const std::string name = FileNameFromColumn(line, 12);
        if (s.Report != nullptr)
            SaveWindowText(s, *s.Report, s.Report->Lines(), name);
        AppendLogLine(s, "SAVEREPORT \"" + name + "\"");
    } else if (word == "EXCEL") {
        // The program named on the line is never started: the spreadsheet
        // program located in the settings opens the file.
        std::size_t q = 7;
        ReadQuotedTokenWild(line, q);
        const std::string file = ReadQuotedTokenWild(line, q);
        if (ctx.services.OpenInExcel)
            ctx.services.OpenInExcel(file);
    } else if (word == "GIVENZ") {
        if (ctx.services.SetGivenZ)
            ctx.services.SetGivenZ(UpperCase(t2) != "OFF");
        AppendLogLine(s, line);
    } else if (word == "LOADINI") {
        const std::string name = FileNameFromColumn(line, 9);
        if (ctx.services.LoadIni)
            ctx.services.LoadIni(name);
        else if (s.Report != nullptr)
            LoadReportWindowSettings(*s.Report, name);
        AppendLogLine(s, line);
    } else if (word == "SAVEINI") {
        if (ctx.services.SaveIni)
            ctx.services.SaveIni(FileNameFromColumn(line, 9));
        AppendLogLine(s, line);
    } else if (word == "OBJECTS1" || word == "OBJECTS2" || word == "OBJECTS3" ||
               word == "OBJECTS4") {
        // A count below 1 (or not a number) counts as 1: nothing repeats.
        const std::int64_t n = StringToInt64(FromColumn(line, 9));
        counters[static_cast<std::size_t>(word[7] - '1')] = n < 1 ? 1 : n;
    } else if (word == "MSG") {
        const std::string text = DecodeXmlRefs(FromColumn(line, 5));
        if (UpperCase(text) == "TIME")
            ReportDateAndTime(s);
        else
            ReportLine(s, text);
        AppendLogLine(s, line);
    } else if (t1.size() == 1 && std::string_view("NCPESHV").find(t1[0]) != std::string::npos) {
        out.ok = RunKindMacroCommand(t1[0], ctx, line, offsets);
    } else {
        static constexpr std::array<std::string_view, 6> Begins = {
            "NETBEGIN", "CLUBEGIN", "PERBEGIN", "CLSBEGIN", "HIEBEGIN", "VECBEGIN"};
        static constexpr std::array<std::string_view, 6> Params = {
            "NETPARAM", "CLUPARAM", "PERPARAM", "CLSPARAM", "HIEPARAM", "VECPARAM"};
        for (std::size_t k = 0; k < Begins.size(); ++k) {
            const auto kind = static_cast<MacroKind>(k);
            if (t1 == Begins[k])
                ctx.numbering.BaseOf(kind) = LeadingWholeNumber(t2) - 1;
            else if (t1 == Params[k])
                BindMacroParameter(s, ctx.numbering, kind, LeadingWholeNumber(t2));
        }
    }
    return out;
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
    ctx.numbering.Reset();
    const bool fileMode = !fileName.empty();
    TextFileReader in;
    if (fileMode) {
        if (s.Report != nullptr) {
            s.Report->Show();
            s.Report->Caption = "Running Macro file ";
            s.Report->Changed();
        }
        ReportLine(s, "");
        ReportLine(s, FrameRule);
        ReportLine(s, "Running Macro file ");
        ReportLine(s, FrameRule);
        if (!in.Open(fileName, TextEncoding::Ansi)) {
            ShowWarning(s, "Cannot open macro file!");
            return false;
        }
    }

    std::array<std::int64_t, 4> counters{1, 1, 1, 1};
    std::string line;
    bool haveLine = false;
    bool ok = true;
    while (ok) {
        bool repeated = false;
        if (haveLine && AnyRepetitionPending(counters)) {
            std::size_t p = 1;
            if (UpperCase(ReadToken(line, p)).substr(0, 7) != "OBJECTS") {
                line = RepeatedLine(line, counters);
                repeated = true;
            }
        }
        if (!repeated) {
            if (fileMode) {
                if (!in.ReadLine(line))
                    break;
            } else {
                line = singleLine;
            }
        }
        haveLine = true;
        const LineOutcome out = CarryOutLine(ctx, line, offsets, counters);
        ok = out.ok;
        if (out.leave || !fileMode)
            break;
    }
    in.Close();
    if (!ok)
        ShowWarning(s, "Abnormal termination of running macro file!");
    ctx.numbering.Reset();
    return ok;
}

bool PlayMacroFile(MacroContext& ctx, const std::string& fileName, bool macroMode) {
    Session& s = ctx.s;
    s.MacroMode = macroMode;
    const bool ok = RunMacro(ctx, fileName, OffsetsFromCounters(s));
    s.DrawWindowOff = false;
    RefreshObjectLists(s, ctx.selectors);
    s.MacroMode = false;
    return ok;
}

} // namespace vanzo
