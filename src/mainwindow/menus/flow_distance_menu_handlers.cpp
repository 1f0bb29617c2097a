// Network > Create New Network > SubNetwork with Flows > Maximum Flow
// between Two Vertices.
#include "mainwindow/menus/flow_distance_menu_handlers.h"

#include "analysis/max_flow.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace vanzo {

// Does nothing, without a message, when there is no network or it has no lines.
void SelectedPair1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    MenuItem& second = f.Item("PairsinCluster1");
    vint source = item.Tag;
    // The remembered sink can come from a larger network, so it is capped: a stored 50 offers 20
    // when the network has 20 vertices.
    vint sink = std::min<vint>(second.Tag, s.CurrentNetwork->dimen);
    if (!InputInitialTerminalVertex(s, 3, source, sink))
        return;
    // Stored only after the dialog is accepted, so a cancelled dialog leaves the earlier pair as
    // the next default.
    item.Tag = static_cast<int>(source);
    second.Tag = static_cast<int>(sink);
    const bool forgetValues = AskYesNo(s, "Forget values on lines?");
    const bool identify = AskYesNo(s, "Identify vertices in source network?");
    // A changed pointer after the command is the sign that it also made a partition; otherwise the
    // partition list is left alone.
    const clu1* partitionBefore = s.CurrentPartition;
    MaximumFlowCommand(s, source, sink, forgetValues, identify);
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (s.CurrentPartition != partitionBefore)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace vanzo
