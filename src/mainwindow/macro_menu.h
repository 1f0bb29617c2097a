// The main window's Macro menu: recording the commands of the run into a
// macro file, adding messages to it, playing macro files and run logs, and
// the Options window's pages that repeat the last command or run an edited
// one.
#pragma once

#include "platform/dialogs.h"

namespace vanzo {

class TForm1;
class TForm9;
struct MacroContext;

// The open dialog of Play: macro files, starting in Macro_Dir.
FileDialogRequest PlayDialog(TForm1& form);
// The open dialog of Repeat Session: logs and macro files, starting in the
// working folder.
FileDialogRequest RepeatSessionDialog(TForm1& form);

// Runs the open dialog and replays the chosen file with the offsets of the
// objects that exist; Macro_Dir becomes the file's folder. False when the
// dialog was cancelled, the window has no macro engine, or the replay ended
// abnormally.
bool PlayMacroFileDialog(TForm1& form, const FileDialogRequest& dialog);

// The Run Command page: the command lines of the log listed, the last one
// proposed, the page shown.
void ShowRunCommandPanel(TForm9& options, MacroContext& macro);

// Plugs the repeat and run-command pages of the Options window into the
// engine and the main window's Macro menu. Both must live as long as the
// window runs.
void ConnectMacroOptionsPages(TForm1& form, TForm9& options, MacroContext& macro);

} // namespace vanzo
