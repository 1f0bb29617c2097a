#include "partitionops/network_partition_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkWithRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

bool HasTwoModeNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen2 > 0;
}

bool RunPartitionByLabels(CommandRun& r, std::span<const double>) {
    PartitionByLabels(r.s);
    return true;
}

bool RunPartitionByShapes(CommandRun& r, std::span<const double>) {
    PartitionByShapes(r.s);
    return true;
}

bool RunPartitionByModes(CommandRun& r, std::span<const double>) {
    PartitionByModes(r.s);
    return true;
}

bool RunBowTiePartition(CommandRun& r, std::span<const double>) {
    BowTiePartition(r.s);
    return true;
}

} // namespace vanzo
