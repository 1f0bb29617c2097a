// The definitions of the indices of the current network by the current
// partition that ask nothing: Operations > Network + Partition > Internal/
// External Cluster (Min and Max Line Value), Leader Partition and + Cluster >
// Count Neighbour Clusters, Network > Signed Network > Info > Zeleny Indices;
// the INTEXTMIN, INTEXTMAX, LEADERC, DEGCOL and INFOMORALE macro rows.
// Networks > Match Vertex Labels (MATCHVERTEXLABELS): the partitions of the
// current network and the second by their vertices' labels.
#pragma once

#include "analysis/partition_indices.h"
#include "analysis/zeleny.h"
#include "core/frame/command_definition.h"
#include "transform/two_networks_commands.h"

namespace vanzo {

bool RunInternalExternalMin(CommandRun& r, std::span<const double> values);
bool RunInternalExternalMax(CommandRun& r, std::span<const double> values);
bool RunLeaderPartition(CommandRun& r, std::span<const double> values);
bool RunZelenyIndices(CommandRun& r, std::span<const double> values);
// values: the direction, kept as the direction mode; a direction other than
// Input and Output counts all neighbours. The checks of the counts say what
// is missing.
bool RunNeighbourClusters(CommandRun& r, std::span<const double> values);
// The first network becomes current.
bool RunMatchVertexLabels(CommandRun& r, std::span<const double> values);

// A network and a partition of its size, lines or none.
bool HasPartitionOfNetworkSize(const Session& s);
bool HasNetworkWithVertexRecords(const Session& s);

namespace partition_index_params {

inline constexpr std::string_view EqualSize = "Network and Partition of equal size needed.";
inline constexpr Need SameSizeNeeds[] = {{&HasPartitionOfNetworkSize, EqualSize}};
// The menu item of Leader Partition refuses a network without vertex
// records as well, that of the Zeleny indices one without lines; the macro
// lines run there.
inline constexpr Need MenuRecordsNeeds[] = {{&HasNetworkWithVertexRecords, EqualSize}};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, EqualSize}};

inline constexpr CommandParam DirectionParams[] = {{.ranged = false, .lineArg = 3}};

inline constexpr ObjectParam TwoNetworks[] = {{CommandObject::Network, 0},
                                              {CommandObject::SecondNetwork, 1}};

} // namespace partition_index_params

inline constexpr CommandDefinition InternalExternalMinCommand{
    .code = InternalExternalMinCode,
    .grammar = "net part",
    .needs = partition_index_params::SameSizeNeeds,
    .run = &RunInternalExternalMin,
    .result = CommandResult::VectorsRefilled};
inline constexpr CommandDefinition InternalExternalMaxCommand{
    .code = InternalExternalMaxCode,
    .grammar = "net part",
    .needs = partition_index_params::SameSizeNeeds,
    .run = &RunInternalExternalMax,
    .result = CommandResult::VectorsRefilled};
inline constexpr CommandDefinition LeaderPartitionCommand{.code = LeaderPartitionCode,
                                                          .grammar = "part net",
                                                          .needs =
                                                              partition_index_params::SameSizeNeeds,
                                                          .run = &RunLeaderPartition,
                                                          .result = CommandResult::NewPartition};
inline constexpr CommandDefinition ZelenyIndicesVectorsCommand{
    .code = ZelenyIndicesCode,
    .grammar = "net part",
    .needs = partition_index_params::SameSizeNeeds,
    .run = &RunZelenyIndices,
    .result = CommandResult::VectorsRefilled};

inline constexpr CommandDefinition NeighbourClustersCommand{
    .code = NeighbourClustersCode,
    .grammar = "net part clu byte",
    .params = partition_index_params::DirectionParams,
    .run = &RunNeighbourClusters,
    .result = CommandResult::VectorsRefilled};

inline constexpr CommandDefinition MatchVertexLabelsCommand{
    .code = MatchVertexLabelsCode,
    .grammar = "net net2",
    .needs = two_networks_params::SelectTwoNetworks,
    .run = &RunMatchVertexLabels,
    .result = CommandResult::FirstOfTwoNewPartitions,
    .networks = partition_index_params::TwoNetworks};

} // namespace vanzo
