// Network > Create New Network > Transform > Reduction > Pathfinder* and
// Network > Info > Degree Assortativity.
#include "mainwindow/menus/pathfinder_assortativity_menu_handlers.h"

#include "analysis/assortativity.h"
#include "analysis/pathfinder.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

// Runs the Pathfinder reduction and the four degree assortativity items on the current network,
// and returns silently when there is no network or its l is null. The assortativity handlers
// differ just in two side numbers, 0 for input and 1 for output, passed through this helper as
// source and target; InOut2Click sends 0 and 1.
void AssortativityItem(TForm1& f, int sourceSide, int targetSide) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    DegreeAssortativityCommand(s, sourceSide, targetSide);
}

} // namespace

// The last r is kept in the item's Hint with 5 decimals.
void Pathfinder1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    double r = StoredReal(item);
    if (!InputRealInRangeWithPrompt(s, "Pathfinder", "Input r>0, or r=0 for Infinity", 0, 999999999,
                                    r))
        return;
    // Written after the dialog is accepted but before the reduction, so a cancel keeps the old r
    // and an unsuccessful reduction still stores the new one. An r of 2.123456 is stored as
    // 2.12346, while this run uses it in full.
    item.Hint = RealToString(r, 0, 5);
    if (ReduceByPathfinder(s, r))
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

void InIn1Click(TForm1& f, MenuItem&) {
    AssortativityItem(f, 0, 0);
}
void InOut2Click(TForm1& f, MenuItem&) {
    AssortativityItem(f, 0, 1);
}
void OutputInput1Click(TForm1& f, MenuItem&) {
    AssortativityItem(f, 1, 0);
}
void OutputOutput1Click(TForm1& f, MenuItem&) {
    AssortativityItem(f, 1, 1);
}

} // namespace vanzo
