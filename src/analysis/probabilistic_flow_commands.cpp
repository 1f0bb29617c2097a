/*
 * Adapts the two flow commands to the signature that command definitions call, turning their
 * results into a warning and a success flag.
 */
#include "analysis/probabilistic_flow_commands.h"

#include "core/frame/command_frame.h"

namespace vanzo {

bool RunProbabilisticFlow(CommandRun& r, std::span<const double> values) {
    if (!ProbabilisticFlowCommand(r.s, values[0] != 0))
        ShowWarning(r.s, "Network is not acyclic.");
    return true;
}

bool RunGeneticStructure(CommandRun& r, std::span<const double>) {
    const GeneticResult result = GeneticStructureCommand(r.s);
    // Only this outcome lacks a message so far.
    if (result == GeneticNotAcyclic)
        ShowWarning(r.s, "Network is not acyclic!");
    return result == GeneticDone;
}

} // namespace vanzo
