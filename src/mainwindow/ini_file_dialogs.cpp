/*
 * Both dialogs share one file chooser, and Export_Dir moves to the file's folder only after the
 * settings were written or loaded, so a cancel or failure keeps the old starting folder.
 */
#include "mainwindow/ini_file_dialogs.h"

#include "core/frame/command_frame.h"
#include "core/frame/macro_directives.h"
#include "core/frame/session.h"
#include "mainwindow/settings_file.h"
#include "objects/object_file_common.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"

#include <optional>
#include <string>

namespace vanzo {

namespace {

std::optional<std::string> ChooseIniFile(Session& s, bool forSaving) {
    FileDialogRequest request;
    request.filter = "Vanzo ini files (*.ini)|*.ini";
    request.initialFolder = s.Export_Dir;
    request.oldStyle = s.OldStyleDialogs;
    Dialogs& d = DialogsOf(s);
    const auto chosen = forSaving ? d.SaveFile(request) : d.OpenFile(request);
    if (!chosen || chosen->path.empty())
        return std::nullopt;
    // Applied to both dialogs, so a name typed without an extension is also looked up as .ini when
    // loading.
    return WithObjectExtension(chosen->path, ".ini");
}

} // namespace

void SaveIniFileDialog(SettingsWindows& w) {
    Session& s = w.s;
    const auto name = ChooseIniFile(s, true);
    if (!name || !SaveIniFile(w, *name, true))
        return;
    // Logged only after the write succeeded, so the log names no file that failed.
    s.Hooks.Log(FileDirectiveLine(SaveIniDirective, *name));
    s.Export_Dir = FolderOf(*name);
}

void LoadIniFileDialog(SettingsWindows& w) {
    Session& s = w.s;
    const auto name = ChooseIniFile(s, false);
    if (!name)
        return;
    {
        // The block ends the probe's life before LoadIniFile opens the same file.
        TextFileReader probe;
        if (!probe.Open(*name, TextEncoding::Ansi))
            return;
    }
    if (LoadIniFile(w, *name))
        s.Export_Dir = FolderOf(*name);
}

} // namespace vanzo
