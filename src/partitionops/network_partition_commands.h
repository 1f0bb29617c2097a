// The definitions of the partitions of the current network that ask nothing:
// Network > Create Partition > Vertex Labels, Vertex Shapes, Bow-Tie and
// Network > 2-Mode Network > Partition into 2 Modes, and their C macro rows
// (NAMEC, SHAPEC, BOWTIE, TWOMODEC). Each makes a new current partition.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_partitions.h"

namespace vanzo {

bool HasNetworkWithRecords(const Session& s);
bool HasTwoModeNetwork(const Session& s);

bool RunPartitionByLabels(CommandRun& r, std::span<const double> values);
bool RunPartitionByShapes(CommandRun& r, std::span<const double> values);
bool RunPartitionByModes(CommandRun& r, std::span<const double> values);
bool RunBowTiePartition(CommandRun& r, std::span<const double> values);

namespace network_partition_params {

// The partitions by labels and shapes read the vertex records; without them
// the menu item ends without a word.
inline constexpr Need RecordsNeeds[] = {
    {&HasNetworkWithRecords, "", "Network with vertex labels needed."}};
inline constexpr Need TwoModeNeeds[] = {
    Needs::Network, {&HasTwoModeNetwork, "Selected network is not a 2-Mode network."}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};

constexpr CommandDefinition OfNetwork(CommandCode code, std::span<const Need> needs,
                                      bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = needs,
            .run = run,
            .result = CommandResult::NewPartition};
}

} // namespace network_partition_params

inline constexpr CommandDefinition LabelsPartitionCommand = network_partition_params::OfNetwork(
    LabelsPartitionCode, network_partition_params::RecordsNeeds, &RunPartitionByLabels);
inline constexpr CommandDefinition ShapesPartitionCommand = network_partition_params::OfNetwork(
    ShapesPartitionCode, network_partition_params::RecordsNeeds, &RunPartitionByShapes);
inline constexpr CommandDefinition ModesPartitionCommand = network_partition_params::OfNetwork(
    ModesPartitionCode, network_partition_params::TwoModeNeeds, &RunPartitionByModes);
inline constexpr CommandDefinition BowTieCommand = network_partition_params::OfNetwork(
    BowTieCode, network_partition_params::NetworkNeeds, &RunBowTiePartition);

} // namespace vanzo
