/*
 * Runs the layout correlation command and supplies the two size tests that guard it.
 */
#include "draw/layout_correlation_commands.h"

#include "core/frame/session.h"
#include "draw/layout_info.h"

namespace vanzo {

bool RunLayoutCorrelation(CommandRun& r, std::span<const double>) {
    LayoutGeodesicCorrelation(r.s);
    return true;
}

namespace layout_correlation_params {

bool HasNoFewerThanFourVertices(const Session& s) {
    return s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen >= 4;
}

// Unlike the test above, a missing network fails here, so one of the two stops the command.
bool HasFewerThan50000Vertices(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen < 50000;
}

} // namespace layout_correlation_params

} // namespace vanzo
