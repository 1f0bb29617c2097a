// The definitions of Network > Acyclic Network > Select First Vertices,
// Select Last Vertices, Create Partition > Depth Partition > Acyclic and
// Create Permutation > Topological Ordering, and the SELSOURCES, SELSINKS,
// DEP and TOPSORT macro rows.
#pragma once

#include "analysis/acyclic.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunSelectFirstVertices(CommandRun& r, std::span<const double> values);
bool RunSelectLastVertices(CommandRun& r, std::span<const double> values);
// False, without a word, when the network is not acyclic.
bool RunDepthPartition(CommandRun& r, std::span<const double> values);
// False, without a word, when the network is not acyclic.
bool RunTopologicalOrdering(CommandRun& r, std::span<const double> values);

namespace acyclic_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The Topological Ordering item ends without a word on a network without
// lines; a macro line runs there.
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};

constexpr CommandDefinition Selection(CommandCode code,
                                      bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::NewPartition};
}

} // namespace acyclic_params

inline constexpr CommandDefinition FirstVerticesCommand =
    acyclic_params::Selection(FirstVerticesCode, &RunSelectFirstVertices);
inline constexpr CommandDefinition LastVerticesCommand =
    acyclic_params::Selection(LastVerticesCode, &RunSelectLastVertices);
// A network that is not acyclic: the menu item warns, a macro line says so
// in a plain message of its own.
inline constexpr CommandDefinition DepthPartitionCommand = [] {
    CommandDefinition d = acyclic_params::Selection(DepthPartitionCode, &RunDepthPartition);
    d.failedWarning = "Network is not acyclic.";
    d.failedLineMessage = "Depth partition not possible!";
    return d;
}();
// A network that is not acyclic: the menu item warns; the macro line holds
// without a word.
inline constexpr CommandDefinition TopologicalOrderingCommand{
    .code = TopologicalOrderCode,
    .grammar = "net",
    .needs = acyclic_params::NetworkNeeds,
    .run = &RunTopologicalOrdering,
    .result = CommandResult::NewPermutation,
    .failedWarning = "Network is not acyclic.",
    .lineHoldsWhenFailed = true};

} // namespace vanzo
