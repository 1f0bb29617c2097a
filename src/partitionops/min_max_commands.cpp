/*
 * Chooses between counting the vertices of each cluster and also finding the least and greatest
 * vector values, by whether the current vector fits the partition.
 */
#include "partitionops/min_max_commands.h"

#include "core/frame/session.h"
#include "partitionops/vector_partition_ops.h"

namespace vanzo {

namespace {

// Reads the partition without a null test, so one must be selected.
bool VectorOfPartitionSize(const Session& s) {
    return s.CurrentVector != nullptr && s.CurrentVector->dimen == s.CurrentPartition->dimen;
}

} // namespace

bool RunCountByPartition(CommandRun& r, std::span<const double>) {
    return CountMinMaxByPartition(r.s, false);
}

bool RunMinMaxByPartition(CommandRun& r, std::span<const double>) {
    return CountMinMaxByPartition(r.s, VectorOfPartitionSize(r.s));
}

const CommandDefinition* CountOrMinMax(Session& s) {
    return VectorOfPartitionSize(s) ? &MinMaxByPartitionCommand : &CountByPartitionCommand;
}

} // namespace vanzo
