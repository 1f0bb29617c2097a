// The definitions of Network > Create New Network > Transform > Remove >
// Multiple Lines (Sum Values, Number of Lines, Min Value, Max Value, Single
// Line) and Remove > Loops, and the SIMPLS, SIMPLD, SIMPLMIN, SIMPLMAX,
// SIMPLSINGLE and DLOOPS macro rows (in place or new). With nothing to
// remove the run fails and the network the command began with stays
// current: the menu item says so in a plain box (NoMultipleLines, NoLoops), the macro
// line says nothing, holds in place and stops the run when it asked for a
// new network.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/multiple_lines.h"

#include <string_view>

namespace vanzo {

// values: 1 for a new network, 0 to change the current one.
template <bool Loops, int Mode>
bool RunRemoveMultipleLines(CommandRun& r, std::span<const double> values);

namespace multiple_lines_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

template <bool Loops, int Mode> constexpr CommandDefinition Removing(CommandCode code) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = &RunRemoveMultipleLines<Loops, Mode>,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime,
            .lineHoldsInPlace = true};
}

} // namespace multiple_lines_params

inline constexpr CommandDefinition SimplifySumCommand =
    multiple_lines_params::Removing<false, SumValues>(SimplifySumCode);
inline constexpr CommandDefinition SimplifyNumberCommand =
    multiple_lines_params::Removing<false, NumberOfLines>(SimplifyNumberCode);
inline constexpr CommandDefinition SimplifyMinCommand =
    multiple_lines_params::Removing<false, MinValue>(SimplifyMinCode);
inline constexpr CommandDefinition SimplifyMaxCommand =
    multiple_lines_params::Removing<false, MaxValue>(SimplifyMaxCode);
inline constexpr CommandDefinition SimplifySingleCommand =
    multiple_lines_params::Removing<false, SingleLine>(SimplifySingleCode);
inline constexpr CommandDefinition RemoveLoopsCommand =
    multiple_lines_params::Removing<true, SumValues>(RemoveLoopsCode);

// What the menu items say when there was nothing to remove.
inline constexpr std::string_view NoMultipleLines = "No multiple lines.";
inline constexpr std::string_view NoLoops = "No loops.";

} // namespace vanzo
