// The built commands of Network > Acyclic Network > Transform > Preprint
// Transformation, Network > Create New Network > Transform > Reduction >
// Structural (Flow Graph) and Operations > Network + Partition > Petri.
#include "mainwindow/menus/petri_preprint_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/flow_graph_reduction.h"
#include "transform/petri_net.h"
#include "transform/preprint.h"

#include <cstdint>

namespace vanzo {

void PreprintTransformation1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    if (PreprintTransformation(s) <= 0) {
        ShowWarning(s, "Network is already acyclic.");
        return;
    }
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (LargeEdition)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

void Structuralflowgraph1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    if (!ReduceFlowGraph(s)) {
        ShowWarning(s, "Network does not represent data flow.");
        return;
    }
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

namespace {

bool HasNetAndMarking(Session& s) {
    if (s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr)
        return true;
    ShowWarning(s, "Network and appropriate partition (marking of places) needed.");
    return false;
}

} // namespace

void RandomExecution1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (HasNetAndMarking(s) && RunPetriNetRandom(s, f.Rng))
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

void Complete1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetAndMarking(s))
        return;
    std::int64_t depth = 0;
    if (!InputInteger(s, "Maximum depth", "Input maximum depth (0-no limit)", depth))
        return;
    if (RunPetriNetComplete(s, depth < 0 ? 0 : depth))
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
}

} // namespace vanzo
