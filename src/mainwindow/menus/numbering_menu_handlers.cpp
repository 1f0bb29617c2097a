// Network > Create New Network > with Bi-Connected Components stored as
// Relation Numbers.
#include "mainwindow/menus/numbering_menu_handlers.h"

#include "analysis/bicomponents.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

// Stores the biconnected components of the current network as relation numbers of a multiple
// relations network. The questions come first, then the command runs, and last the selectors are
// filled from the session's current objects. A hierarchy is made without asking up to the large
// network limit and on request above it.
void Bicomponents2Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    vint minSize = item.Tag;
    if (!InputInteger(s, "Biconnected Components", "Minimum Size", minSize))
        return;
    // Written after the dialog is accepted, so a cancelled run keeps the old size as the next
    // proposal.
    item.Tag = static_cast<int>(minSize);
    const bool asNew = AskYesNo(s, "Create a new Network as a result?");
    const bool hierarchy = s.CurrentNetwork->dimen <= s.Options.LargeNetworkLimit ||
                           AskYesNo(s, "Create also Hierarchy as a result?");
    BiconnectedComponentsCommand(s, hierarchy, true, true, minSize, asNew);
    ReportLine(s, " Partition of lines according to biconnected components stored as a Multiple "
                  "Relation Network.");
    // CurrentHierarchy is read just when a hierarchy was requested from the command.
    if (hierarchy)
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
}

} // namespace vanzo
