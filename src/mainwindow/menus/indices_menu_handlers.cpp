// The indices of a network by a partition: Operations > Network + Partition
// > + Cluster > Info > E-I Index; Network > Signed Network > Info > Signed
// E-I Indices.
#include "mainwindow/menus/indices_menu_handlers.h"

#include "analysis/degrees.h"
#include "analysis/partition_indices.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

const char* const EqualSize = "Network and Partition of equal size needed.";

bool SameSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

// A network with lines and a partition of its size.
bool WithLines(Session& s) {
    return Precondition(s, SameSize(s) && s.CurrentNetwork->l != nullptr, EqualSize);
}

} // namespace

void EIIndex1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!WithLines(s))
        return;
    // Every line is looked at, not only the first.
    if (HasNegativeLine(*s.CurrentNetwork)) {
        ShowWarning(s, "There are some negative lines in a network.\nUse Info available for "
                       "Signed networks.");
        return;
    }
    EIIndex(s, AskYesNo(s, "Forget values on lines?"));
}

void SeignedEIIndices1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!WithLines(s))
        return;
    SignedEIIndices(s, AskYesNo(s, "Treat all positive lines as +1, negative as -1?"));
}

} // namespace vanzo
