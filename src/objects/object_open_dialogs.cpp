#include "objects/object_open_dialogs.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <optional>

namespace vanzo {

namespace {

std::optional<std::string> ChooseFile(Session& s, const std::string& filter) {
    FileDialogRequest request;
    request.filter = filter;
    request.initialFolder = s.Net_Dir;
    const auto chosen = DialogsOf(s).OpenFile(request);
    if (!chosen || chosen->path.empty())
        return std::nullopt;
    s.Net_Dir = FolderOf(chosen->path);
    return chosen->path;
}

void ShowNewTitle(ComboBox& selector, const std::string& title) {
    selector.Items.push_back(title);
    selector.ItemIndex = static_cast<int>(selector.Items.size()) - 1;
    selector.Text = title;
}

bool OpenPartitionKind(Session& s, ComboBox& selector, bool isPartition) {
    const std::string filter = isPartition    ? "Vanzo partitions (*.clu)|*.clu"
                               : LargeEdition ? "Vanzo Vertex ID (*.vid)|*.vid"
                                              : "Vanzo permutations (*.per)|*.per";
    const auto path = ChooseFile(s, filter);
    if (!path)
        return false;
    clu1*& head = isPartition ? s.PartitionList : s.PermutationList;
    clu1*& current = isPartition ? s.CurrentPartition : s.CurrentPermutation;
    if (!ReadPartitionFile(s, head, *path, current, isPartition))
        return false;
    ShowNewTitle(selector, current->vsebina);
    return true;
}

} // namespace

bool OpenPartitionFileDialog(Session& s, ComboBox& selector) {
    return OpenPartitionKind(s, selector, true);
}

bool OpenPermutationFileDialog(Session& s, ComboBox& selector) {
    return OpenPartitionKind(s, selector, false);
}

bool OpenClusterFile(Session& s, ComboBox& selector) {
    const auto path = ChooseFile(s, "Vanzo cluster (*.cls)|*.cls");
    if (!path || !ReadClusterFile(s, s.ClusterList, *path, s.CurrentCluster))
        return false;
    ShowNewTitle(selector, s.CurrentCluster->vsebina);
    return true;
}

bool OpenHierarchyFile(Session& s, ComboBox& selector) {
    const auto path = ChooseFile(s, "Vanzo hierarchy (*.hie)|*.hie");
    if (!path || !ReadHierarchyFile(s, s.HierarchyList, *path, s.CurrentHierarchy))
        return false;
    ShowNewTitle(selector, s.CurrentHierarchy->vsebina);
    return true;
}

bool OpenVectorFile(Session& s, ComboBox& selector) {
    const auto path = ChooseFile(s, "Vanzo vectors (*.vec)|*.vec");
    vint made = 0;
    if (!path || !ReadVectorFile(s, s.VectorList, *path, s.CurrentVector, &made))
        return false;
    if (made == 1)
        ShowNewTitle(selector, s.CurrentVector->vsebina);
    else
        FillVectorCombo(s, s.CurrentVector, selector);
    return true;
}

} // namespace vanzo
