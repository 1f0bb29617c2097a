// The built command of Operations > Network + Partition > Petri > Complete.
#include "mainwindow/menus/petri_preprint_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/petri_net.h"

#include <cstdint>

namespace vanzo {

namespace {

// One message covers both objects, so the caller needs no warning of its own and simply returns on
// false.
bool HasNetAndMarking(Session& s) {
    if (s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr)
        return true;
    ShowWarning(s, "Network and appropriate partition (marking of places) needed.");
    return false;
}

} // namespace

void Complete1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetAndMarking(s))
        return;
    // Zero goes into the dialog as the value for no limit; refusing the dialog ends the command
    // before anything runs.
    std::int64_t depth = 0;
    if (!InputInteger(s, "Maximum depth", "Input maximum depth (0-no limit)", depth))
        return;
    // A negative answer is folded to 0, so -5 also means no limit. The hierarchy list is touched
    // only when the run reports success.
    if (RunPetriNetComplete(s, depth < 0 ? 0 : depth))
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
}

} // namespace vanzo
