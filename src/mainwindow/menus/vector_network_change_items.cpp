/*
 * Settles at click time what the Network + Vector items cannot fix in advance: which
 * multiplication suits the current network, and whether the angle item stretches its values.
 */
#include "mainwindow/menus/vector_network_change_items.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"

namespace vanzo::vector_network_items {

namespace {

constexpr MenuCommand VectorTimesTwoModeColumns = Fixed(VectorTimesTwoModeCommand, 0);
constexpr MenuCommand VectorTimesTwoModeRows = Fixed(VectorTimesTwoModeCommand, 1);

} // namespace

const MenuCommand& ByNetworkModes(TForm1& f, const MenuCommand& given) {
    if (f.S().CurrentNetwork->dimen2 == 0)
        return given;
    // The item's first fixed value carries its choice over: 1 (Output) picks the rows, 0 (Input)
    // the columns.
    return given.fixed[0] != 0 ? VectorTimesTwoModeRows : VectorTimesTwoModeColumns;
}

bool AskAngleStretched(Session& s, std::span<double> values) {
    // Yes replaces the coordinate the item fixed; No leaves it as it came in. The command goes on
    // either way, because the result is true in both cases.
    if (AskYesNo(s, "Resize vector values to fit [0-360] interval?"))
        values[0] = VertexCoordinateNumber(VertexCoordinate::StretchedAngle);
    return true;
}

} // namespace vanzo::vector_network_items
