/*
 * Turns the arguments of a command run into calls of the extraction functions: values[0] other
 * than 0 asks for a new network, selections[0] lists the clusters, and only extraction by cluster
 * can report failure.
 */
#include "transform/subnetwork_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkAndCluster(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr;
}

bool RunExtractByCluster(CommandRun& r, std::span<const double> values) {
    return ExtractSubnetworkByCluster(r.s, values[0] != 0);
}

bool RunExtractByPartition(CommandRun& r, std::span<const double> values) {
    ExtractSubnetworkByPartition(r.s, *r.s.CurrentPartition, r.selections[0], values[0] != 0);
    return true;
}

bool RunExtractEachCluster(CommandRun& r, std::span<const double>) {
    ExtractEachSelectedCluster(r.s, *r.s.CurrentPartition, r.selections[0]);
    return true;
}

} // namespace vanzo
