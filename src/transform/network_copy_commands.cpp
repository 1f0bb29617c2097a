#include "transform/network_copy_commands.h"

#include "core/frame/session.h"
#include "transform/network_lifecycle.h"

#include <limits>

namespace vanzo {

bool RunCopyNetworkAddingVertices(CommandRun& r, std::span<const double> values) {
    // A line's number beyond any vertex number copies nothing, as one beyond
    // the most that may be added does; it is checked before it is narrowed.
    const double extra = values[0];
    if (!(extra >= 0 && extra <= static_cast<double>(std::numeric_limits<vint>::max())))
        return false;
    return CopyNetworkAddingVertices(r.s, r.s.CurrentNetwork, static_cast<vint>(extra));
}

namespace network_copy_params {

double MostToAdd(const Session& s, std::span<const double>) {
    return s.CurrentNetwork != nullptr ? MostVerticesToAdd(s.CurrentNetwork->dimen) : 0;
}

} // namespace network_copy_params

} // namespace vanzo
