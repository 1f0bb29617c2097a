/*
 * Adapts the partition operations to the command runner: each Run function takes the session out
 * of the run, supplies the arguments its operation wants and hands back a success flag. The two
 * Has functions are preconditions that only read the session.
 */
#include "analysis/partition_index_commands.h"

#include "core/frame/session.h"
#include "core/model/degree_counts.h"

#include <cstdint>

namespace vanzo {

bool HasPartitionOfNetworkSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

bool HasNetworkWithVertexRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

bool RunInternalExternalMin(CommandRun& r, std::span<const double>) {
    return InternalExternalMinMax(r.s, true);
}

bool RunInternalExternalMax(CommandRun& r, std::span<const double>) {
    return InternalExternalMinMax(r.s, false);
}

bool RunLeaderPartition(CommandRun& r, std::span<const double>) {
    LeaderPartition(r.s, r.random);
    return true;
}

bool RunNeighbourClusters(CommandRun& r, std::span<const double> values) {
    // Stored before the check below, so the direction mode changes even when the counts are
    // refused. The cast to a byte keeps the value modulo 256: 257 becomes 1.
    r.s.DirectionMode = static_cast<std::uint8_t>(static_cast<std::int64_t>(values[0]));
    if (!NeighbourClustersPossible(r.s))
        return false;
    CountNeighbourClusters(r.s, DirectionFromNumber(r.s.DirectionMode));
    return true;
}

bool RunZelenyIndices(CommandRun& r, std::span<const double>) {
    return ZelenyIndicesCommand(r.s);
}

bool RunMatchVertexLabels(CommandRun& r, std::span<const double>) {
    net1& first = *r.networks[0];
    // Set before the matching, so the first network stays current even if the labels turn out not
    // to be unique.
    r.s.CurrentNetwork = &first;
    return MatchVertexLabels(r.s, first, *r.networks[1]);
}

} // namespace vanzo
