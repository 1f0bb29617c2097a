// The definitions of Operations > Network + Partition > Identify and
// Transform > Remove Lines > Between Clusters, with the IDENT and REMBETWCLU
// macro rows. The two paths word Identify's refusals differently.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/lines_by_partition.h"

namespace vanzo {

// False when a cluster number is out of 1..n.
bool RunIdentifyVertices(CommandRun& r, std::span<const double> values);
// values: 1 for a new network.
bool RunRemoveLinesBetweenClusters(CommandRun& r, std::span<const double> values);

namespace lines_by_partition_params {

inline constexpr Need IdentifyNeeds[] = {{&HasNetworkAndPartitionOfEqualSize,
                                          "Dimensions of Network and Partition do not match.",
                                          "Network and Partition of equal size needed."}};
inline constexpr Need EqualSizeNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};

} // namespace lines_by_partition_params

inline constexpr CommandDefinition IdentifyCommand{
    .code = IdentifyCode,
    .grammar = "net part",
    .needs = lines_by_partition_params::IdentifyNeeds,
    .run = &RunIdentifyVertices,
    .result = CommandResult::NewNetwork,
    .failedWarning = "Error - Number 0 in Partition.",
    .failedLineWarning = "Cannot identify - number 0 in partition!"};
// The menu item makes a new network up to the Limit for Large Network and
// asks above it; the macro line's argument tells it.
inline constexpr CommandDefinition RemoveBetweenClustersCommand{
    .code = RemoveBetweenClustersCode,
    .grammar = "net part byte",
    .needs = lines_by_partition_params::EqualSizeNeeds,
    .run = &RunRemoveLinesBetweenClusters,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 2};

} // namespace vanzo
