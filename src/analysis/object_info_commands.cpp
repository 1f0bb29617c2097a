#include "analysis/object_info_commands.h"

#include "analysis/cluster_info.h"
#include "analysis/partition_info.h"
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

bool HasNonEmptyHierarchy(const Session& s) {
    return s.CurrentHierarchy != nullptr && s.CurrentHierarchy->dimen > 0;
}

// The line's report counts and starts as its lines always have (11); the
// menu's, asking the minimum frequency, from 0.
bool RunHierarchyInfo(CommandRun& r, std::span<const double> values) {
    const int from = r.lineAsRead.empty() ? 0 : 11;
    HierarchyInfoCommand(r.s, from, from, static_cast<int>(values[0]));
    return true;
}

} // namespace vanzo
