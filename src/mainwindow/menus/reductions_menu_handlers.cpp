// Network > Create New Network > Transform > Reduction > Degree and
// Hierarchy > Make Network.
#include "mainwindow/menus/reductions_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/hierarchy_reduction.h"
#include "transform/reductions.h"

namespace vanzo {

namespace {

// Compares pointers, so a permutation that merely stayed current is not added to the list again.
void ShowVertexIds(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    if (LargeEdition && s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

// The minimum is the chosen item's Tag.
void ReduceByDegreeCommand(TForm1& f, MenuItem& item, int direction) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const bool inCluster = f.Item("VerticesinClusteronly1").Checked;
    // The cluster is required only while the option is checked; unchecked, a missing cluster does
    // not matter.
    if (!Precondition(s, !inCluster || s.CurrentCluster != nullptr, "Network and Cluster needed."))
        return;
    // The item's last accepted answer is proposed again. Since each of the three items has its own
    // Tag, their minimums do not mix.
    vint minimum = item.Tag;
    if (!InputInteger(s, "Minimum degree of vertices", "Input min. degree", minimum))
        return;
    // Stored before the remaining questions, so the answer is kept whatever they bring; a refused
    // dialog leaves the old Tag.
    item.Tag = static_cast<int>(minimum);
    const bool recursive = AskYesNo(s, "Repeat recursively - as long as possible?");
    // One decision serves both the reduction and the combo refresh below; the two must get the
    // same value.
    const bool asNew =
        NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
    // Taken before the reduction, which may make another permutation current.
    const clu1* idsBefore = s.CurrentPermutation;
    DegreeReduction(s, direction, minimum, recursive, asNew, inCluster);
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    ShowVertexIds(f, idsBefore);
}

} // namespace

// The directions 0, 1 and 2 agree with the order of the Input, Output and All commands in the
// reduction items.
void Input3Click(TForm1& f, MenuItem& item) {
    ReduceByDegreeCommand(f, item, 0);
}
void Output4Click(TForm1& f, MenuItem& item) {
    ReduceByDegreeCommand(f, item, 1);
}
void All5Click(TForm1& f, MenuItem& item) {
    ReduceByDegreeCommand(f, item, 2);
}

void MakeNetwork1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    // Ends without a message when the edition lacks full vertex data or no hierarchy is current.
    if (!FullVertexData || s.CurrentHierarchy == nullptr)
        return;
    const bool units = AskYesNo(s, "Export also units not only clusters?");
    const net1* labels = nullptr;
    // Asked only when units are exported and a network is there to give labels; otherwise labels
    // stays null.
    if (units && s.CurrentNetwork != nullptr && AskYesNo(s, "Use labels of vertices from network?"))
        labels = s.CurrentNetwork;
    // The flag is derived from the pointer, so the two cannot disagree. The pointer was taken
    // beforehand because the result becomes the current network.
    NetworkFromHierarchy(s, units, labels != nullptr, labels);
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

} // namespace vanzo
