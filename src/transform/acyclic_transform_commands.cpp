#include "transform/acyclic_transform_commands.h"

namespace vanzo {

bool RunFlowGraphReduction(CommandRun& r, std::span<const double>) {
    return ReduceFlowGraph(r.s);
}

// False (nothing made) when the network has no cycle.
bool RunPreprintTransformation(CommandRun& r, std::span<const double>) {
    return PreprintTransformation(r.s) > 0;
}

} // namespace vanzo
