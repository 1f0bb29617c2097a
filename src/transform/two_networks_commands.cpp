/*
 * Fits the menu's two-network commands to TwoNetworksCommand, which works with the first network
 * as current; a failed run leaves that network current.
 */
#include "transform/two_networks_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"

namespace vanzo {

bool HasTwoNetworks(const Session&, std::span<net1* const> networks) {
    return networks[0] != nullptr && networks[1] != nullptr;
}

bool RunOnTwoNetworks(CommandRun& r, int operation, std::span<const double> values) {
    net1* first = r.networks[0];
    r.s.CurrentNetwork = first;
    // Commands without a combination pass 0, which lies outside the rules 1..8.
    const int combine = values.empty() ? 0 : static_cast<int>(values[0]);
    if (TwoNetworksCommand(r.s, operation, r.networks[1], combine, r.objects[0]))
        return true;
    r.s.CurrentNetwork = first;
    return false;
}

bool RunExtendedNetwork(CommandRun& r, std::span<const double> values) {
    if (LargeEdition)
        return true;
    return RunOnTwoNetworks(r, ExtendedNetwork, values);
}

} // namespace vanzo
