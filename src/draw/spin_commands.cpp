/*
 * Scales the given spin axis to length 1, stores it in the window and turns the 3D layout.
 */
#include "draw/spin_commands.h"

#include "draw/draw_window.h"

#include <cmath>

namespace vanzo {

bool RunSpinAround(CommandRun& r, std::span<const double> v) {
    auto* w = dynamic_cast<TForm8*>(r.layoutWindow);
    const double length = std::sqrt(v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    if (length == 0 || w == nullptr)
        return false;
    // An axis of (0, 3, 4) has length 5 and is stored as (0, 0.6, 0.8).
    w->Remembered.SpinNormal = {v[1] / length, v[2] / length, v[3] / length};
    w->SpinLayout3D(static_cast<std::int64_t>(v[0]), v[4]);
    return true;
}

} // namespace vanzo
