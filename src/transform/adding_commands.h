// The definition of Network > Create New Network > Transform > Replace Loops
// with Duplicates of Vertices (Duplicate only Vertices, Duplicate also
// Incident Lines) and the LOOPSTODUPLICATES macro row. The menu items need
// a network with lines (adding_params::MenuLinesNeeds) and end without a
// word without one; a macro line copies a network without lines as well.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/adding.h"

namespace vanzo {

// values: 1 to duplicate the incident lines too (any other: only vertices).
bool RunLoopsToDuplicates(CommandRun& r, std::span<const double> values);

namespace adding_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The menu item's fixed choice, the macro line's argument.
inline constexpr CommandParam AlsoIncidentLinesParams[] = {{.ranged = false, .lineArg = 1}};

} // namespace adding_params

inline constexpr CommandDefinition LoopsToDuplicatesCommand{
    .code = LoopsToDuplicatesCode,
    .grammar = "net byte",
    .needs = adding_params::NetworkNeeds,
    .params = adding_params::AlsoIncidentLinesParams,
    .run = &RunLoopsToDuplicates,
    .result = CommandResult::NewNetworkAndPartition};

} // namespace vanzo
