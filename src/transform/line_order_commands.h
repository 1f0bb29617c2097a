// The definitions of Network > Create New Network > Transform > Sort Lines
// (Neighbours around Vertices, Line Values, Line Values around Vertices)
// and Line Values > Replace Arc Values with Ranks, with the SORTLINE,
// SORTLINEASC, SORTLINEDESC, SORTLINEVALVERTEXASC, SORTLINEVALVERTEXDESC
// and RANKARCS macro rows, and of Remove > all Arcs from each Vertex
// except > k with Lowest and k with Highest Line Values (REMLINVALVERT: the
// items ask k in boxes of their own, the ties kept by the check item "Keep
// Arcs with Value equal to the k-th Value"). The menu items need a network
// with lines (line_order_params::MenuLinesNeeds) and end without a word
// without one; a macro line works on a network without lines as well.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/line_order.h"

namespace vanzo {

// values: 1 for a new network.
bool RunSortLinesAroundVertices(CommandRun& r, std::span<const double> values);
template <void (*Sort)(Session&, bool, int), int Order>
bool RunSortLines(CommandRun& r, std::span<const double> values) {
    Sort(r.s, values[0] != 0, Order);
    return true;
}
// values: the order (1 ascending, any other descending), then 1 for a new
// network; false for a network with edges.
bool RunRankArcs(CommandRun& r, std::span<const double> values);
// values: k (0 keeps all), the order (1 lowest, any other highest), the
// ties (not 0: also the arcs of the k-th value), then 1 for a new network;
// false for a network with edges.
bool RunKeepExtremeArcs(CommandRun& r, std::span<const double> values);
// The most arcs a line may keep at a vertex.
std::int64_t MostArcsKept(const Session& s);
// The items' boxes of k, proposing 0, asked again without a word until k is
// in range; false on Cancel.
bool AskLowestArcsKept(Session& s, std::span<double> values);
bool AskHighestArcsKept(Session& s, std::span<double> values);

namespace line_order_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The menu item's fixed order, the macro line's argument.
inline constexpr CommandParam OrderParams[] = {{.ranged = false, .lineArg = 1}};

inline constexpr CommandParam KeepExtremeParams[] = {
    {.low = 0,
     .refusal = "Input number of arcs [0..{high}].",
     .lineArg = 1,
     .sizedHigh = &MostArcsKept},
    {.ranged = false, .lineArg = 2},
    {.ranged = false, .lineArg = 3, .kept = "r:KeepTiesAtKthValue"}};

constexpr CommandDefinition Sort(CommandCode code,
                                 bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

} // namespace line_order_params

inline constexpr CommandDefinition SortLinesCommand =
    line_order_params::Sort(SortLinesCode, &RunSortLinesAroundVertices);
inline constexpr CommandDefinition SortLinesAscendingCommand =
    line_order_params::Sort(SortLinesAscendingCode, &RunSortLines<SortLinesByValue, 1>);
inline constexpr CommandDefinition SortLinesDescendingCommand =
    line_order_params::Sort(SortLinesDescendingCode, &RunSortLines<SortLinesByValue, 2>);
inline constexpr CommandDefinition SortRingsAscendingCommand = line_order_params::Sort(
    SortRingsAscendingCode, &RunSortLines<SortLinesAroundVerticesByValue, 1>);
inline constexpr CommandDefinition SortRingsDescendingCommand = line_order_params::Sort(
    SortRingsDescendingCode, &RunSortLines<SortLinesAroundVerticesByValue, 2>);

inline constexpr CommandDefinition RankArcsCommand{.code = RankArcsCode,
                                                   .grammar = "net byte",
                                                   .needs = line_order_params::NetworkNeeds,
                                                   .params = line_order_params::OrderParams,
                                                   .run = &RunRankArcs,
                                                   .result = CommandResult::Network,
                                                   .newNetwork = NewNetworkChoice::AskedWhenLarge,
                                                   .failedWarning = "Network must be directed.",
                                                   .failedLineWarning =
                                                       "Network must be directed."};

inline constexpr CommandDefinition KeepExtremeArcsCommand{
    .code = KeepExtremeArcsCode,
    .grammar = "net int int byte",
    .needs = line_order_params::NetworkNeeds,
    .params = line_order_params::KeepExtremeParams,
    .run = &RunKeepExtremeArcs,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .failedWarning = "Network must be directed.",
    .failedLineWarning = "Network must be directed."};

} // namespace vanzo
