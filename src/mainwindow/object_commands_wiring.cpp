/*
 * Gives the main window its Read and Dispose callbacks for the object kinds and its opening of
 * files by extension, then has the File menu and the info commands connected. Networks get only
 * Read here, because ConnectNetworkCommands sets their Dispose together with the editing that
 * needs the network window.
 */
#include "mainwindow/object_commands_wiring.h"

#include "core/report/object_combos.h"
#include "mainwindow/file_menu_wiring.h"
#include "mainwindow/info_commands_wiring.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/object_file_menu_commands.h"
#include "mainwindow/open_file_by_extension.h"

namespace vanzo {

void ConnectObjectCommands(TForm1& f) {
    Session& s = f.S();
    MainWindowCommands& c = f.Commands;
    c[ObjectKind::Network].Read = [&f] { RunMenuCommand(f, ReadNetworkItem); };
    c[ObjectKind::Partition].Read = [&f] { RunMenuCommand(f, ReadPartitionItem); };
    c[ObjectKind::Permutation].Read = [&f] { RunMenuCommand(f, ReadPermutationItem); };
    c[ObjectKind::Cluster].Read = [&f] { RunMenuCommand(f, ReadClusterItem); };
    c[ObjectKind::Hierarchy].Read = [&f] { RunMenuCommand(f, ReadHierarchyItem); };
    c[ObjectKind::Vector].Read = [&f] { RunMenuCommand(f, ReadVectorItem); };

    c[ObjectKind::Partition].AskDispose = [&s, &f] {
        // The session is captured by reference, so the partition disposed of is the one current
        // when the callback runs, not the one current at connection. The other kinds work the same
        // way.
        return RunDisposalItem(f, s.CurrentPartition, DisposePartitionItem);
    };
    // The VertexID submenu's Dispose is the permutation one.
    c[ObjectKind::Permutation].AskDispose = [&s, &f] {
        return RunDisposalItem(f, s.CurrentPermutation, DisposePermutationItem);
    };
    c[ObjectKind::Cluster].AskDispose = [&s, &f] {
        return RunDisposalItem(f, s.CurrentCluster, DisposeClusterItem);
    };
    c[ObjectKind::Hierarchy].AskDispose = [&s, &f] {
        return RunDisposalItem(f, s.CurrentHierarchy, DisposeHierarchyItem);
    };
    c[ObjectKind::Vector].AskDispose = [&s, &f] {
        return RunDisposalItem(f, s.CurrentVector, DisposeVectorItem);
    };
    // Without the macro engine logs and macro files are refused; the engine,
    // once connected, opens files through its own context.
    c.OpenFileByExtension = [&s, &f](const std::string& name) {
        // The selectors are gathered anew at each call; the null argument stands for the absent
        // macro engine.
        return OpenFileByExtension(s, f.Dlg(), MainWindowSelectors(f), nullptr, name);
    };
    ConnectFileMenu(f);
    ConnectInfoCommands(f);
    // Must follow the assignments and both connecting calls, so that the items are updated from
    // the complete set of commands.
    f.UpdateCommandItems();
}

} // namespace vanzo
