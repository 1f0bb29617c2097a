/*
 * Adapters between the command definitions and the analysis procedures: the session comes out of
 * the command run, and the numeric answers become flags or letters.
 */
#include "analysis/vertex_index_commands.h"

namespace vanzo {

bool RunStructuralHoles(CommandRun& r, std::span<const double>) {
    StructuralHolesCommand(r.s);
    return true;
}

bool RunClusteringCC1(CommandRun& r, std::span<const double>) {
    return ClusteringCoefficientsCommand(r.s, false);
}

bool RunClusteringCC2(CommandRun& r, std::span<const double>) {
    return ClusteringCoefficientsCommand(r.s, true);
}

bool RunBrokerageRoles(CommandRun& r, std::span<const double>) {
    TriadicCensusAndBrokerageCommand(r.s, true, false, false);
    return true;
}

bool RunTriadicCensus(CommandRun& r, std::span<const double> values) {
    TriadicCensusAndBrokerageCommand(r.s, false, false, values[0] != 0);
    return true;
}

// Both values[0] and values[1] are read, so the caller must supply two; answers 1 and 0 pass 'w'
// and 'u'.
bool RunCenters(CommandRun& r, std::span<const double> values) {
    const auto letter = [values](std::size_t at) { return values[at] != 0 ? 'w' : 'u'; };
    FindCenters(r.s, letter(0), letter(1));
    return true;
}

} // namespace vanzo
