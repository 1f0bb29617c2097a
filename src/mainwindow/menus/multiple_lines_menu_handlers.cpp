// The loops and multiple lines commands of Network > Create New Network >
// Transform.
#include "mainwindow/menus/multiple_lines_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"
#include "transform/edges_and_arcs.h"
#include "transform/multiple_lines.h"

namespace vanzo {

namespace {

// Remove > Loops (loops) and Remove > Multiple Lines (mode 1..5). With ask
// the new-network question comes first; without, the network changes in
// place. Nothing removed: the network the command began with is current
// again and a plain box says so.
void RemoveMultipleLinesCommand(TForm1& f, bool loops, int mode, bool ask) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    net1* source = s.CurrentNetwork;
    const bool asNew = ask && AskYesNo(s, "Create a new Network as a result?");
    const bool changed = RemoveLoopsOrMultipleLines(s, s.CurrentNetwork, asNew, loops, mode, true);
    if (ask && changed) {
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
        return;
    }
    s.CurrentNetwork = source;
    if (!changed)
        DialogsOf(s).ShowMessage(loops ? "No loops." : "No multiple lines.");
}

const char* const SymmetrizingWords[] = {"", "SUM", "NUM", "MIN", "MAX", "Single"};

} // namespace

void Loops1Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, true, SumValues, true);
}
void SumValues1Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, false, SumValues, true);
}
void DonotSum1Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, false, NumberOfLines, true);
}
void Min1Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, false, MinValue, true);
}
void Max2Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, false, MaxValue, true);
}
void SingleLine1Click(TForm1& f, MenuItem&) {
    RemoveMultipleLinesCommand(f, false, SingleLine, true);
}

void All6Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const std::int32_t source = s.CurrentNetwork->oznaka_tabele;
    const bool asNew = AskYesNo(s, "Create a new Network as a result?");
    TransformArcsToEdges(s, s.CurrentNetwork, asNew);
    int rule = 0;
    if (InputIntegerInRange(s, "Remove multiple lines?",
                            "0-No, 1-Sum, 2-Number, 3-Min, 4-Max, 5-Single", rule, 0, 5) &&
        rule >= 1) {
        RemoveMultipleLinesCommand(f, false, rule, false);
        net1& net = *s.CurrentNetwork;
        net.vsebina = IntToString(net.oznaka_tabele) + ". Symmetrizing (" +
                      SymmetrizingWords[rule] + ") of N" + IntToString(source) + " (" +
                      IntToString(net.dimen) + ")";
    }
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace vanzo
