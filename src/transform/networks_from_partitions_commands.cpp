/*
 * Connects the command table to the network makers by unpacking the parameter values and chosen
 * partitions of a run into plain arguments.
 */
#include "transform/networks_from_partitions_commands.h"

#include "core/frame/session.h"
#include "core/model/objects.h"

namespace vanzo {

bool HasInAndOutDegreesPartitions(const Session&, std::span<clu1* const> objects) {
    return objects[0] != nullptr && objects[1] != nullptr && objects[0]->dimen == objects[1]->dimen;
}

// The values come in the order of DegreesParams, the simple flag first and the direction second,
// while the maker takes them the other way round.
bool RunDegreesNetwork(CommandRun& r, std::span<const double> values) {
    return RandomNetworkFromDegrees(r.s, r.random, values[1] != 0, values[0] != 0);
}

bool RunUndirectedDegreesNetwork(CommandRun& r, std::span<const double>) {
    return RandomUndirectedNetworkFromDegrees(r.s, r.random);
}

bool RunInOutDegreesNetwork(CommandRun& r, std::span<const double>) {
    return RandomNetworkFromInOutDegrees(r.s, r.random, *r.objects[0], *r.objects[1]);
}

bool RunTwoModeFromPartition(CommandRun& r, std::span<const double> values) {
    return TwoModeNetworkFromPartition(r.s, values[0] == 1);
}

} // namespace vanzo
