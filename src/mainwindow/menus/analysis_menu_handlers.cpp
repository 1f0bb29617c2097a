// The built commands without a definition of Remove > Selected Vertices and
// the Extract and Add Arcs items of the Operations menu.
#include "mainwindow/menus/analysis_menu_handlers.h"

#include "analysis/degrees.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/subnetworks.h"
#include "transform/vertex_renumbering.h"

namespace vanzo {

namespace {

void ShowPartition(TForm1& f) {
    ShowNewObject(f.Clustering, f.S().CurrentPartition->vsebina);
}

// The large editions show the VertexID object a command made.
void ShowVertexIds(TForm1& f, const clu1* before) {
    if (LargeEdition) {
        const clu1* now = f.S().CurrentPermutation;
        if (now != nullptr && now != before)
            ShowNewObject(f.Permutation, now->vsebina);
    }
}

bool NetworkAndPartition(Session& s) {
    return Precondition(s,
                        s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                            s.CurrentNetwork->dimen == s.CurrentPartition->dimen,
                        "Network and Partition of equal size needed.");
}

// Without a question up to Limit for Large Network vertices.
bool AsNewWhenLarge(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
}

void VertexClusterArcsCommand(TForm1& f, bool fromVertex) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
                          s.CurrentCluster->k != nullptr,
                      "Network and Cluster needed."))
        return;
    vint vertex = 1;
    if (!InputVertexNumber(s, vertex, "Select vertex"))
        return;
    AddArcsVertexCluster(s, vertex, fromVertex);
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
}

} // namespace

void selectedvertices1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const bool asNew = AsNewWhenLarge(s);
    const clu1* ids = s.CurrentPermutation;
    if (!RemoveVerticesCommand(s, item.Hint, asNew))
        return;
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    ShowPartition(f);
    ShowVertexIds(f, ids);
}

void Partition2Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!NetworkAndPartition(s))
        return;
    const bool asNew = AsNewWhenLarge(s);
    const clu1* ids = s.CurrentPermutation;
    if (!ExtractSelectedClustersCommand(s, item.Hint, asNew, true))
        return;
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    ShowPartition(f);
    ShowVertexIds(f, ids);
}

void ExtractSubNetworksintoSeparateNetworks1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!NetworkAndPartition(s))
        return;
    // The selection is the one the union item keeps.
    ExtractSelectedClustersCommand(s, f.Item("Partition2").Hint, true, false);
    FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
    if (LargeEdition)
        FillPartitionCombo(s, s.CurrentPermutation, f.Permutation, false);
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
}

void asTwo1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!NetworkAndPartition(s))
        return;
    // The column clusters are kept with the item next to it.
    if (!ExtractTwoModeCommand(s, item.Hint, f.Item("toGEDCOM1").Hint))
        return;
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
    ShowPartition(f);
}

void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem&) {
    VertexClusterArcsCommand(f, true);
}
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem&) {
    VertexClusterArcsCommand(f, false);
}

} // namespace vanzo
