/*
 * Runs a logged command again, or a line taken from the Run Command box, and turns the constants
 * the runs reported into vectors. RepeatLastCommand does the work in a fixed order: it picks the
 * line, looks up the constant names by the line's code, and then either stores scalars and returns
 * or calls RunMacro once per repetition. Results travel through s.ReportedConstants, which is
 * copied after each run and before the next one starts. ctx.repeat carries the box text, the Fix
 * flags, the count and the caption between calls.
 */
#include "macro/repeat_command.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "macro/reported_constants.h"
#include "platform/textfile.h"

namespace vanzo {

// The length is tested first, so an empty or one-character line gives false before line[0] and
// line[1] are read.
bool IsCommandLine(std::string_view line) {
    return line.size() >= 2 &&
           std::string_view("CEHNPSV").find(line[0]) != std::string_view::npos && line[1] == ' ';
}

namespace {

// All lines of the log, in order.
std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return lines;
    std::string line;
    while (in.ReadLine(line))
        lines.push_back(line);
    return lines;
}

// Reads past the kind letter and the object number to the third token, as ReadToken moves p on: "C
// 3 LABPROPS" gives LABPROPS here and C3 from ObjectOf.
std::string CodeOf(const std::string& line) {
    std::size_t p = 1;
    ReadToken(line, p);
    ReadToken(line, p);
    return ReadToken(line, p);
}

// The kind letter and object number of a line joined ("C3").
std::string ObjectOf(const std::string& line) {
    std::size_t p = 1;
    const std::string kind = ReadToken(line, p);
    return kind + ReadToken(line, p);
}

void SetCaption(MacroContext& ctx, const std::string& caption) {
    ctx.repeat.Caption = caption;
}

} // namespace

std::vector<std::string> LogCommandLines(const std::string& path) {
    std::vector<std::string> commands;
    // The list from LogLines is a temporary that only this loop uses, so its strings can be moved
    // out.
    for (std::string& line : LogLines(path))
        if (IsCommandLine(line))
            commands.push_back(std::move(line));
    return commands;
}

void RepeatLastCommand(MacroContext& ctx, bool store, bool fromBox) {
    Session& s = ctx.s;
    std::string line;
    std::string lastLogLine;
    if (fromBox) {
        line = ctx.repeat.CommandText;
    } else {
        const std::vector<std::string> lines = LogLines(s.LogFileName);
        // Goes on to the end without a break, so line becomes the last command line, while
        // lastLogLine is the last line of whatever sort.
        for (const std::string& l : lines)
            if (IsCommandLine(l))
                line = l;
        if (!lines.empty())
            lastLogLine = lines.back();
    }
    const std::vector<std::string_view> names = ReportedConstantNames(CodeOf(line));

    if (store) {
        // Storing needs the command to be the very last log line and its code to have names; if
        // other text follows it, the user is warned and no vector is made.
        if (!IsCommandLine(lastLogLine) || names.empty()) {
            ShowWarning(s, "No constants reported in the last executed command.\n\n" + lastLogLine);
            return;
        }
        BeginCommand(s, "Storing constant(s) reported by Last Command to Scalar(s)");
        StoreReportedScalars(s, names, ObjectOf(line));
        RefreshObjectLists(s, ctx.selectors);
        AppendLogLine(s, ScalarsDirective);
        EndCommandWithTime(s);
        return;
    }

    int count = *ctx.repeat.RepetitionCount;
    if (!fromBox) {
        if (!InputInteger(s, line, "Input number of repetitions", count))
            return;
        if (AskYesNo(s, "Write all intermediate reports to Report Window?"))
            s.ReportSuppressed = 0;
        *ctx.repeat.RepetitionCount = count;
        SetCaption(ctx, "  Repetition: 1");
    } else {
        ReportLine(s, "");
        ReportLine(s, std::string(78, '_'));
        ReportLine(s, "");
        ReportLine(s, " Running Command: " + line);
        ReportLine(s, std::string(78, '_'));
        count = 1;
        *ctx.repeat.RepetitionCount = 1;
    }
    // Must come before the table is sized: a count of -1 would give rows of length 0, with no
    // column 0 for the logged value.
    if (count < 0)
        count = 0;

    // One row per constant; column 0 holds the logged command's own values.
    std::vector<std::vector<double>> table;
    if (!fromBox) {
        table.assign(names.size(), std::vector<double>(static_cast<std::size_t>(count) + 1,
                                                       -static_cast<double>(Infinity)));
        // Read before the first run, since the loop below takes each run's results from the same
        // array.
        for (std::size_t j = 0; j < names.size(); ++j)
            table[j][0] = s.ReportedConstants[j];
    }

    int done = 0;
    for (int i = 1; i <= count; ++i) {
        if (!fromBox && (count < 10 || i % 10 == 0))
            SetCaption(ctx, "  Repetition: " + IntToString(i));
        s.MacroMode = false;
        // An offset is the full distance from the logged line, not a step from the previous run:
        // in repetition 3 a free role gets 3 and a fixed one 0.
        RoleOffsets offsets{};
        for (int r = 0; r < MacroRoleCount; ++r)
            offsets[static_cast<std::size_t>(r)] =
                ctx.repeat.Fix[static_cast<std::size_t>(r)] ? 0 : i;
        // A failed run leaves the loop before done is raised, so done counts completed runs only.
        if (!RunMacro(ctx, "", offsets, line))
            break;
        done = i;
        if (fromBox)
            ctx.repeat.LastCommands.push_back(line);
        for (std::size_t j = 0; j < names.size() && !fromBox; ++j)
            table[j][static_cast<std::size_t>(i)] = s.ReportedConstants[j];
    }

    if (!fromBox) {
        SetCaption(ctx, "  Repetition: " + IntToString(done));
        // Cuts off the columns of runs that did not complete, which still hold minus Infinity.
        // With 5 runs asked and the fourth failing, done is 3 and each row keeps 4 values: the
        // logged one and three repeats.
        for (auto& row : table)
            row.resize(static_cast<std::size_t>(done) + 1);
        StoreReportedSeries(s, names, table, done + 1);
        if (done < count) {
            ShowWarning(s, "Command executed only " + IntToString(done) + " times!");
            *ctx.repeat.RepetitionCount = done;
        }
    }
    RefreshObjectLists(s, ctx.selectors);
}

void FillLastCommands(MacroContext& ctx) {
    ctx.repeat.LastCommands = LogCommandLines(ctx.s.LogFileName);
    ctx.repeat.CommandText =
        ctx.repeat.LastCommands.empty() ? std::string() : ctx.repeat.LastCommands.back();
}

void RunCommandFromBox(MacroContext& ctx) {
    // With every Fix set, all offsets in RepeatLastCommand are 0, so the line runs with its own
    // numbers; the copy then restores the user's choice.
    const auto kept = ctx.repeat.Fix;
    ctx.repeat.Fix.fill(true);
    RepeatLastCommand(ctx, false, true);
    ctx.repeat.Fix = kept;
}

} // namespace vanzo
