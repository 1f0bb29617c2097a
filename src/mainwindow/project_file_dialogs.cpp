/*
 * Puts a file dialog around the project file reader and writer. Both commands share one chooser,
 * stop without any change when it gives no name, and otherwise pass on the result of the reader or
 * writer.
 */
#include "mainwindow/project_file_dialogs.h"

#include "core/command_frame.h"
#include "core/session.h"
#include "mainwindow/project_file.h"
#include "objects/object_file_common.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <optional>
#include <string>

namespace vanzo {

namespace {

std::optional<std::string> ChooseProjectFile(Session& s, bool forSaving) {
    FileDialogRequest request;
    request.filter = "Vanzo Project Files (*.vnz)|*.vnz";
    request.initialFolder = s.Net_Dir;
    request.oldStyle = s.OldStyleDialogs;
    Dialogs& d = DialogsOf(s);
    const auto chosen = forSaving ? d.SaveFile(request) : d.OpenFile(request);
    // A cancelled dialog and an empty path are treated alike.
    if (!chosen || chosen->path.empty())
        return std::nullopt;
    return WithObjectExtension(chosen->path, ".vnz");
}

} // namespace

bool ReadProjectFileDialog(Session& s, const std::function<void()>& refreshObjectLists) {
    const auto name = ChooseProjectFile(s, false);
    if (!name)
        return false;
    const bool ok = ReadProjectFile(s, *name);
    // Done even after a failed read. The callback may be empty, and calling an empty std::function
    // would throw.
    if (refreshObjectLists)
        refreshObjectLists();
    s.Net_Dir = FolderOf(*name);
    return ok;
}

bool WriteProjectFileDialog(Session& s) {
    const auto name = ChooseProjectFile(s, true);
    if (!name)
        return false;
    const bool ok = WriteProjectFile(s, *name);
    // The folder is remembered whether or not the write succeeded.
    s.Net_Dir = FolderOf(*name);
    return ok;
}

} // namespace vanzo
