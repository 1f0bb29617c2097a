// The definitions of the partitions of the current network: Network > Create
// Partition > Vertex Labels, Vertex Shapes, Bow-Tie, p-Cliques > Strong,
// Weak, Network > 2-Mode Network > Partition into 2 Modes, Operations >
// Network + Partition > Expand Partition > Greedy, Influence (Input,
// Output, All) and Refine Partition > Strong, Weak, and their C macro rows
// (NAMEC, SHAPEC, BOWTIE, PCLIQUES, TWOMODEC, GREEDY, INFLUENCE, REFINE);
// and Operations > Network + Partition > + Permutation > Coloring > Create
// New, Complete Old (COLORN, COLORE). Each makes a new current partition. The menu items set their
// direction before anything is tested; the macro line carries it.
#pragma once

#include "core/base/edition.h"
#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "partitionops/network_partitions.h"
#include "partitionops/vertex_numberings.h"

namespace vanzo {

bool RunPartitionByLabels(CommandRun& r, std::span<const double> values);
bool RunPartitionByShapes(CommandRun& r, std::span<const double> values);
bool RunPartitionByModes(CommandRun& r, std::span<const double> values);
bool RunBowTiePartition(CommandRun& r, std::span<const double> values);
bool RunPCliquesPartition(CommandRun& r, std::span<const double> values);
bool RunGreedyPartition(CommandRun& r, std::span<const double> values);
bool RunInfluencePartition(CommandRun& r, std::span<const double> values);
bool RunRefinePartition(CommandRun& r, std::span<const double> values);
bool RunCompleteColoring(CommandRun& r, std::span<const double> values);

namespace network_partition_params {

// The partitions by labels and shapes read the vertex records; without them
// the menu item ends without a word.
inline constexpr Need RecordsNeeds[] = {
    {&HasNetworkWithRecords, "", "Network with vertex labels needed."}};
inline constexpr Need TwoModeNeeds[] = {
    Needs::Network, {&HasTwoModeNetwork, "Selected network is not a 2-Mode network."}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};
bool HasPartitionOfNetworkSize(const Session& s);
inline constexpr Need ExpandNeeds[] = {
    {&HasPartitionOfNetworkSize, "Network and Partition of equal size needed."}};
inline constexpr Need RefineNeeds[] = {{&HasPartitionOfNetworkSize, "Cannot Refine Partition."}};

// The colourings read the permutation (and the partition) at every vertex.
bool HasPermutationOfNetworkSize(const Session& s);
bool HasNetworkPartitionAndPermutation(const Session& s);
bool HasPartitionAndPermutationOfNetworkSize(const Session& s);
inline constexpr Need ColoringNeeds[] = {
    {&HasPermutationOfNetworkSize, "Network and Permutation of equal size needed."}};
// The item's first message has always had two blanks after "Partition".
inline constexpr Need CompleteColoringNeeds[] = {
    {&HasNetworkPartitionAndPermutation,
     "Network, Partition  and Permutation of equal size needed.",
     "Network, Partition and Permutation of equal size needed."},
    {&HasPartitionAndPermutationOfNetworkSize,
     "Network, Partition and Permutation of equal size needed."}};

// The direction (0 input, 1 output, 2 all; for p-cliques and refinement 1
// strong, 2 weak), at the line's argument.
constexpr CommandParam Direction(std::size_t lineArg) {
    return {.kind = ParamKind::Whole, .ranged = false, .lineArg = lineArg};
}
inline constexpr CommandParam ExpandParams[] = {Direction(2)};
inline constexpr CommandParam RefineParams[] = {Direction(2)};
// Asked in the one-field box with the width of a vertex number, 1 proposed
// every time.
inline constexpr CommandParam GreedyParams[] = {
    {.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
     .prompt = "Depth to go",
     .ranged = false,
     .lineArg = 3,
     .proposed = 1},
    Direction(2)};
inline constexpr CommandParam PCliquesParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Proportion of linkage with members of group",
     .ranged = false,
     .lineArg = 2,
     .proposedDecimals = 6,
     .proposed = 0.5},
    Direction(1)};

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

inline constexpr CommandDefinition PCliquesCommand{.code = PCliquesCode,
                                                   .grammar = "net byte real",
                                                   .needs = network_partition_params::NetworkNeeds,
                                                   .caption = "Negopy",
                                                   .params =
                                                       network_partition_params::PCliquesParams,
                                                   .run = &RunPCliquesPartition,
                                                   .result = CommandResult::NewPartition,
                                                   .dialog = CommandDialog::OneRealNumber,
                                                   .asksWhenPlayed = true};
inline constexpr CommandDefinition GreedyPartitionCommand{
    .code = GreedyPartitionCode,
    .grammar = "net part byte int",
    .needs = network_partition_params::ExpandNeeds,
    .caption = "Greedy",
    .params = network_partition_params::GreedyParams,
    .run = &RunGreedyPartition,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true};
inline constexpr CommandDefinition InfluencePartitionCommand{
    .code = InfluencePartitionCode,
    .grammar = "net part byte",
    .needs = network_partition_params::ExpandNeeds,
    .params = network_partition_params::ExpandParams,
    .run = &RunInfluencePartition,
    .result = CommandResult::NewPartition};
// The partition comes first in the line.
inline constexpr CommandDefinition RefinePartitionCommand{
    .code = RefinePartitionCode,
    .grammar = "part net byte",
    .needs = network_partition_params::RefineNeeds,
    .params = network_partition_params::RefineParams,
    .run = &RunRefinePartition,
    .result = CommandResult::NewPartition};

inline constexpr CommandDefinition ColorVerticesCommand{.code = ColorNCode,
                                                        .grammar = "net perm",
                                                        .needs =
                                                            network_partition_params::ColoringNeeds,
                                                        .run = &RunOperation<&ColorVertices>,
                                                        .result = CommandResult::NewPartition};
// A line goes on whatever the check finds; the item shows a partition only
// when one was made.
inline constexpr CommandDefinition CompleteColoringCommand{
    .code = ColorECode,
    .grammar = "net perm part",
    .needs = network_partition_params::CompleteColoringNeeds,
    .run = &RunCompleteColoring,
    .result = CommandResult::NewPartitionWhenMade};

} // namespace vanzo
