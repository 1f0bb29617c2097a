// The built command without a definition of the Operations menu's Extract >
// 2-Mode Network item.
#include "mainwindow/menus/analysis_menu_handlers.h"

#include "analysis/degrees.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/subnetworks.h"
#include "transform/vertex_renumbering.h"

namespace vanzo {

namespace {

// The null tests stand before the size comparison because it dereferences both pointers; && stops
// at the first that fails.
bool NetworkAndPartition(Session& s) {
    return Precondition(s,
                        s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                            s.CurrentNetwork->dimen == s.CurrentPartition->dimen,
                        "Network and Partition of equal size needed.");
}

} // namespace

void asTwo1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!NetworkAndPartition(s))
        return;
    // Works with the rows and columns values held in Remembered; a false result leaves the
    // selectors as they were.
    if (!ExtractTwoModeCommand(s, f.Remembered.TwoModeRows, f.Remembered.TwoModeColumns))
        return;
    // Both selectors are updated from the session after the command has run, so they show the
    // network and partition that are current then.
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace vanzo
