/*
 * Run functions that unpack what was gathered for a command and pass it to the cluster makers.
 * Only position 0 is read, since each definition declares just one parameter of its kind.
 */
#include "objects/cluster_making_commands.h"

#include "core/frame/session.h"
#include "core/text/format_real.h"

namespace vanzo {

bool RunClusterFromVectorLower(CommandRun& r, std::span<const double> values) {
    ClusterFromVector(r.s, values[0], true);
    return true;
}

bool RunClusterFromVectorHigher(CommandRun& r, std::span<const double> values) {
    ClusterFromVector(r.s, values[0], false);
    return true;
}

bool RunCompleteCluster(CommandRun& r, std::span<const double> values) {
    return CreateCompleteCluster(r.s, static_cast<vint>(values[0]));
}

bool RunClusterFromPartition(CommandRun& r, std::span<const double>) {
    ClusterFromPartition(r.s, *r.objects[0], r.selections[0]);
    return true;
}

bool RunClusterFromHierarchy(CommandRun& r, std::span<const double>) {
    return ClusterFromHierarchyNode(r.s, r.texts[0]);
}

// ClusterFromVector passes 4 and 0.0001 for its title, so the kept text is the finer one.
std::string KeptClusterThreshold(const Session& s, double threshold) {
    return FormatReal(s, threshold, 0, 6, 8, 0.000001);
}

} // namespace vanzo
