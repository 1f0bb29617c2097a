// The definitions of Network > Create New Network > Transform > Sort Lines
// (Neighbours around Vertices, Line Values, Line Values around Vertices)
// and Line Values > Replace Arc Values with Ranks, with the SORTLINE,
// SORTLINEASC, SORTLINEDESC, SORTLINEVALVERTEXASC, SORTLINEVALVERTEXDESC
// and RANKARCS macro rows. The menu items need a network with lines
// (line_order_params::MenuLinesNeeds) and end without a word without one;
// a macro line sorts or ranks a network without lines as well.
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

namespace line_order_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The menu item's fixed order, the macro line's argument.
inline constexpr CommandParam OrderParams[] = {{.ranged = false, .lineArg = 1}};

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

} // namespace vanzo
