// Operations > Network + Partition > Identify, Transform > Remove Lines and
// Transform > Direction.
#include "mainwindow/menus/lines_by_partition_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/lines_by_partition.h"

namespace vanzo {

namespace {

bool NetworkAndPartition(Session& s, const std::string& warning) {
    return Precondition(s,
                        s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                            s.CurrentPartition->dimen == s.CurrentNetwork->dimen,
                        warning);
}

const char* const EqualSize = "Network and Partition of equal size needed.";

bool AsNew(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
}

template <class F> void OnPartition(TForm1& f, F command) {
    Session& s = f.S();
    if (!NetworkAndPartition(s, EqualSize))
        return;
    const bool asNew = AsNew(s);
    if (command(s, asNew))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

void Direction(TForm1& f, bool increasing) {
    Session& s = f.S();
    if (!NetworkAndPartition(s, EqualSize))
        return;
    const bool deleteInside = AskYesNo(s, "Delete lines within clusters?");
    const bool asNew = AsNew(s);
    DirectByPartition(s, increasing, deleteInside, asNew);
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace

void Identify1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!NetworkAndPartition(s, "Dimensions of Network and Partition do not match."))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    if (!IdentifyVertices(s)) {
        ShowWarning(s, "Error - Number 0 in Partition.");
        return;
    }
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (s.CurrentPermutation != idsBefore)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

void RemoveLinesInsideClusters1Click(TForm1& f, MenuItem&) {
    OnPartition(f, &RemoveLinesInsideClustersCommand);
}

void LinesBetweenClusters1Click(TForm1& f, MenuItem&) {
    OnPartition(f, [](Session& s, bool asNew) {
        RemoveLinesBetweenClusters(s, asNew);
        return true;
    });
}

void Arcs2Click(TForm1& f, MenuItem&) {
    OnPartition(f, [](Session& s, bool asNew) {
        return RemoveLinesBetweenTwoClustersCommand(s, false, asNew);
    });
}

void Edges2Click(TForm1& f, MenuItem&) {
    OnPartition(f, [](Session& s, bool asNew) {
        return RemoveLinesBetweenTwoClustersCommand(s, true, asNew);
    });
}

void EarlierLater1Click(TForm1& f, MenuItem&) {
    Direction(f, true);
}

void HigherLower1Click(TForm1& f, MenuItem&) {
    Direction(f, false);
}

} // namespace vanzo
