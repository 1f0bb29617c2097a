// Operations > Network + Partition > Transform > Remove Lines > Between Two
// Clusters.
#include "mainwindow/menus/lines_by_partition_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/command_needs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/lines_by_partition.h"

namespace vanzo {

namespace {

// Must come before AsNew, which reads CurrentNetwork without checking it. The condition is
// evaluated first and its outcome handed to Precondition together with the message.
bool NetworkAndPartition(Session& s) {
    return Precondition(s, HasNetworkAndPartitionOfEqualSize(s),
                        "Network and Partition of equal size needed.");
}

bool AsNew(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
}

// Checks the objects, settles whether the result is a new network, then runs the command. The
// combo is refreshed only when the command returns true.
template <class F> void OnPartition(TForm1& f, F command) {
    Session& s = f.S();
    if (!NetworkAndPartition(s))
        return;
    const bool asNew = AsNew(s);
    if (command(s, asNew))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace

void Arcs2Click(TForm1& f, MenuItem&) {
    OnPartition(f, [](Session& s, bool asNew) {
        // The false picks arcs; Edges2Click passes true for edges. Everything else is shared
        // through OnPartition.
        return RemoveLinesBetweenTwoClustersCommand(s, false, asNew);
    });
}

void Edges2Click(TForm1& f, MenuItem&) {
    OnPartition(f, [](Session& s, bool asNew) {
        return RemoveLinesBetweenTwoClustersCommand(s, true, asNew);
    });
}

} // namespace vanzo
