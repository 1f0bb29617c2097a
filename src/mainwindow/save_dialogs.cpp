/*
 * Asks for a file name and has the vertex IDs written there as a network file. The request starts
 * in the session's Net_Dir, and a successful save moves Net_Dir to the chosen folder for the next
 * dialog.
 */
#include "mainwindow/save_dialogs.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "partitionops/vertex_ids_net_file.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <optional>
#include <string>

namespace vanzo {

namespace {

FileDialogRequest SaveRequest(const Session& s, const std::string& filter) {
    FileDialogRequest request;
    request.filter = filter;
    request.initialFolder = s.Net_Dir;
    request.oldStyle = s.OldStyleDialogs;
    return request;
}

std::optional<FileDialogResult> AskFile(Session& s, const FileDialogRequest& request) {
    std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(request);
    // An empty path becomes nullopt, so the caller has one test for no file.
    if (chosen && chosen->path.empty())
        return std::nullopt;
    return chosen;
}

} // namespace

void SaveVertexIdsAsVertexLabels(Session& s) {
    // Without a current permutation no dialog opens.
    if (s.CurrentPermutation == nullptr)
        return;
    FileDialogRequest request = SaveRequest(s, "Vanzo - vertex labels only (*.net)|*.net");
    request.title = "Save VertexIDs to NET File as Vertex Labels";
    const auto chosen = AskFile(s, request);
    // A cancelled or failed save leaves Net_Dir as it was.
    if (chosen && WriteVertexIdsAsNetFile(s, chosen->path))
        s.Net_Dir = FolderOf(chosen->path);
}

} // namespace vanzo
