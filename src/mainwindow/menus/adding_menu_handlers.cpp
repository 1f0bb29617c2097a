// Network > Acyclic Network > Transform > Add Source and Sink and Network >
// Create New Network > Transform > Add > Sibling Edges.
#include "mainwindow/menus/adding_menu_handlers.h"

#include "analysis/acyclic_order.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/adding.h"

namespace vanzo {

namespace {

void ShowVertexIds(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    if (LargeEdition && s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

void Siblings(TForm1& f, int direction) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    AddSiblingEdges(s, direction);
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

} // namespace

void Addsourcesink1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    double value = 1;
    if (!InputReal(s, "Add Source and Sink", "Values on lines to be added", value, 6))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    if (!AddSourceAndSink(s, s.CurrentNetwork, value)) {
        // The refusal names a cycle only when there is one.
        ShowWarning(s, IsAcyclic(*s.CurrentNetwork)
                           ? "Network has no vertex without incoming or outgoing lines."
                           : "Network is not acyclic.");
        return;
    }
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    ShowVertexIds(f, idsBefore);
}

void Input18Click(TForm1& f, MenuItem&) {
    Siblings(f, 1);
}
void Output19Click(TForm1& f, MenuItem&) {
    Siblings(f, 0);
}

} // namespace vanzo
