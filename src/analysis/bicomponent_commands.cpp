/*
 * Reorders the answers for the bi-connected components call, a nonzero flag meaning yes; without a
 * network, or exactly at the limit, HierarchyAskedIn is false.
 */
#include "analysis/bicomponent_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunBicomponents(CommandRun& r, std::span<const double> values) {
    BiconnectedComponentsCommand(r.s, values[1] != 0, true, true, static_cast<vint>(values[0]),
                                 values[2] != 0);
    return true;
}

bool HierarchyAskedIn(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen > s.Options.LargeNetworkLimit;
}

} // namespace vanzo
