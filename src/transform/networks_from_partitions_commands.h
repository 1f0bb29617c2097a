// The definitions of Partition > Make Network (Random Network > Input,
// Output and Undirected; 2-Mode Network > Existing Clusters only and All)
// and Partitions > Make Random Network, and their macro rows (RNDNP,
// RNDNPUN, PART2MODE, PART2MODENET, RNDNPINOUT). The menu items of one
// partition refuse in a plain message box; a line always names its
// partitions.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/networks_from_partitions.h"

namespace vanzo {

bool RunDegreesNetwork(CommandRun& r, std::span<const double> values);
bool RunUndirectedDegreesNetwork(CommandRun& r, std::span<const double> values);
bool RunInOutDegreesNetwork(CommandRun& r, std::span<const double> values);
bool RunTwoModeFromPartition(CommandRun& r, std::span<const double> values);

// Both partitions, of equal dimensions.
bool HasInAndOutDegreesPartitions(const Session& s, std::span<clu1* const> objects);

namespace networks_from_partitions_params {

inline constexpr Need DegreesNeeds[] = {
    {.holds = &HasPartition, .message = "Partition must be defined first.", .plain = true}};
inline constexpr Need TwoModeNeeds[] = {
    {.holds = &HasPartition, .message = "Partition must be selected first.", .plain = true}};
inline constexpr Need InOutNeeds[] = {{.message = "Select two partitions of same dimensions first!",
                                       .holdsFor = &HasInAndOutDegreesPartitions}};
inline constexpr ObjectParam InAndOut[] = {{CommandObject::Partition, 0},
                                           {CommandObject::SecondPartition, 1}};

// Asked whether the network is simple, then the item's direction (1 output).
inline constexpr CommandParam DegreesParams[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Network without multiple lines?",
     .ranged = false,
     .lineArg = 2},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1}};

// 1: the clusters that occur only; else all up to the largest value.
constexpr CommandParam ExistingOnlyParam(std::size_t lineArg) {
    return {.kind = ParamKind::Whole, .ranged = false, .lineArg = lineArg};
}
inline constexpr CommandParam TwoModeParams[] = {ExistingOnlyParam(1)};
inline constexpr CommandParam TwoModeNetParams[] = {ExistingOnlyParam(2)};

} // namespace networks_from_partitions_params

inline constexpr CommandDefinition DegreesNetworkCommand{
    .code = DegreesNetworkCode,
    .grammar = "part byte TRUEany",
    .needs = networks_from_partitions_params::DegreesNeeds,
    .caption = "Random Network",
    .params = networks_from_partitions_params::DegreesParams,
    .run = &RunDegreesNetwork,
    .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition UndirectedDegreesNetworkCommand{
    .code = UndirectedDegreesNetworkCode,
    .grammar = "part",
    .needs = networks_from_partitions_params::DegreesNeeds,
    .run = &RunUndirectedDegreesNetwork,
    .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition InOutDegreesNetworkCommand{
    .code = InOutDegreesNetworkCode,
    .grammar = "part part2",
    .needs = networks_from_partitions_params::InOutNeeds,
    .run = &RunInOutDegreesNetwork,
    .result = CommandResult::NewNetwork,
    .objects = networks_from_partitions_params::InAndOut};
// The line that names a network too (PART2MODENET) makes the same network.
inline constexpr CommandDefinition TwoModeFromPartitionCommand{
    .code = TwoModeFromPartitionCode,
    .grammar = "part byte",
    .needs = networks_from_partitions_params::TwoModeNeeds,
    .params = networks_from_partitions_params::TwoModeParams,
    .run = &RunTwoModeFromPartition,
    .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition TwoModeFromPartitionNetCommand{
    .code = TwoModeFromPartitionNetCode,
    .grammar = "part net byte",
    .needs = networks_from_partitions_params::TwoModeNeeds,
    .params = networks_from_partitions_params::TwoModeNetParams,
    .run = &RunTwoModeFromPartition,
    .result = CommandResult::NewNetwork};

} // namespace vanzo
