// Network > Create Partition > Blockmodeling*: the start mode of the
// blockmodeling windows and the window of the network's kind.
#include "mainwindow/menus/blockmodeling_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

// Applied to each mode of a two-mode network by itself, and to the whole of a one-mode network.
constexpr vint MaxBlockmodelVertices = 1000;

// False, with the warning, when the network is too large for the windows.
bool BlockmodelSizeAllowed(Session& s, const net1& net) {
    // The two modes hold dimen2 and dimen - dimen2 vertices and are measured apart: 1500 vertices
    // with dimen2 = 600 pass as 600 and 900, while a one-mode network of 1500 is refused.
    if (net.dimen2 > 0) {
        if (net.dimen2 > MaxBlockmodelVertices || net.dimen - net.dimen2 > MaxBlockmodelVertices) {
            ShowWarning(s, "Number of vertices in both modes must be lower than 1000.");
            return false;
        }
    } else if (net.dimen > MaxBlockmodelVertices) {
        ShowWarning(s, "Number of vertices must be lower than 1000.");
        return false;
    }
    return true;
}

} // namespace

bool HasBlockmodelingWindows(const TForm1& f) {
    // OpenBlockmodeling is a callable that may be unset, so both items test it before they call
    // it.
    return static_cast<bool>(f.Commands.OpenBlockmodeling);
}

void Random3Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || !f.Commands.OpenBlockmodeling)
        return;
    // Stored before the size check, so the random start stays remembered when the network is then
    // refused; Partition5Click stores its mode only after its checks.
    f.Remembered.BlockmodelRandomStart = true;
    if (!BlockmodelSizeAllowed(s, *s.CurrentNetwork))
        return;
    f.Commands.OpenBlockmodeling(s.CurrentNetwork->dimen2 > 0, true);
}

void Partition5Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!f.Commands.OpenBlockmodeling)
        return;
    if (s.CurrentNetwork == nullptr || s.CurrentPartition == nullptr ||
        s.CurrentPartition->dimen != s.CurrentNetwork->dimen) {
        ShowWarning(s, "Network and Partition of equal size needed.");
        return;
    }
    if (!BlockmodelSizeAllowed(s, *s.CurrentNetwork))
        return;
    const clu1& p = *s.CurrentPartition;
    // Vertices count from 1, so entry 0 of p.p is not read; the first zero found ends the command
    // with no window opened.
    for (vint v = 1; v <= p.dimen; ++v)
        if (p.p[static_cast<std::size_t>(v)] == 0) {
            ShowWarning(s, "Value 0 in partition not allowed.");
            return;
        }
    f.Remembered.BlockmodelRandomStart = false;
    f.Commands.OpenBlockmodeling(s.CurrentNetwork->dimen2 > 0, false);
}

} // namespace vanzo
