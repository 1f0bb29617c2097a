#include "analysis/max_flow_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunPairsInClusterFlow(CommandRun& r, std::span<const double> values) {
    return ClusterFlowsCommand(r.s, values[0] != 0);
}

bool HasNetworkAndClusterOfTwo(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->dimen >= 2;
}

} // namespace vanzo
