#include "core/frame/command_frame.h"
#include "core/frame/window_text_saves.h"

#include "core/frame/live_work.h"
#include "core/frame/log_line.h"
#include "core/frame/report_sink.h"
#include "core/frame/session.h"
#include "core/model/objects_mark.h"
#include "core/text/time_text.h"
#include "platform/clock.h"
#include "platform/message_pump.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <new>
#include <optional>
#include <stdexcept>

namespace vanzo {

namespace {

const std::string Working = " Working...";
const std::string TimeSpent = " Time spent:  ";
// Said by a command that ran out of memory after it had made objects.
const char* const OutOfMemoryUndoneText =
    "Not enough memory!\nThe command was undone: the objects it made are freed.";

void AddLineDirectly(Session& s, const std::string& text) {
    if (s.Report != nullptr) {
        s.Report->ReportMemo().AppendLine(text);
        s.Report->ReportForm().Changed();
    }
}

// The main window's state, given to every window of the frame's list.
void SetWindowsEnabled(Session& s, bool enabled) {
    if (s.FrameWindows.empty())
        return;
    s.FrameWindows.front()->Enabled = enabled;
    for (Form* f : s.FrameWindows) {
        f->Enabled = s.FrameWindows.front()->Enabled;
        f->Changed();
    }
}

void ShowFrameMenu(Session& s, bool open) {
    if (s.Report == nullptr)
        return;
    s.Report->ShowFrameMenu(open);
}

void StartClocks(Session& s) {
    s.LastProgressTime = RunClock(s).MonotonicMilliseconds();
    s.CommandStartTime = RunClock(s).MonotonicMilliseconds();
}

void OpenFrame(Session& s, const std::string& title, bool working) {
    if (s.ReportSuppressed == 0) {
        if (s.Report != nullptr)
            s.Report->ReportForm().Show();
        AddLineDirectly(s, "");
        ReportLine(s, FrameRule);
        AddLineDirectly(s, title);
        ReportLine(s, FrameRule);
        if (s.Report != nullptr) {
            s.Report->ReportForm().Caption = "Report";
            s.Report->ReportForm().Changed();
        }
        if (working)
            AddLineDirectly(s, Working);
        AppendLogLine(s, "% " + title);
        SetWindowsEnabled(s, false);
        ShowFrameMenu(s, true);
        s.FrameOpen = true;
    }
    StartClocks(s);
}

TextWriteOptions WindowTextOptions(const Session& s) {
    return {s.Options.withBom ? TextEncoding::Utf8Bom : TextEncoding::Utf8, LineEnd::CrLf};
}

// The report and the scratch file "x.tmp" are the program's own names
// (LinkPolicy::Replace); a file the user named is saved through a link.
bool SaveLines(const Session& s, const std::vector<std::string>& lines, const std::string& path,
               LinkPolicy links) {
    TextFileWriter out;
    if (!out.Open(path, WindowTextOptions(s), links))
        return false;
    for (const std::string& line : lines) {
        if (!out.WriteLine(line))
            return false;
    }
    return out.Close();
}

} // namespace

const Clock& RunClock(const Session& s) {
    static const SystemClock system;
    return s.clock != nullptr ? *s.clock : system;
}

Dialogs& DialogsOf(Session& s) {
    if (s.dialogs != nullptr)
        return *s.dialogs;
    static ScriptedDialogs none;
    none.ClearRecords();
    return none;
}

void BeginCommand(Session& s, const std::string& title) {
    OpenFrame(s, title, true);
}

void BeginCommandWithoutWorking(Session& s, const std::string& title) {
    OpenFrame(s, title, false);
}

void ReportLine(Session& s, const std::string& text) {
    if (s.ReportSuppressed != 0)
        return;
    AddLineDirectly(s, text);
    LetMessagesThrough(s);
}

void LetMessagesThrough(Session& s) {
    // Pending messages are handled inside the running command; the depth
    // tells the handlers that a command is still on its way.
    ++s.MessagePassDepth;
    PumpMessages();
    --s.MessagePassDepth;
}

void EndCommand(Session& s) {
    if (s.ReportSuppressed != 0)
        return;
    if (s.Options.AutoReport && s.Report != nullptr) {
        if (!SaveWindowText(s, s.Report->ReportForm(), s.Report->ReportMemo().Lines, ""))
            ShowWriteFailure(s, s.ReportFileName);
    }
    // Closed from inside a message pass of a running command ("#" typed in
    // the Report): the other windows stay disabled, so that no second
    // command can start inside the running one; its own end enables them.
    if (s.MessagePassDepth == 0)
        SetWindowsEnabled(s, true);
    ShowFrameMenu(s, false);
    s.FrameOpen = false;
}

std::string ElapsedSinceCommandStart(const Session& s) {
    std::string text = ElapsedTimeText(RunClock(s).MonotonicMilliseconds() - s.CommandStartTime);
    if (text.size() > 50)
        text.resize(50);
    return text;
}

void EndCommandWithTime(Session& s) {
    if (s.ReportSuppressed != 0)
        return;
    const std::string line = TimeSpent + ElapsedSinceCommandStart(s);
    if (s.Report != nullptr) {
        std::vector<std::string>& lines = s.Report->ReportMemo().Lines;
        if (!lines.empty() && lines.back() == Working)
            lines.back() = line;
        else
            lines.push_back(line);
        s.Report->ReportForm().Changed();
    }
    EndCommand(s);
}

void InstallFrameHooks(Session& s) {
    s.Hooks.BeginCommand = [&s](const std::string& title) { BeginCommand(s, title); };
    s.Hooks.ReportLine = [&s](const std::string& text) { ReportLine(s, text); };
    s.Hooks.AppendLogLine = [&s](const std::string& line) { AppendLogLine(s, line); };
    s.Hooks.EndCommandWithTime = [&s] { EndCommandWithTime(s); };
    s.Hooks.ShowWarning = [&s](const std::string& text) { ShowWarning(s, text); };
    s.Hooks.ElapsedTimeText = [&s] { return ElapsedSinceCommandStart(s); };
}

void ShowWarning(Session& s, const std::string& text) {
    DialogsOf(s).ShowWarning(text);
}

bool RunCatchingOutOfMemory(Session& s, const std::function<void()>& command) {
    std::optional<ObjectsMark> mark;
    const StopCatcher catcher(s);
    try {
        mark.emplace(s);
        command();
        // "#" closed the frame inside the command's message pass, where the
        // windows stay disabled until the command's own end; a command that
        // then ends without closing its frame again has them enabled here.
        if (s.StopRequested && !s.FrameOpen && s.MessagePassDepth == 0)
            SetWindowsEnabled(s, true);
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    } catch (const CommandStopped&) {
        // Stopped as asked: what the command made so far is dropped; the
        // frame is closed (once more, if "#" closed it) to enable the windows.
        if (mark)
            mark->RollBack(s);
        ReportLine(s, " Interrupted.");
        EndCommand(s);
        return true;
    }
    // Freeing first gives the memory back that the way out needs.
    const std::int64_t freed = mark ? mark->RollBack(s) : 0;
    try {
        if (s.FrameOpen)
            EndCommand(s);
        ShowWarning(s, freed > 0 ? OutOfMemoryUndoneText : "Not enough memory!");
    } catch (const std::bad_alloc&) {
        // Not even the message fits: the program still goes on.
        s.FrameOpen = false;
    } catch (const std::length_error&) {
        s.FrameOpen = false;
    }
    return false;
}

void ShowWarningAndFail(Session& s, const std::string& text, bool& ok) {
    ShowWarning(s, text);
    ok = false;
    EndCommand(s);
}

void ShowWarningCloseAndFail(Session& s, const std::string& text, bool& ok, TextFileReader& file) {
    ShowWarning(s, text);
    ok = false;
    file.Close();
    EndCommand(s);
}

void ShowWarningCloseAndFail(Session& s, const std::string& text, bool& ok, TextFileWriter& file) {
    ShowWarning(s, text);
    ok = false;
    file.Abandon();
    EndCommand(s);
}

void ShowWriteFailure(Session& s, const std::string& path) {
    ++s.FailedSaves;
    const std::string text = "It is not possible to write to file " + path;
    if (s.Hooks.ShowWarning)
        s.Hooks.Warn(text);
    else
        ShowWarning(s, text);
}

bool AskYesNo(Session& s, const std::string& text) {
    return DialogsOf(s).AskYesNo(text);
}

void CopyTempFileToReport(Session& s, const std::string& caption) {
    ReportLine(s, "");
    ReportLine(s, std::string(78, '-'));
    ReportLine(s, caption);
    ReportLine(s, std::string(78, '-'));
    TextFileReader in;
    if (in.Open(JoinPath(s.WorkingFolder, "x.tmp"), TextEncoding::Utf8)) {
        std::string line;
        while (in.ReadLine(line))
            ReportLine(s, line);
    }
    ReportLine(s, "");
}

bool SaveWindowText(Session& s, const Form& window, const std::vector<std::string>& lines,
                    const std::string& fileName) {
    if (!fileName.empty()) {
        if (SaveLines(s, lines, fileName, LinkPolicy::Follow))
            return true;
        ShowWriteFailure(s, fileName);
        return false;
    }
    bool ok = true;
    if (window.Name() != "Form4") {
        ok = SaveLines(s, lines, JoinPath(s.WorkingFolder, "x.tmp"), LinkPolicy::Replace);
        CopyTempFileToReport(s, window.Caption);
        if (s.Report != nullptr)
            s.Report->ReportForm().Show();
    }
    if (s.Report != nullptr && !s.ReportFileName.empty())
        ok =
            SaveLines(s, s.Report->ReportMemo().Lines, s.ReportFileName, LinkPolicy::Replace) && ok;
    return ok;
}

bool SaveNetworkEditorText(Session& s, const Form& window, const ListBox& lines,
                           const std::string& fileName) {
    return SaveWindowText(s, window, lines.Items, fileName);
}

namespace {
void AddTreeLines(const std::vector<TreeNode>& nodes, int depth, std::vector<std::string>& out) {
    // An explicit stack: the depth of a tree is the input's to decide.
    struct Frame {
        const std::vector<TreeNode>* nodes;
        std::size_t next;
        int depth;
    };
    std::vector<Frame> stack{{&nodes, 0, depth}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.nodes->size()) {
            stack.pop_back();
            continue;
        }
        const TreeNode& node = (*top.nodes)[top.next++];
        out.push_back(std::string(static_cast<std::size_t>(top.depth), '\t') + node.Text);
        if (!node.Children.empty())
            stack.push_back({&node.Children, 0, top.depth + 1});
    }
}
} // namespace

std::vector<std::string> TreeViewText(const TreeView& tree) {
    std::vector<std::string> out;
    AddTreeLines(tree.Items, 0, out);
    return out;
}

bool SaveHierarchyTreeText(Session& s, const Form& window, const TreeView& tree,
                           const std::string& fileName) {
    return SaveWindowText(s, window, TreeViewText(tree), fileName);
}

} // namespace vanzo
