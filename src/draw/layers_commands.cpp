/*
 * Runs a layers layout on the Draw window, failing when the run's layout window is of another
 * type.
 */
#include "draw/layers_commands.h"

#include "draw/draw_window.h"
#include "layout/layers_layout.h"

namespace vanzo {

bool RunLayersLayout(CommandRun& r, std::span<const double> v) {
    auto* w = dynamic_cast<TForm8*>(r.layoutWindow);
    if (w == nullptr)
        return false;
    w->PartitionShown = v[2] != 0;
    return LayersLayout(*w, v[0] != 0, v[1] != 0);
}

} // namespace vanzo
