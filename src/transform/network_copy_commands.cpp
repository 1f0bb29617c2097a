#include "transform/network_copy_commands.h"

#include "core/frame/session.h"
#include "transform/network_lifecycle.h"

namespace vanzo {

bool RunCopyNetworkAddingVertices(CommandRun& r, std::span<const double> values) {
    return CopyNetworkAddingVertices(r.s, r.s.CurrentNetwork, static_cast<vint>(values[0]));
}

namespace network_copy_params {

double MostToAdd(const Session& s, std::span<const double>) {
    return s.CurrentNetwork != nullptr ? MostVerticesToAdd(s.CurrentNetwork->dimen) : 0;
}

} // namespace network_copy_params

} // namespace vanzo
