// Network > Create New Network > with Ring Counts stored as Line Values:
// 3-rings and 4-rings of each kind.
#include "mainwindow/menus/ring_count_menu_handlers.h"

#include "analysis/ring_counts.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

// The 3-ring items need lines; the 4-ring items only a network.
void RingsCommand(TForm1& f, int kind, bool threeRings) {
    Session& s = f.S();
    net1* net = s.CurrentNetwork;
    // The null test comes first because the line list is read through the same pointer.
    if (net == nullptr || (threeRings && net->l == nullptr))
        return;
    // Decided once before counting, since both the counter and the combo refresh depend on it.
    const bool asNew = NewNetworkAsResult(s, net->dimen, s.Options.LargeNetworkLimit, false);
    // The flag chooses the counter and the kind is passed on unchecked, so Three kinds must come
    // with true and Four kinds with false.
    const bool counted =
        threeRings ? CountThreeRings(s, kind, asNew) : CountFourRings(s, kind, asNew);
    // Reads the current network again instead of using net, because the count may have put a new
    // network in its place.
    if (counted)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace

void Undirected2Click(TForm1& f, MenuItem&) {
    RingsCommand(f, ThreeUndirected, true);
}
// The handler's name says nothing of shortcuts, but that is the kind it counts.
void Out2Click(TForm1& f, MenuItem&) {
    RingsCommand(f, ThreeShortcuts, true);
}
void Transitive1Click(TForm1& f, MenuItem&) {
    RingsCommand(f, ThreeTransitive, true);
}
void Cyclic1Click(TForm1& f, MenuItem&) {
    RingsCommand(f, ThreeCyclic, true);
}
// Despite the similar names, All23Click counts 3-rings and All32Click counts 4-rings.
void All23Click(TForm1& f, MenuItem&) {
    RingsCommand(f, ThreeAll, true);
}

// From here on the flag is false, so a network without lines is accepted too.
void Cyclic2Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourCyclic, false);
}
void Diamond1Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourDiamond, false);
}
void Genealogical1Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourGenealogical, false);
}
void Transitive2Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourTransitive, false);
}
void All32Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourAll, false);
}
void Shortcuts1Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourShortcuts, false);
}
void Undirected5Click(TForm1& f, MenuItem&) {
    RingsCommand(f, FourUndirected, false);
}

} // namespace vanzo
