// The definitions of the commands on a partition with a selection of its
// clusters: Partition > Binarize Partition, Operations > VertexID +
// Partition > Extract SubVertexIDs, and the VertexIDs of the selected
// clusters, which only a macro line runs (C BIN, P PERADJMOX, P MKPERMOX).
// A played line whose selection holds "?" asks it again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "partitionops/one_object_commands.h"

namespace vanzo {

bool RunBinarizePartition(CommandRun& r, std::span<const double>);
bool RunVertexIdsFromSelectedClusters(CommandRun& r, std::span<const double>);
bool RunExtractSubVertexIds(CommandRun& r, std::span<const double>);
// The VertexIDs and the partition, of one size.
bool HasVertexIdsAndPartitionOfOneSize(const Session& s, std::span<clu1* const> objects);

namespace cluster_selection_params {

inline constexpr ObjectParam FirstPartition[] = {{CommandObject::Partition, 0}};
inline constexpr ObjectParam VertexIdsAndPartition[] = {{CommandObject::Permutation, 0},
                                                        {CommandObject::Partition, 1}};

// Binarize proposes every cluster each time.
inline constexpr SelectionParam BinarizeSelection[] = {{.caption = "Select clusters",
                                                        .prompt = "Example: 1-3,6,10-15",
                                                        .lineArg = 1,
                                                        .reaskedWhenPlayed = true,
                                                        .proposed = "1-*"}};
inline constexpr SelectionParam VertexIdsSelection[] = {{.caption = "Select clusters",
                                                         .prompt = "Example: 1-3,6,10-15",
                                                         .lineArg = 1,
                                                         .reaskedWhenPlayed = true}};
// The menu proposes the selection last entered for extracting a subnetwork
// by clusters.
inline constexpr SelectionParam SubVertexIdsSelection[] = {{.caption = "Select clusters",
                                                            .prompt = "Example: 1-3,6,10-15",
                                                            .lineArg = 2,
                                                            .proposedFrom = "r:ClusterSelection",
                                                            .reaskedWhenPlayed = true}};

// Only the menu item tests the sizes; a line takes the objects it names as
// they are, and the vertices both have take part.
inline constexpr Need SubVertexIdsMenuNeeds[] = {
    {.message = "Partition and VertexID of equal size needed.",
     .holdsFor = &HasVertexIdsAndPartitionOfOneSize}};

} // namespace cluster_selection_params

inline constexpr CommandDefinition BinarizePartitionCommand{
    .code = BinCode,
    .grammar = "part sel",
    .needs = one_object_params::PartitionNeeds,
    .run = &RunBinarizePartition,
    .result = CommandResult::NewPartition,
    .objects = cluster_selection_params::FirstPartition,
    .selections = cluster_selection_params::BinarizeSelection};

inline constexpr CommandDefinition VertexIdsFromSelectedClustersCommand{
    .code = MkPermOxCode,
    .grammar = "part sel",
    .needs = one_object_params::PartitionNeeds,
    .run = &RunVertexIdsFromSelectedClusters,
    .result = CommandResult::NewPermutation,
    .objects = cluster_selection_params::FirstPartition,
    .selections = cluster_selection_params::VertexIdsSelection};

inline constexpr CommandDefinition ExtractSubVertexIdsCommand{
    .code = PerAdjMoxCode,
    .grammar = "perm part sel",
    .run = &RunExtractSubVertexIds,
    .result = CommandResult::NewPermutation,
    .objects = cluster_selection_params::VertexIdsAndPartition,
    .selections = cluster_selection_params::SubVertexIdsSelection};

} // namespace vanzo
