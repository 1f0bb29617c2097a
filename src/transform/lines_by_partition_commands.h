// The definitions of Operations > Network + Partition > Identify,
// Transform > Remove Lines > Inside Clusters and Between Clusters and
// Between Two Clusters (Arcs, Edges) and Transform > Direction (Lower ->
// Higher, Higher -> Lower), with the IDENT, REMLINCLU, REMBETWCLU,
// REMBTW2CLUA, REMBTW2CLUE, ETOAINC and ETOADEC macro rows. The two paths word Identify's refusals
// differently.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/lines_by_partition.h"

namespace vanzo {

// False when a cluster number is out of 1..n.
bool RunIdentifyVertices(CommandRun& r, std::span<const double> values);
// values: 1 for a new network; the selected clusters' lines inside go.
bool RunRemoveLinesInsideClusters(CommandRun& r, std::span<const double> values);
// values: 1 for a new network.
bool RunRemoveLinesBetweenClusters(CommandRun& r, std::span<const double> values);
// values: 1 to delete the lines inside clusters, then 1 for a new network.
template <bool Increasing> bool RunDirectByPartition(CommandRun& r, std::span<const double> values);
// values: the first cluster, the second, then 1 for a new network; the arcs
// from the first to the second go, or the edges between the two.
template <bool Edges>
bool RunRemoveLinesBetweenTwoClusters(CommandRun& r, std::span<const double> values);
// "First cluster" proposing 1, then "Second cluster" proposing the first.
bool AskTwoClusters(Session& s, std::span<double> values, bool replayed);

namespace lines_by_partition_params {

inline constexpr Need IdentifyNeeds[] = {{&HasNetworkAndPartitionOfEqualSize,
                                          "Dimensions of Network and Partition do not match.",
                                          "Network and Partition of equal size needed."}};
inline constexpr Need EqualSizeNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};

// The macro line writes DEL after its new-network token when the lines
// inside clusters go.
inline constexpr CommandParam DeleteInsideParams[] = {{.kind = ParamKind::YesNo,
                                                       .prompt = "Delete lines within clusters?",
                                                       .ranged = false,
                                                       .lineArg = 3,
                                                       .lineWord = "DEL"}};

// The clusters whose inner lines go, asked after whether the network is
// new; the line carries them, brackets included.
inline constexpr SelectionParam InsideSelections[] = {
    {.caption = "Select clusters", .prompt = "Example: 1-3,6,10-15", .lineArg = 2}};

// The line carries them in brackets, "[c1,c2,b]", with their signs.
inline constexpr CommandParam TwoClusters[] = {
    {.prompt = "Select first cluster", .ranged = false, .lineArg = 2, .proposed = 1},
    {.prompt = "Select second cluster", .ranged = false, .lineArg = 3}};

constexpr CommandDefinition BetweenTwoClusters(CommandCode code,
                                               bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net part kint kint byte",
            .needs = EqualSizeNeeds,
            .caption = "First cluster",
            .params = TwoClusters,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 4,
            .asksNewNetworkFirst = true,
            .asks = &AskTwoClusters};
}

constexpr CommandDefinition Direction(CommandCode code,
                                      bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net part one word",
            .needs = EqualSizeNeeds,
            .caption = "Making Directed Network",
            .params = DeleteInsideParams,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 2};
}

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
inline constexpr CommandDefinition RemoveInsideClustersCommand{
    .code = RemoveInsideClustersCode,
    .grammar = "net part sel byte",
    .needs = lines_by_partition_params::EqualSizeNeeds,
    .run = &RunRemoveLinesInsideClusters,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 3,
    .selections = lines_by_partition_params::InsideSelections,
    .asksNewNetworkFirst = true};
inline constexpr CommandDefinition RemoveBetweenClustersCommand{
    .code = RemoveBetweenClustersCode,
    .grammar = "net part byte",
    .needs = lines_by_partition_params::EqualSizeNeeds,
    .run = &RunRemoveLinesBetweenClusters,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 2};
// Lines between clusters point from the lower cluster number to the higher,
// or the reverse.
inline constexpr CommandDefinition DirectIncreasingCommand =
    lines_by_partition_params::Direction(DirectIncreasingCode, &RunDirectByPartition<true>);
inline constexpr CommandDefinition DirectDecreasingCommand =
    lines_by_partition_params::Direction(DirectDecreasingCode, &RunDirectByPartition<false>);

// The menu item asks for a new network (above the Limit for Large Network)
// before the clusters.
inline constexpr CommandDefinition RemoveArcsBetweenTwoCommand =
    lines_by_partition_params::BetweenTwoClusters(RemoveArcsBetweenTwoCode,
                                                  &RunRemoveLinesBetweenTwoClusters<false>);
inline constexpr CommandDefinition RemoveEdgesBetweenTwoCommand =
    lines_by_partition_params::BetweenTwoClusters(RemoveEdgesBetweenTwoCode,
                                                  &RunRemoveLinesBetweenTwoClusters<true>);

} // namespace vanzo
