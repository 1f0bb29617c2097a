/*
 * Hands the current partition and the first selection on, and returns false for an empty cluster.
 */
#include "partitionops/cluster_partition_commands.h"

#include "core/frame/session.h"
#include "partitionops/cluster_conversions.h"

namespace vanzo {

bool RunAdjustCluster(CommandRun& r, std::span<const double>) {
    return AdjustClusterToPartition(r.s, *r.s.CurrentPartition, r.selections[0]);
}

} // namespace vanzo
