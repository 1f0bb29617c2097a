// Network > Create New Network > Transform > Remove > all Arcs from each
// Vertex except > k with Lowest and k with Highest Line Values.
#include "mainwindow/menus/line_order_menu_handlers.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/command_needs.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/line_order.h"

namespace vanzo {

namespace {

// A new network by size; refused with edges in the network.
template <class Command> void DirectedCommand(TForm1& f, Command command) {
    Session& s = f.S();
    const bool asNew =
        NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
    if (command(s, asNew))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    else
        ShowWarning(s, "Network must be directed.");
}

void KeepExtremeCommand(TForm1& f, int order) {
    Session& s = f.S();
    if (!HasNonEmptyNetwork(s))
        return;
    const char* which = order == 1 ? "lowest" : "highest";
    vint k = 0;
    if (!InputIntegerInRange(s, std::string("Sort and keep k ") + which + " lines",
                             std::string("How many ") + which +
                                 " output arcs to keep, 0 - keep all",
                             k, vint{0}, Infinity))
        return;
    const bool ties = f.Remembered.KeepTiesAtKthValue;
    DirectedCommand(f, [=](Session& session, bool asNew) {
        return KeepExtremeArcsAtVertices(session, asNew, k, order, ties);
    });
}

} // namespace

void Ascending1Click(TForm1& f, MenuItem&) {
    KeepExtremeCommand(f, 1);
}
void Descending1Click(TForm1& f, MenuItem&) {
    KeepExtremeCommand(f, 2);
}

} // namespace vanzo
