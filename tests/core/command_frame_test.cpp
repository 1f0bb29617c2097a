/*
 * Tests the frame that surrounds a command: beginning one writes a title block to the Report
 * window, disables the other windows and starts the timing, and ending one enables them again. In
 * between, ReportLine writes and lets waiting messages through, which is how a key or a dropped
 * file can arrive in the middle of a command. Further tests cover saving window text, the ways a
 * command can end early, the Report window's menu and settings, and the list of recent files.
 * Clock, dialogs and message pump are replaced, so times and answers are set by the tests.
 */
#include "core/frame/command_frame.h"
#include "core/frame/window_text_saves.h"

#include "core/report/report_services.h"
#include "platform/message_pump.h"
#include "platform/textfile.h"
#include "platform/ui/menu_item.h"
#include "support/session_fixture.h"

#include <chrono>
#include <new>
#include <stdexcept>

namespace vanzo {
namespace {

using FrameTest = SessionTest;

using std::chrono::milliseconds;
using Lines = std::vector<std::string>;

const std::string Rule(78, '=');
const std::string Dash78(78, '-');

TEST_F(FrameTest, ReportBlocks) {
    struct Case {
        const char* name;
        bool working;
        Lines written;
        std::int64_t ms;
        Lines want;
    };
    // " Working..." stays when lines follow it, but the closing time line takes its place when
    // nothing was written. Times are cut to whole seconds: 400 ms shows 0:00:00 and 61000 ms shows
    // 0:01:01.
    const Case cases[] = {
        {"no line, under a second", true, {}, 400, {"", Rule, "T", Rule, " Time spent:  0:00:00"}},
        {"lines written",
         true,
         {"a", "b"},
         7000,
         {"", Rule, "T", Rule, " Working...", "a", "b", " Time spent:  0:00:07"}},
        {"without working", false, {}, 0, {"", Rule, "T", Rule, " Time spent:  0:00:00"}},
        {"without working, a line",
         false,
         {"x"},
         61000,
         {"", Rule, "T", Rule, "x", " Time spent:  0:01:01"}},
    };
    for (const Case& c : cases) {
        // The Report is emptied for each case, but the log file keeps growing, hence the four
        // title lines checked after the loop.
        report.Memo1.Lines.clear();
        if (c.working)
            BeginCommand(s, "T");
        else
            BeginCommandWithoutWorking(s, "T");
        for (const std::string& line : c.written)
            ReportLine(s, line);
        // Moves the test clock on, so no real time passes.
        clock.Advance(milliseconds(c.ms));
        EndCommandWithTime(s);
        EXPECT_EQ(report.Memo1.Lines, c.want) << c.name;
    }
    EXPECT_EQ(ReadBytes(s.LogFileName), "% T\r\n% T\r\n% T\r\n% T\r\n");
}

TEST_F(FrameTest, OpenFrameDisablesWindowsAndSwitchesTheReportMenu) {
    // Hidden first, to show that beginning a command brings the Report window back.
    report.Hide();
    BeginCommand(s, "Work");
    EXPECT_TRUE(report.Visible);
    EXPECT_FALSE(main.Enabled);
    EXPECT_FALSE(editor.Enabled);
    EXPECT_TRUE(report.Enabled);
    EXPECT_TRUE(report.StopandExitVanzo1.Visible);
    EXPECT_FALSE(report.File1.Visible);
    EndCommand(s);
    EXPECT_TRUE(main.Enabled);
    EXPECT_TRUE(editor.Enabled);
    EXPECT_FALSE(report.StopandExitVanzo1.Visible);
    EXPECT_TRUE(report.File1.Visible);
    // EndCommand writes no time line.
    EXPECT_EQ(report.Memo1.Lines.back(), " Working...");
}

TEST_F(FrameTest, SuppressedFrameTouchesNothingButTheClocks) {
    s.ReportSuppressed = 1;
    // Automatic saving is switched on so that a missing report file proves the suppression, not
    // merely the default.
    s.Options.AutoReport = true;
    clock.SetMonotonicMilliseconds(5000);
    BeginCommand(s, "Quiet");
    ReportLine(s, "line");
    // Both ways of ending are called, one after the other; neither may write anything while
    // reports are suppressed.
    EndCommandWithTime(s);
    EndCommand(s);
    EXPECT_TRUE(report.Memo1.Lines.empty());
    EXPECT_FALSE(FileExists(s.LogFileName));
    EXPECT_FALSE(FileExists(s.ReportFileName));
    EXPECT_TRUE(main.Enabled);
    // The two clocks are still set, to the 5000 ms given above.
    EXPECT_EQ(s.CommandStartTime, 5000);
    EXPECT_EQ(s.LastProgressTime, 5000);
}

TEST_F(FrameTest, ReportLineLetsMessagesThrough) {
    int pumped = 0;
    int depthSeen = -1;
    SetMessagePump([&] {
        ++pumped;
        depthSeen = s.MessagePassDepth;
    });
    BeginCommand(s, "T"); // two rules go through ReportLine
    ReportLine(s, "x");
    // The pump holds references to local variables, so it is removed before they go out of scope.
    SetMessagePump(nullptr);
    EXPECT_EQ(pumped, 3);
    // The depth is 1 while messages are handled and back to 0 afterwards, so code called from the
    // pump can tell that it runs inside ReportLine.
    EXPECT_EQ(depthSeen, 1);
    EXPECT_EQ(s.MessagePassDepth, 0);
}

TEST_F(FrameTest, AutoReportSavesTheReportWithOrWithoutMark) {
    s.Options.AutoReport = true;
    for (bool bom : {false, true}) {
        s.Options.withBom = bom;
        report.Memo1.Lines.clear();
        BeginCommand(s, "Č");
        EndCommandWithTime(s);
        const std::string text =
            "\r\n" + Rule + "\r\nČ\r\n" + Rule + "\r\n Time spent:  0:00:00\r\n";
        // The second pass finds its own text alone, so each save replaces the report file instead
        // of adding to it.
        EXPECT_EQ(ReadBytes(s.ReportFileName), (bom ? "\xEF\xBB\xBF" : "") + text) << bom;
    }
}

TEST_F(FrameTest, AppendToReportOfAnotherWindow) {
    editor.Caption = "Network editor";
    // An empty file name sends the text to the Report, under the window's caption between two
    // dashed rules and with a blank line at the end.
    EXPECT_TRUE(SaveWindowText(s, editor, {}, ""));
    EXPECT_EQ(report.Memo1.Lines, (Lines{"", Dash78, "Network editor", Dash78, ""}));
    report.Memo1.Lines.clear();
    EXPECT_TRUE(SaveWindowText(s, editor, {"one", "двa"}, ""));
    EXPECT_EQ(report.Memo1.Lines, (Lines{"", Dash78, "Network editor", Dash78, "one", "двa", ""}));
    // "With BOM" is on by default.
    EXPECT_EQ(ReadBytes(JoinPath(folder, "x.tmp")), "\xEF\xBB\xBFone\r\nдвa\r\n");
    EXPECT_EQ(ReadBytes(s.ReportFileName), "\xEF\xBB\xBF\r\n" + Dash78 + "\r\nNetwork editor\r\n" +
                                               Dash78 + "\r\none\r\nдвa\r\n\r\n");
}

TEST_F(FrameTest, ReportSaveWritesTheFileOnly) {
    report.Memo1.Lines = {"a"};
    report.Save1Click();
    EXPECT_EQ(report.Memo1.Lines, Lines{"a"});
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // "\xBFa" would be read as one character.
    EXPECT_EQ(ReadBytes(s.ReportFileName), "\xEF\xBB\xBF"
                                           "a\r\n");
    EXPECT_EQ(ReadBytes(s.LogFileName), "SAVEREPORT \"" + s.ReportFileName + "\"\r\n");
    // Saving the Report itself leaves out the temporary file that appending another window's text
    // writes.
    EXPECT_FALSE(FileExists(JoinPath(folder, "x.tmp")));
}

TEST_F(FrameTest, SaveWithNameUsesTheMarkOption) {
    const std::string path = JoinPath(folder, "out.txt");
    s.Options.withBom = true;
    EXPECT_TRUE(SaveWindowText(s, editor, {"é"}, path));
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF\xC3\xA9\r\n");
    EXPECT_TRUE(FileHasUtf8Bom(path));
    s.Options.withBom = false;
    EXPECT_TRUE(SaveWindowText(s, editor, {"é"}, path));
    EXPECT_EQ(ReadBytes(path), "\xC3\xA9\r\n");
    EXPECT_FALSE(FileHasUtf8Bom(path));
    // Saving under a name leaves the Report untouched.
    EXPECT_TRUE(report.Memo1.Lines.empty());
}

TEST_F(FrameTest, ReportMenuHandlers) {
    // The answer has no extension; the file saved below ends in .rep.
    dialogs.AddAnswer(JoinPath(folder, "saved"));
    report.Memo1.Lines = {"r"};
    report.SaveAs1Click();
    EXPECT_EQ(ReadBytes(JoinPath(folder, "saved.rep")), "\xEF\xBB\xBFr\r\n");
    report.ClearReport1Click();
    EXPECT_TRUE(report.Memo1.Lines.empty());
    // 2026-03-04 05:06:07 local time.
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026. With tm_isdst at
    // -1, mktime works out summer time itself, and the hour comes back as 5 in any time zone.
    t.tm_year = 126;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 5;
    t.tm_min = 6;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    clock.SetNow(std::chrono::system_clock::from_time_t(std::mktime(&t)));
    report.AddTime1Click();
    EXPECT_EQ(report.Memo1.Lines, (Lines{std::string(32, '-'), "Date: 03-04-2026; Time: 5:06:07",
                                         std::string(32, '-')}));
    // Each menu action leaves its own command in the log, in the order of the clicks.
    EXPECT_EQ(ReadBytes(s.LogFileName), "SAVEREPORT \"" + JoinPath(folder, "saved.rep") +
                                            "\"\r\nEMPTYREPORT\r\nMSG TIME\r\n");
}

TEST_F(FrameTest, StopAndExitAsksFirst) {
    int exits = 0;
    // Exiting is replaced by a counter, so the test can go on after the "yes".
    report.ExitNow = [&] { ++exits; };
    dialogs.AddAnswers({"no", "yes"});
    report.StopandExitVanzo1Click();
    EXPECT_EQ(exits, 0);
    report.StopandExitVanzo1Click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs.Records().back().text, "Stop execution and exit Vanzo immediately?");
    EXPECT_EQ(dialogs.Records().back().icon, MessageKind::Confirmation);
}

TEST_F(FrameTest, HashClosesALeftOpenFrame) {
    s.Options.AutoReport = true;
    BeginCommand(s, "Broken"); // a command that never closed its frame
    char key = '#';
    // The key is passed by reference; a handler could swallow it by changing it, so it is checked
    // afterwards.
    report.Memo1KeyPress(key);
    EXPECT_EQ(key, '#'); // still typed
    EXPECT_TRUE(main.Enabled);
    EXPECT_TRUE(report.File1.Visible);
    EXPECT_TRUE(FileExists(s.ReportFileName));
    // Also with no frame open.
    main.Enabled = false;
    report.Memo1KeyPress(key);
    EXPECT_TRUE(main.Enabled);
    // Another key must not enable anything, which shows that the windows react to "#" and not to
    // typing as such.
    key = 'a';
    main.Enabled = false;
    report.Memo1KeyPress(key);
    EXPECT_FALSE(main.Enabled);
}

// A command stopped by "#" that ends on its own without closing the frame
// again (the frame was closed by the key): the windows are enabled once it
// returns, not left disabled.
TEST_F(FrameTest, WindowsAreEnabledAfterACommandStoppedByHash) {
    const bool ok = RunCatchingOutOfMemory(s, [&] {
        BeginCommand(s, "Long");
        // The key arrives from inside ReportLine, as it would when a user types while a command is
        // working.
        SetMessagePump([&] {
            char key = '#';
            report.Memo1KeyPress(key);
        });
        ReportLine(s, "progress");
        SetMessagePump(nullptr);
        // The command is still running, so the key alone must not enable the other windows.
        EXPECT_FALSE(main.Enabled);
        ReportLine(s, " Interrupted.");
        // The key has already closed the frame, so EndCommand is skipped and
        // RunCatchingOutOfMemory has to enable the windows on its return.
        if (s.FrameOpen)
            EndCommand(s);
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(main.Enabled);
    EXPECT_TRUE(editor.Enabled);
}

TEST_F(FrameTest, HashDuringARunningCommandKeepsOtherWindowsDisabled) {
    BeginCommand(s, "Long");
    // Both flags start at the value the test rejects, so a pump that never runs makes it fail.
    bool enabledDuringCommand = true;
    bool dropped = true;
    char typed = '#';
    // Does nothing, so an accepted drop opens no file; the return value of FilesDropped is what
    // counts.
    report.OpenDroppedFiles = [](const std::vector<std::string>&) {};
    SetMessagePump([&] {
        report.Memo1KeyPress(typed);
        enabledDuringCommand = main.Enabled || editor.Enabled;
        dropped = report.FilesDropped({"a.net"});
    });
    ReportLine(s, "progress");
    SetMessagePump(nullptr);
    EXPECT_FALSE(enabledDuringCommand);
    EXPECT_EQ(typed, '#'); // typed into the Report as well
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(main.Enabled);
    // The command's own end opens everything again.
    EndCommandWithTime(s);
    EXPECT_TRUE(main.Enabled);
    EXPECT_TRUE(editor.Enabled);
    // The same drop that was refused during the command is accepted once it has ended.
    EXPECT_TRUE(report.FilesDropped({"a.net"}));
}

TEST_F(FrameTest, ACommandOutOfMemoryClosesItsFrameAndSaysSo) {
    EXPECT_TRUE(RunCatchingOutOfMemory(s, [&] {
        BeginCommand(s, "T");
        EndCommand(s);
    }));
    EXPECT_TRUE(dialogs.Records().empty());
    // A container asked for more elements than it can ever hold throws length_error rather than
    // bad_alloc; both must lead to the same message.
    for (const bool lengthError : {false, true}) {
        const bool ran = RunCatchingOutOfMemory(s, [&] {
            BeginCommand(s, "T");
            if (lengthError)
                throw std::length_error("vector");
            throw std::bad_alloc();
        });
        EXPECT_FALSE(ran);
        // The body throws before it reaches an EndCommand, so the frame must be closed by the
        // function that catches the exception.
        EXPECT_FALSE(s.FrameOpen);
        EXPECT_TRUE(main.Enabled);
        ASSERT_FALSE(dialogs.Records().empty());
        EXPECT_EQ(dialogs.Records().back().text, "Not enough memory!");
    }
}

TEST_F(FrameTest, WarningsThatEndTheCommand) {
    BeginCommand(s, "T");
    bool ok = true;
    ShowWarningAndFail(s, "Network and Partition of equal size needed!", ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(main.Enabled);
    // The warning ends the frame without a time line, so " Working..." remains the last line.
    EXPECT_EQ(report.Memo1.Lines.back(), " Working...");
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].icon, MessageKind::Warning);
    EXPECT_EQ(dialogs.Records()[0].text, "Network and Partition of equal size needed!");

    const std::string target = JoinPath(folder, "half.net");
    TextFileWriter out;
    ASSERT_TRUE(out.Open(target));
    // The file is open and partly written when the warning comes; the call must close the writer
    // and delete the file.
    out.WriteLine("*Vertices 3");
    BeginCommand(s, "T");
    ok = true;
    ShowWarningCloseAndFail(s, "Error reading file!", ok, out);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(FileExists(target)); // no half-written file
    EXPECT_TRUE(main.Enabled);

    dialogs.AddAnswer("yes");
    // One answer is queued for two questions; the second finds none and counts as No.
    EXPECT_TRUE(AskYesNo(s, "Sure?"));
    EXPECT_FALSE(AskYesNo(s, "Sure?")); // no answer left: No
}

TEST_F(FrameTest, HooksReachTheFrame) {
    // The hooks must do the same as calling the frame directly: Begin writes the title to the log,
    // Log adds its line unchanged, and End writes the time.
    s.Hooks.Begin("Disposing Network...");
    s.Hooks.Report("r");
    s.Hooks.Log("N 1 DN (3)");
    clock.Advance(milliseconds(2500));
    // 2500 ms is cut to 2 seconds, not rounded to 3.
    EXPECT_EQ(s.Hooks.Elapsed(), "0:00:02");
    s.Hooks.End();
    EXPECT_EQ(report.Memo1.Lines.back(), " Time spent:  0:00:02");
    EXPECT_EQ(ReadBytes(s.LogFileName), "% Disposing Network...\r\nN 1 DN (3)\r\n");
}

TEST_F(FrameTest, ReportWindowDesignerValuesAndSettings) {
    EXPECT_EQ(report.Name(), "Form4");
    EXPECT_EQ(report.Caption, "Report");
    EXPECT_EQ(report.Left, 20);
    EXPECT_EQ(report.Top, 20);
    EXPECT_EQ(report.ClientWidth(), 930);
    EXPECT_EQ(report.ClientHeight(), 349);
    EXPECT_EQ(report.Memo1.Width, 930);
    EXPECT_EQ(report.Memo1.Height, 349);
    EXPECT_EQ(report.Memo1.Color, RgbColor(245, 222, 179));
    EXPECT_EQ(report.Memo1.Font.name, "Courier New");
    EXPECT_TRUE(report.Memo1.Font.style.bold);
    EXPECT_FALSE(report.Memo1.WordWrap);
    EXPECT_EQ(report.Memo1.ScrollBars, ScrollBars::Both);
    EXPECT_FALSE(report.Work1.Visible);
    EXPECT_FALSE(report.StopandExitVanzo1.Visible);
    std::vector<std::string> names;
    for (const MenuItem* m : report.File1.Children())
        names.push_back(m->Caption);
    EXPECT_EQ(names, (Lines{"Save", "Save As", "Date-Time", "Empty Report"}));

    // Covers the edge cases of the settings: a negative position is kept, the client width 700
    // prevails over the width 500, an unreadable number gives 0, and the later key in small
    // letters does not replace Top 5. The temporary stream closes here, before Created reads the
    // file.
    std::ofstream(JoinPath(folder, "vanzo.ini"))
        << "Form4.Left -8\nForm4.Top 5\nForm4.Width 500\nForm4.Height 300\n"
           "Form4.ClientWidth 700\nForm4.ClientHeight x\nform4.top 99\n";
    report.Created();
    EXPECT_EQ(report.Left, -8);
    EXPECT_EQ(report.Top, 5);
    EXPECT_EQ(report.ClientWidth(), 700);
    EXPECT_EQ(report.ClientHeight(), 0);
    // The text area follows the client width that was read.
    EXPECT_EQ(report.Memo1.Width, 700);
}

TEST_F(FrameTest, RecentFiles) {
    Form f{"F"};
    // store owns the menu items and items only points at them. When the vector grows it moves the
    // owning pointers, not the items, so the addresses stay valid.
    std::vector<std::unique_ptr<MenuItem>> store;
    RecentFileItems items{};
    for (int k = 0; k < 10; ++k) {
        store.push_back(std::make_unique<MenuItem>(f, "Prog" + std::to_string(k + 1), nullptr, ""));
        items[std::size_t(k)] = store.back().get();
    }
    auto names = [&] {
        Lines out;
        for (MenuItem* m : items)
            out.push_back(RecentFileName(*m));
        return out;
    };
    // Added from last to first, since each new name goes to the front.
    for (int k = 10; k >= 1; --k)
        AddRecentFile(items, "f" + std::to_string(k));
    EXPECT_EQ(names(), (Lines{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"}));
    // The captions are numbered, with 0 standing for the tenth place.
    EXPECT_EQ(items[9]->Caption, "0 f10");
    AddRecentFile(items, "f1");
    EXPECT_EQ(names()[0], "f1");
    // A name already in the list moves to the front, and those that stood before it shift down by
    // one; nothing is lost or doubled.
    AddRecentFile(items, "f5");
    EXPECT_EQ(names(), (Lines{"f5", "f1", "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f10"}));
    // A new name in a full list pushes out the last one, f10.
    AddRecentFile(items, "new");
    EXPECT_EQ(names(), (Lines{"new", "f5", "f1", "f2", "f3", "f4", "f6", "f7", "f8", "f9"}));
    // Menus use "&" to mark a shortcut letter; the marks and the leading number must not end up in
    // the file name.
    items[1]->Caption = "2 &f&5";
    EXPECT_EQ(RecentFileName(*items[1]), "f5");
}

} // namespace
} // namespace vanzo
