// Network > 2-Mode Network > 2-Mode to 1-Mode > Normalize 1-Mode.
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

// Kind is the number NormalizeOneModeByLoops takes. The handlers below pass 1 to 7 in the order
// geo, input, output, min, max, min dir, max dir, so renumbering one of them changes what its menu
// item computes.
template <int Kind> void Normalize(TForm1& f) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const NormalizeResult r = NormalizeOneModeByLoops(s, Kind);
    // A refusal is shown in words and ends here, before the network list is touched.
    if (r != NormalizeResult::Done) {
        DialogsOf(s).ShowMessage(NormalizeRefusal(r));
        return;
    }
    // Reads the title from the network that is current after the run.
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
}

} // namespace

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
