#include "transform/mode_conversion_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasTwoModeNetworkOfEqualModes(const Session& s) {
    const net1* net = s.CurrentNetwork;
    return net != nullptr && net->dimen2 > 0 && net->dimen2 * 2 == net->dimen;
}

bool RunTransposeTwoMode(CommandRun& r, std::span<const double>) {
    TransposeTwoModeNetwork(r.s, r.s.CurrentNetwork);
    return true;
}

bool RunTwoModeColsZero(CommandRun& r, std::span<const double> values) {
    TwoModeToOneModeColsZero(r.s, values[0] != 0);
    return true;
}

} // namespace vanzo
