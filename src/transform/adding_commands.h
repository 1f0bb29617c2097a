// The definitions of Network > Create New Network > Transform > Replace Loops
// with Duplicates of Vertices (Duplicate only Vertices, Duplicate also
// Incident Lines), Add > Sibling Edges (Input, Output) and Network > Acyclic
// Network > Transform > Add Source and Sink, and the LOOPSTODUPLICATES,
// ADDSIBL1, ADDSIBL0 and ADDSS macro rows. The duplicates' menu items need
// a network with lines (adding_params::MenuLinesNeeds) and end without a
// word without one; a macro line copies a network without lines as well.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/adding.h"

namespace vanzo {

// values: 1 to duplicate the incident lines too (any other: only vertices).
bool RunLoopsToDuplicates(CommandRun& r, std::span<const double> values);
// Edges between vertices of a common predecessor (direction 1) or successor.
template <int Direction> bool RunSiblingEdges(CommandRun& r, std::span<const double> values);
// values: the value of the added arcs.
bool RunAddSourceAndSink(CommandRun& r, std::span<const double> values);

namespace adding_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The menu item's fixed choice, the macro line's argument.
inline constexpr CommandParam AlsoIncidentLinesParams[] = {{.ranged = false, .lineArg = 1}};

inline constexpr CommandParam ArcValueParams[] = {{.kind = ParamKind::Real,
                                                   .prompt = "Values on lines to be added",
                                                   .ranged = false,
                                                   .lineArg = 1,
                                                   .proposedDecimals = 6,
                                                   .proposed = 1}};

constexpr CommandDefinition Siblings(CommandCode code,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::NewNetwork};
}

} // namespace adding_params

inline constexpr CommandDefinition LoopsToDuplicatesCommand{
    .code = LoopsToDuplicatesCode,
    .grammar = "net byte",
    .needs = adding_params::NetworkNeeds,
    .params = adding_params::AlsoIncidentLinesParams,
    .run = &RunLoopsToDuplicates,
    .result = CommandResult::NewNetworkAndPartition};
inline constexpr CommandDefinition SiblingEdgesInputCommand =
    adding_params::Siblings(SiblingEdgesInputCode, &RunSiblingEdges<1>);
inline constexpr CommandDefinition SiblingEdgesOutputCommand =
    adding_params::Siblings(SiblingEdgesOutputCode, &RunSiblingEdges<0>);
// The twin a longer code word names by its character 8 (ADDSIBL1...): "1"
// for a common predecessor, any other for a common successor.
const CommandDefinition* SiblingEdgesByDirectionDigit(std::string_view code);
// A network without a vertex that no line enters or leaves gets nothing;
// the menu item's warning says why (mainwindow/menus/adding_menu_handlers.h).
inline constexpr CommandDefinition AddSourceAndSinkCommand{.code = AddSourceSinkCode,
                                                           .grammar = "net kreal",
                                                           .needs = adding_params::NetworkNeeds,
                                                           .caption = "Add Source and Sink",
                                                           .params = adding_params::ArcValueParams,
                                                           .run = &RunAddSourceAndSink,
                                                           .result = CommandResult::NewNetwork,
                                                           .dialog = CommandDialog::OneRealNumber,
                                                           .failedLineMessage =
                                                               "Cannot add source and sink!"};

} // namespace vanzo
