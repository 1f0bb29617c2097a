// The question Network > Create New Network > Transform > Arcs->Edges > All
// asks after its run.
#include "mainwindow/menus/multiple_lines_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "transform/multiple_lines.h"

namespace vanzo {

namespace {

const char* const SymmetrizingWords[] = {"", "SUM", "NUM", "MIN", "MAX", "Single"};

} // namespace

// The multiple lines the edges made are removed in place by the rule
// asked; nothing to remove says so in a plain box. The network is titled
// by the rule either way.
void AskRemoveMultipleLines(Session& s, const net1& source) {
    int rule = 0;
    if (!InputIntegerInRange(s, "Remove multiple lines?",
                             "0-No, 1-Sum, 2-Number, 3-Min, 4-Max, 5-Single", rule, 0, 5) ||
        rule < 1)
        return;
    net1* edges = s.CurrentNetwork;
    if (!RemoveLoopsOrMultipleLines(s, s.CurrentNetwork, false, false, rule, true))
        DialogsOf(s).ShowMessage("No multiple lines.");
    s.CurrentNetwork = edges;
    edges->vsebina = IntToString(edges->oznaka_tabele) + ". Symmetrizing (" +
                     SymmetrizingWords[rule] + ") of N" + IntToString(source.oznaka_tabele) + " (" +
                     IntToString(edges->dimen) + ")";
}

} // namespace vanzo
