// The definitions of Operations > Network + Cluster > Extract SubNetwork and
// of Network + Partition > Extract > SubNetwork(s) Induced by Selected
// Clusters, and their EXTS, EXT and EXTNETALL macro rows, whose lines tell
// whether the result is a new network and which clusters are selected.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/subnetworks.h"

namespace vanzo {

// values: 1 for a new network, 0 to change the current one. False, without
// a word, when a member of the cluster lies outside the network.
bool RunExtractByCluster(CommandRun& r, std::span<const double> values);

bool HasNetworkAndCluster(const Session& s);

// The subnetwork induced by the union of the selected clusters of the
// current partition; values: 1 for a new network, 0 to change the current one.
bool RunExtractByPartition(CommandRun& r, std::span<const double> values);
// One new network for each selected cluster.
bool RunExtractEachCluster(CommandRun& r, std::span<const double> values);

namespace subnetwork_params {

inline constexpr Need ClusterNeeds[] = {{&HasNetworkAndCluster, "Network and Cluster needed."}};
inline constexpr Need PartitionNeeds[] = {Needs::NetworkAndPartitionOfEqualSize};
// Both items keep one selection, which the other commands that select
// clusters propose.
inline constexpr SelectionParam Clusters[] = {
    {"Select clusters", "Example: 1-3,6,10-15", 2, "r:ClusterSelection", true}};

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

// The menu item asks for a new network (above the Limit for Large Network)
// before the clusters.
inline constexpr CommandDefinition ExtractByPartitionCommand{
    .code = ExtractByPartitionCode,
    .grammar = "net part sel byte",
    .needs = subnetwork_params::PartitionNeeds,
    .run = &RunExtractByPartition,
    .result = CommandResult::NetworkAndNewPartition,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 3,
    .selections = subnetwork_params::Clusters,
    .asksNewNetworkFirst = true};

// The line's last word is read and not used.
inline constexpr CommandDefinition ExtractEachClusterCommand{
    .code = ExtractEachClusterCode,
    .grammar = "net part sel word",
    .needs = subnetwork_params::PartitionNeeds,
    .run = &RunExtractEachCluster,
    .result = CommandResult::NetworksAndPartitionsRefilled,
    .selections = subnetwork_params::Clusters};

} // namespace vanzo
