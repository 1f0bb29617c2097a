/*
 * Checks that the current vector fits the current network, then hands the repetition count, cut to
 * a whole number, to the multiplication.
 */
#include "partitionops/network_times_vector_commands.h"

#include "core/frame/session.h"
#include "partitionops/network_vectors.h"

namespace vanzo {

bool HasNetworkAndCompatibleVector(const Session& s) {
    const net1* net = s.CurrentNetwork;
    const vec* x = s.CurrentVector;
    // A 2-mode network with dimen 10 and dimen2 6 needs a vector of 4 values, a 1-mode one all 10.
    return net != nullptr && x != nullptr &&
           x->dimen == (net->dimen2 > 0 ? net->dimen - net->dimen2 : net->dimen);
}

bool HasTwoModeNetworkOrNone(const Session& s) {
    return s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen2 > 0;
}

bool RunNetworkTimesVector(CommandRun& r, std::span<const double> values) {
    MultiplyNetworkByVector(r.s, static_cast<vint>(values[0]));
    return true;
}

} // namespace vanzo
