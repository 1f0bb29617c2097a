#include "analysis/object_info_commands.h"

#include "analysis/cluster_info.h"
#include "analysis/permutation_info.h"
#include "core/frame/session.h"

namespace vanzo {

bool HasNonEmptyPermutation(const Session& s) {
    return s.CurrentPermutation != nullptr && s.CurrentPermutation->dimen > 0;
}

bool HasNonEmptyCluster(const Session& s) {
    return s.CurrentCluster != nullptr && s.CurrentCluster->dimen >= 1;
}

bool RunPermutationInfo(CommandRun& r, std::span<const double>) {
    PermutationInfoCommand(r.s, *r.s.CurrentPermutation);
    return true;
}

bool RunVertexIdInfo(CommandRun& r, std::span<const double>) {
    VertexIdInfoCommand(r.s, *r.s.CurrentPermutation);
    return true;
}

bool RunClusterInfo(CommandRun& r, std::span<const double>) {
    ClusterInfoCommand(r.s, *r.s.CurrentCluster);
    return true;
}

} // namespace vanzo
