#include "mainwindow/save_dialogs.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/vertex_lists.h"
#include "networkfiles/network_file_writer.h"
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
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

// Asks, writes with the writer and moves Net_Dir to the file's folder.
template <class Write> void SaveWith(Session& s, const std::string& filter, Write write) {
    const auto chosen = AskFile(s, SaveRequest(s, filter));
    if (!chosen)
        return;
    write(chosen->path);
    s.Net_Dir = FolderOf(chosen->path);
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

void SavePartitionDialog(Session& s) {
    if (s.CurrentPartition == nullptr)
        return;
    SaveWith(s, "Vanzo partition (*.clu)|*.clu", [&](const std::string& name) {
        WritePartitionFile(s, *s.CurrentPartition, name, true);
    });
}

void SavePermutationDialog(Session& s) {
    if (s.CurrentPermutation == nullptr)
        return;
    const char* filter =
        LargeEdition ? "Vanzo VertexID (*.vid)|*.vid" : "Vanzo permutation (*.per)|*.per";
    SaveWith(s, filter, [&](const std::string& name) {
        WritePartitionFile(s, *s.CurrentPermutation, name, false);
    });
}

void SaveClusterDialog(Session& s) {
    if (s.CurrentCluster == nullptr)
        return;
    SaveWith(s, "Vanzo cluster (*.cls)|*.cls",
             [&](const std::string& name) { WriteClusterFile(s, *s.CurrentCluster, name); });
}

void SaveHierarchyDialog(Session& s) {
    if (s.CurrentHierarchy == nullptr)
        return;
    SaveWith(s, "Vanzo hierarchy (*.hie)|*.hie",
             [&](const std::string& name) { WriteHierarchyFile(s, *s.CurrentHierarchy, name); });
}

void SaveVectorDialog(Session& s) {
    if (s.CurrentVector == nullptr)
        return;
    const auto chosen = AskFile(s, SaveRequest(s, "Vanzo vector (*.vec)|*.vec"));
    if (!chosen)
        return;
    vint rows = 0;
    const skupina* cluster = s.CurrentCluster;
    if (cluster != nullptr && cluster->dimen >= 1 && cluster->k != nullptr &&
        DialogsOf(s).AskYesNo("Do you want to save all Vectors determined by Cluster?")) {
        // The cluster's members are vector numbers here.
        bool first = true;
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
            if (!RingContains(cluster->k, v->oznaka_tabele))
                continue;
            if (first) {
                rows = v->dimen;
                first = false;
            } else if (v->dimen != rows) {
                ShowWarning(s, "Vectors must be of the same dimension.");
                return;
            }
        }
    }
    WriteVectorFile(s, *s.CurrentVector, chosen->path, rows);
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
