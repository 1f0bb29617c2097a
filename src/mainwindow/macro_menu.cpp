/*
 * Turns the clicks of the Macro menu into calls on the recorder, the replay engine and the Options
 * window. Play and Repeat Session both end a running recording first, then share one path from the
 * file dialog to PlayMacroFile, differing in the dialog and in MacroMode. The repeat pages work on
 * macro.repeat: fixes and command text are copied from the controls before a run.
 * ConnectMacroOptionsPages must have been called before those pages can open from the menu.
 */
#include "mainwindow/macro_menu.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/log_file.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "macro/repeat_command.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_window.h"
#include "platform/fileattr.h"

#include <cstddef>

namespace vanzo {

namespace {

// The folder of a chosen file as the dialogs remember it: empty for a name
// without one.
std::string ChosenFolder(const std::string& path) {
    return path.find('/') == std::string::npos ? std::string() : FolderOf(path);
}

} // namespace

FileDialogRequest PlayDialog(TForm1& form) {
    FileDialogRequest request;
    request.initialFolder = form.S().Macro_Dir;
    request.defaultExtension = "mcr";
    request.filter = "Vanzo macro file (*.mcr)|*.mcr";
    return request;
}

FileDialogRequest RepeatSessionDialog(TForm1& form) {
    FileDialogRequest request;
    request.initialFolder = form.S().WorkingFolder;
    request.defaultExtension = "log";
    request.filter = "Vanzo log files (*.log; *.mcr)|*.log;*.mcr";
    return request;
}

bool PlayMacroFileDialog(TForm1& f, const FileDialogRequest& dialog) {
    if (f.Macro == nullptr)
        return false;
    std::optional<FileDialogResult> chosen = f.Dlg().OpenFile(dialog);
    if (!chosen || chosen->path.empty())
        return false;
    Session& s = f.S();
    // Set before the replay, so the folder is remembered even when the replay ends abnormally.
    // Repeat Session changes it too, although its own dialog starts in WorkingFolder.
    s.Macro_Dir = ChosenFolder(chosen->path);
    // Offsets from the counters, the Draw window's OFF state cleared and the
    // selectors refilled afterwards; the handler has set MacroMode.
    const bool ok = PlayMacroFile(*f.Macro, chosen->path, s.MacroMode);
    // Refreshed whatever the result, since a replay that stopped midway may already have changed
    // objects.
    f.Changed();
    return ok;
}

void TForm1::Record1Click() {
    Session& s = S();
    // The item's check mark is the record of whether recording runs; StopRecordingForReplay reads
    // the same mark, so it must change together with StartRecording and StopRecording.
    if (Item("Record1").Checked) {
        if (!ConfirmStopRecording(s))
            return;
        Item("Record1").Checked = false;
        Item("Record1").Caption = "Record";
        StopRecording(s);
        Changed();
        return;
    }
    FileDialogRequest request;
    request.filter = "Vanzo macro files (*.mcr)|*.mcr";
    request.initialFolder = s.Macro_Dir;
    std::optional<FileDialogResult> chosen = Dlg().SaveFile(request);
    if (!chosen || chosen->path.empty())
        return;
    const std::string file = MacroFileName(chosen->path);
    // The item is marked only after the file could be opened. Marking it earlier would make the
    // next click try to stop a recording that never began.
    if (!StartRecording(s, file)) {
        // The run log stays the log; recording does not begin.
        Dlg().ShowWarning("It is not possible to write to file " + file);
        return;
    }
    Item("Record1").Checked = true;
    Item("Record1").Caption = RecordingCaption(chosen->path);
    s.Macro_Dir = ChosenFolder(file);
    Changed();
}

void TForm1::Addmessage1Click() {
    AddMacroMessage(S());
}

// Unlike Record1Click this asks for no confirmation. The callers run it before their dialog opens,
// so recording stays stopped even if that dialog is cancelled.
void TForm1::StopRecordingForReplay() {
    if (!Item("Record1").Checked)
        return;
    Item("Record1").Checked = false;
    Item("Record1").Caption = "Record";
    StopRecording(S());
    Changed();
}

void TForm1::Run1Click() {
    StopRecordingForReplay();
    Session& s = S();
    // Must be on before the call, because PlayMacroFileDialog hands it to the engine, and is
    // dropped again after a cancel or failure as well.
    s.MacroMode = true;
    PlayMacroFileDialog(*this, PlayDialog(*this));
    s.MacroMode = false;
}

void TForm1::Repeat1Click() {
    StopRecordingForReplay();
    S().MacroMode = false;
    PlayMacroFileDialog(*this, RepeatSessionDialog(*this));
}

void TForm1::RepeatLastCommandComplete1Click() {
    if (Options == nullptr)
        return;
    Options->ShowPage(Options->Panel40, "  Repeat Last Command");
}

void TForm1::EditRepeatLastCommand1Click() {
    if (Options != nullptr && Macro != nullptr)
        ShowRunCommandPanel(*Options, *Macro);
}

void TForm1::SaveScalarsobtainedbylastcommand1Click() {
    if (Macro != nullptr)
        RepeatLastCommand(*Macro, true, false);
}

void ShowRunCommandPanel(TForm9& o, MacroContext& macro) {
    FillLastCommands(macro);
    o.LastCommands.Items = macro.repeat.LastCommands;
    // Three commands select index 2, the last one; an empty list gives -1. The edit text comes
    // from CommandText, not from the selected line.
    o.LastCommands.ItemIndex = static_cast<int>(o.LastCommands.Items.size()) - 1;
    o.LastCommands.Text = macro.repeat.CommandText;
    o.ShowPage(o.Panel41, "  Run Command");
}

void ConnectMacroOptionsPages(TForm1& f, TForm9& o, MacroContext& macro) {
    f.Options = &o;
    // The Fix items live in the Options window; the engine takes them for
    // each run. The repetition count is the engine's own remembered value.
    auto takeFix = [&o, &macro] {
        for (std::size_t r = 0; r < macro.repeat.Fix.size(); ++r)
            macro.repeat.Fix[r] = o.CheckListBox1.IsChecked(static_cast<int>(r));
    };
    // takeFix is captured by copy because it is a local of this function; the references inside it
    // still need both the window and the engine to stay alive.
    o.RepeatLastCommand = [&f, &macro, takeFix] {
        takeFix();
        RepeatLastCommand(macro, false, false);
        f.Changed();
    };
    o.RefreshCommands = [&o, &macro] { ShowRunCommandPanel(o, macro); };
    // The edited text and list go to the engine before the run, and the engine's list comes back
    // afterwards so that the box shows what the run made of it.
    o.RunCommand = [&f, &o, &macro, takeFix] {
        takeFix();
        macro.repeat.CommandText = o.LastCommands.Text;
        macro.repeat.LastCommands = o.LastCommands.Items;
        RunCommandFromBox(macro);
        o.LastCommands.Items = macro.repeat.LastCommands;
        o.Changed();
        f.Changed();
    };
    f.UpdateCommandItems();
}

} // namespace vanzo
