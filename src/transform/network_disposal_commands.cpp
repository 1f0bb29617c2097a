/*
 * Passes the session's current network on to DisposeNetwork or AskNetworkDisposal, with Lower as
 * the decrement argument.
 */
#include "transform/network_disposal_commands.h"

#include "core/frame/session.h"
#include "transform/network_lifecycle.h"

namespace vanzo {

template <bool Lower> bool RunDisposeNetwork(CommandRun& r, std::span<const double>) {
    DisposeNetwork(r.s, r.s.CurrentNetwork, true, Lower);
    return true;
}
// Spelled out because the header only declares the template, while its definitions take both
// addresses.
template bool RunDisposeNetwork<false>(CommandRun&, std::span<const double>);
template bool RunDisposeNetwork<true>(CommandRun&, std::span<const double>);

bool ConfirmNetworkDisposal(Session& s) {
    return AskNetworkDisposal(s, *s.CurrentNetwork);
}

} // namespace vanzo
