/*
 * Adapts two operations on the session's current objects to the signature the command definitions
 * call; both runners return true whatever the operation did.
 */
#include "partitionops/one_object_commands.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

bool RunClusterRepresentatives(CommandRun& r, std::span<const double>) {
    ClusterRepresentatives(r.s, r.random);
    return true;
}

bool RunCanonicalPartition(CommandRun& r, std::span<const double> values) {
    CanonizePartition(r.s, values[0] != 0);
    return true;
}

} // namespace vanzo
