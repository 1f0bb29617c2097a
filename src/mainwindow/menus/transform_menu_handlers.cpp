// Network > 2-Mode Network > Transpose 2-Mode.
#include "mainwindow/menus/transform_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/transpose.h"

namespace vanzo {

// Lets TransposeTwoModeNetwork change the session, then names the network that is current
// afterwards in the Relations box.
void N2Mode4Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    if (!Precondition(s, s.CurrentNetwork->dimen2 > 0, "Selected network is not a 2-Mode network."))
        return;
    // Taken before the transposition, because a pointer that differs afterwards is the sign that
    // the Permutation box needs the new current permutation too.
    const clu1* idsBefore = s.CurrentPermutation;
    TransposeTwoModeNetwork(s, s.CurrentNetwork);
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (LargeEdition && s.CurrentPermutation != idsBefore)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

} // namespace vanzo
