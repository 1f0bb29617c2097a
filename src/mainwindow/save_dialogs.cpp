#include "mainwindow/save_dialogs.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_writer.h"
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
    if (chosen && chosen->path.empty())
        return std::nullopt;
    return chosen;
}

// Filter positions of the save dialog (from 1) that the large editions do
// not write from the dialog.
bool RefusedInLargeEditions(int position) {
    return position == FormatKetra + 1 || position == FormatBallAndStick + 1 ||
           position == FormatGraphMLComplete + 1 || position == FormatGedcom + 1;
}

} // namespace

void SaveNetworkDialog(Session& s) {
    FileDialogRequest request = SaveRequest(s, NetworkSaveFilter());
    request.filterIndex = s.NetWriteFilter;
    if (s.CurrentNetwork == nullptr)
        return;
    const auto chosen = AskFile(s, request);
    if (!chosen)
        return;
    if (LargeEdition && RefusedInLargeEditions(chosen->filterIndex)) {
        DialogsOf(s).ShowMessage("Format not supported in Vanzo-Mox.");
        return;
    }
    WriteNetworkFile(s, *s.CurrentNetwork, chosen->path, chosen->filterIndex - 1, true,
                     NetworkFileSettingsOf(s));
    s.NetWriteFilter = static_cast<std::uint8_t>(chosen->filterIndex);
    s.Net_Dir = FolderOf(chosen->path);
}

void SaveVertexIdsAsVertexLabels(Session& s) {
    if (s.CurrentPermutation == nullptr)
        return;
    FileDialogRequest request = SaveRequest(s, "Vanzo - vertex labels only (*.net)|*.net");
    request.title = "Save VertexIDs to NET File as Vertex Labels";
    const auto chosen = AskFile(s, request);
    if (chosen && WriteVertexIdsAsNetFile(s, chosen->path))
        s.Net_Dir = FolderOf(chosen->path);
}

} // namespace vanzo
