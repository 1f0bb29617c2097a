// Network > 2-Mode Network > 2-Mode to 1-Mode > Rows=Cols, Cols=0 and
// Normalize 1-Mode, Network > Create New Network > Transform > 1-Mode to
// 2-Mode and Incidence Network.
#include "mainwindow/menus/mode_conversions_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"
#include "transform/mode_conversions.h"

namespace vanzo {

namespace {

void ShowResult(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (LargeEdition && s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

template <int Kind> void Normalize(TForm1& f) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const NormalizeResult r = NormalizeOneModeByLoops(s, Kind);
    if (r != NormalizeResult::Done) {
        DialogsOf(s).ShowMessage(NormalizeRefusal(r));
        return;
    }
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

} // namespace

void IncidenceNetwork1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    MakeIncidenceNetwork(s);
    ShowResult(f, idsBefore);
}

void N1Modeto2Mode1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    OneModeToTwoMode(s);
    ShowResult(f, idsBefore);
}

void RowsCols1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    if (!Precondition(s, net.dimen2 > 0 && net.dimen2 * 2 == net.dimen,
                      "2-Mode Network with the same number of vertices in both subsets needed."))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    TwoModeToOneModeRowsEqualCols(s);
    ShowResult(f, idsBefore);
}

void Cols01Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    if (!Precondition(s, s.CurrentNetwork->dimen2 > 0, "2-Mode Network needed."))
        return;
    const bool asNew =
        NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
    TwoModeToOneModeColsZero(s, asNew);
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

void Geo1Click(TForm1& f, MenuItem&) {
    Normalize<1>(f);
}
void Input20Click(TForm1& f, MenuItem&) {
    Normalize<2>(f);
}
void Output21Click(TForm1& f, MenuItem&) {
    Normalize<3>(f);
}
void Min2Click(TForm1& f, MenuItem&) {
    Normalize<4>(f);
}
void Max3Click(TForm1& f, MenuItem&) {
    Normalize<5>(f);
}
void MinDir1Click(TForm1& f, MenuItem&) {
    Normalize<6>(f);
}
void MaxDir1Click(TForm1& f, MenuItem&) {
    Normalize<7>(f);
}

} // namespace vanzo
