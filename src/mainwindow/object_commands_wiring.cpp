#include "mainwindow/object_commands_wiring.h"

#include "core/report/object_combos.h"
#include "mainwindow/file_menu_wiring.h"
#include "mainwindow/info_commands_wiring.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_file_by_extension.h"
#include "networkfiles/read_network_command.h"
#include "objects/cluster_commands.h"
#include "objects/hierarchy_edits.h"
#include "objects/object_open_dialogs.h"
#include "objects/partition_view.h"
#include "objects/vector_view.h"

namespace vanzo {

void ConnectObjectCommands(TForm1& f) {
    Session& s = f.S();
    MainWindowCommands& c = f.Commands;
    c[ObjectKind::Network].Read = [&s, &f] {
        NetworkSelectors selectors;
        selectors.AddNetworkTitle = [&s, &f](const std::string&) {
            RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
        };
        selectors.FillNetworkCombo = [&s, &f] {
            FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        };
        selectors.FillPartitionCombo = [&s, &f] {
            FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        };
        selectors.FillVectorCombo = [&s, &f] { FillVectorCombo(s, s.CurrentVector, f.Vector); };
        ReadNetworkCommand(s, f.Dlg(), selectors, NetworkFileSettingsOf(s));
    };
    c[ObjectKind::Partition].Read = [&s, &f] { OpenPartitionFileDialog(s, f.Clustering); };
    c[ObjectKind::Permutation].Read = [&s, &f] { OpenPermutationFileDialog(s, f.Permutation); };
    c[ObjectKind::Cluster].Read = [&s, &f] { OpenClusterFile(s, f.Cluster); };
    c[ObjectKind::Hierarchy].Read = [&s, &f] { OpenHierarchyFile(s, f.Hierarchy); };
    c[ObjectKind::Vector].Read = [&s, &f] { OpenVectorFile(s, f.Vector); };

    c[ObjectKind::Partition].AskDispose = [&s] {
        return DisposePartitionAsk(s, s.PartitionList, s.CurrentPartition, "partition ");
    };
    // The VertexID submenu's Dispose is the permutation one.
    c[ObjectKind::Permutation].AskDispose = [&s] {
        return DisposePartitionAsk(s, s.PermutationList, s.CurrentPermutation, "permutation ");
    };
    c[ObjectKind::Cluster].AskDispose = [&s] {
        return DisposeClusterAsk(s, s.ClusterList, s.CurrentCluster);
    };
    c[ObjectKind::Hierarchy].AskDispose = [&s] {
        return DisposeHierarchyAsk(s, s.HierarchyList, s.CurrentHierarchy);
    };
    c[ObjectKind::Vector].AskDispose = [&s] {
        return DisposeVectorAsk(s, s.VectorList, s.CurrentVector);
    };
    // Without the macro engine logs and macro files are refused; the engine,
    // once connected, opens files through its own context.
    c.OpenFileByExtension = [&s, &f](const std::string& name) {
        return OpenFileByExtension(s, f.Dlg(), MainWindowSelectors(f), nullptr, name);
    };
    ConnectFileMenu(f);
    ConnectInfoCommands(f);
    f.UpdateCommandItems();
}

} // namespace vanzo
