/*
 * Turns a file parameter into a dialog request, and the answer into a path, a filter line and a
 * new start folder. The two session folders are the shared state: the dialog starts in one, and it
 * moves either on choosing or in the later pass over all the parameters. That pass needs the
 * chosen paths in parameter order.
 */
#include "core/frame/command_files.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <algorithm>

namespace vanzo {

namespace {

std::string& FolderOfSession(Session& s, FileFolder folder) {
    return folder == FileFolder::Export ? s.Export_Dir : s.Net_Dir;
}

} // namespace

std::optional<std::string> ChooseCommandFile(Session& s, const FileParam& p, int* filterIndex) {
    FileDialogRequest request;
    request.title = std::string(p.caption);
    request.filter = std::string(LargeEdition && !p.largeFilter.empty() ? p.largeFilter : p.filter);
    if (p.filterOf != nullptr)
        request.filter = p.filterOf();
    request.defaultExtension = std::string(p.defaultExtension);
    request.initialFolder = FolderOfSession(s, p.folder);
    // Later checks overwrite earlier ones, so a fixed line above 0 beats any filter remembered in
    // the session.
    if (p.opensAtNetReadFilter)
        request.filterIndex = s.NetReadFilter;
    if (p.opensAtNetWriteFilter)
        request.filterIndex = s.NetWriteFilter;
    if (p.opensAtEpsFilter)
        request.filterIndex = s.EpsFilter;
    if (p.opensAtLine > 0)
        request.filterIndex = p.opensAtLine;
    const bool save = p.dialog == FileDialogKind::Save;
    request.oldStyle = save && s.OldStyleDialogs;
    const std::optional<FileDialogResult> chosen =
        save ? DialogsOf(s).SaveFile(request) : DialogsOf(s).OpenFile(request);
    // Leaving here keeps the folder and the caller's filterIndex untouched.
    if (!chosen || chosen->path.empty())
        return std::nullopt;
    if (p.folderKeptWhenFailed)
        FolderOfSession(s, p.folder) = FolderOf(chosen->path);
    if (filterIndex != nullptr)
        *filterIndex = chosen->filterIndex;
    return chosen->path;
}

double ValueOfFilter(const FileParam& p, int filterIndex) {
    const auto line = static_cast<std::size_t>(std::max(filterIndex, 1));
    // Clamped at both ends: with three values, index 0 gives the first and index 5 the third.
    return p.filterValues[std::min(line, p.filterValues.size()) - 1];
}

void KeepCommandFileFolders(Session& s, std::span<const FileParam> params,
                            std::span<const std::string> chosen) {
    // Where two files share a folder, the later one decides it.
    for (std::size_t i = 0; i < params.size() && i < chosen.size(); ++i)
        if (!params[i].folderKeptWhenFailed && !chosen[i].empty())
            FolderOfSession(s, params[i].folder) = FolderOf(chosen[i]);
}

} // namespace vanzo
