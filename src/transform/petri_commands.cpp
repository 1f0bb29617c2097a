/*
 * Passes command runs on to the Petri net code, after a test for a current network and marking,
 * and turns a negative depth into 0.
 */
#include "transform/petri_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkAndMarking(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr;
}

bool RunPetriRandom(CommandRun& r, std::span<const double>) {
    return RunPetriNetRandom(r.s, r.random);
}

bool RunPetriComplete(CommandRun& r, std::span<const double> values) {
    const auto depth = static_cast<std::int64_t>(values[0]);
    return RunPetriNetComplete(r.s, depth < 0 ? 0 : depth);
}

} // namespace vanzo
