#include "transform/petri_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkAndMarking(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr;
}

bool RunPetriRandom(CommandRun& r, std::span<const double>) {
    return RunPetriNetRandom(r.s, r.random);
}

} // namespace vanzo
