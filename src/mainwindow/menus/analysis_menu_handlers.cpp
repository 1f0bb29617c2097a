// The built commands without a definition of Network > Create Partition >
// Valued Core; Network > Acyclic Network > Topological Ordering; Remove >
// Selected Vertices; and the Extract and Add Arcs items of the Operations
// menu.
#include "mainwindow/menus/analysis_menu_handlers.h"

#include "analysis/acyclic.h"
#include "analysis/cores.h"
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

// The minimum size is asked, proposing the item's Tag, and kept there.
bool UseMax(TForm1& f) {
    return f.Item("UseMaxinsteadofSum1").Checked;
}

void ValuedCoreStepCommand(TForm1& f, int mode) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    ValuedCoreOptions o;
    if (!InputThresholdAndStep(s, o.first, o.step))
        return;
    s.DirectionMode = static_cast<std::uint8_t>(mode);
    o.mode = mode;
    o.useMax = UseMax(f);
    ValuedCorePartition(s, o);
    ShowPartition(f);
}

void ValuedCoreVectorCommand(TForm1& f, int mode) {
    Session& s = f.S();
    if (!Precondition(s, s.CurrentNetwork != nullptr && s.CurrentVector != nullptr,
                      "Network and Vector containing threshold values needed."))
        return;
    const vec& v = *s.CurrentVector;
    bool increasing = v.dimen >= 1;
    for (vint i = 2; i <= v.dimen && increasing; ++i)
        increasing = v.p[static_cast<std::size_t>(i)] > v.p[static_cast<std::size_t>(i) - 1];
    if (!Precondition(s, increasing, "Thresholds in vector must be increasing numbers."))
        return;
    s.DirectionMode = static_cast<std::uint8_t>(mode);
    ValuedCoreOptions o;
    o.mode = mode;
    o.useMax = UseMax(f);
    o.byVector = true;
    o.first = o.step = -1;
    o.thresholds = &v;
    ValuedCorePartition(s, o);
    ShowPartition(f);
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

void Input9Click(TForm1& f, MenuItem&) {
    ValuedCoreStepCommand(f, InputMode);
}
void Output10Click(TForm1& f, MenuItem&) {
    ValuedCoreStepCommand(f, OutputMode);
}
void All12Click(TForm1& f, MenuItem&) {
    ValuedCoreStepCommand(f, AllMode);
}
void Input10Click(TForm1& f, MenuItem&) {
    ValuedCoreVectorCommand(f, InputMode);
}
void Output11Click(TForm1& f, MenuItem&) {
    ValuedCoreVectorCommand(f, OutputMode);
}
void All13Click(TForm1& f, MenuItem&) {
    ValuedCoreVectorCommand(f, AllMode);
}

void opologicalSort1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    if (MakeTopologicalOrdering(s))
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
    else
        ShowWarning(s, "Network is not acyclic.");
}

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
