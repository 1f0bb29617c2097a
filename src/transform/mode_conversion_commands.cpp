/*
 * Adapters between the command definitions and the network conversions: they turn numeric
 * parameters into arguments, and only the normalisation can fail, explaining a refusal in a
 * message box.
 */
#include "transform/mode_conversion_commands.h"

#include "core/frame/session.h"
#include "platform/dialogs.h"

namespace vanzo {

// Doubling dimen2 avoids halving an odd dimen: 3 of 6 vertices passes, 3 of 7 does not, and dimen2
// 0 never does.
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

bool RunNormalizeByLoops(CommandRun& r, std::span<const double> values) {
    // The parameter's range (1 to 7) has been checked, so the kind exists.
    const std::optional<LoopNormalization> kind =
        LoopNormalizationNumbered(static_cast<std::int64_t>(values[0]));
    if (!kind)
        return false;
    const NormalizeResult done = NormalizeOneModeByLoops(r.s, *kind);
    if (done != NormalizeResult::Done)
        DialogsOf(r.s).ShowMessage(NormalizeRefusal(done));
    return done == NormalizeResult::Done;
}

} // namespace vanzo
