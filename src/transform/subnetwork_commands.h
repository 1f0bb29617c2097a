// The definition of Operations > Network + Cluster > Extract SubNetwork and
// the EXTS macro row, whose line tells whether the result is a new network.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/subnetworks.h"

namespace vanzo {

// values: 1 for a new network, 0 to change the current one. False, without
// a word, when a member of the cluster lies outside the network.
bool RunExtractByCluster(CommandRun& r, std::span<const double> values);

bool HasNetworkAndCluster(const Session& s);

namespace subnetwork_params {

inline constexpr Need ClusterNeeds[] = {{&HasNetworkAndCluster, "Network and Cluster needed."}};

} // namespace subnetwork_params

// A member outside the network: the menu item warns, a macro line stops
// without a word.
inline constexpr CommandDefinition ExtractByClusterCommand{
    .code = ExtractByClusterCode,
    .grammar = "net clu byte",
    .needs = subnetwork_params::ClusterNeeds,
    .run = &RunExtractByCluster,
    .result = CommandResult::NetworksRefilled,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 2,
    .failedWarning = "Vertex number in Cluster too big."};

} // namespace vanzo
