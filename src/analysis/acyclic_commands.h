// The definitions of Network > Acyclic Network > Select First Vertices,
// Select Last Vertices and Create Partition > Depth Partition > Acyclic, and
// the SELSOURCES, SELSINKS and DEP macro rows.
#pragma once

#include "analysis/acyclic.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunSelectFirstVertices(CommandRun& r, std::span<const double> values);
bool RunSelectLastVertices(CommandRun& r, std::span<const double> values);
// False, without a word, when the network is not acyclic.
bool RunDepthPartition(CommandRun& r, std::span<const double> values);

namespace acyclic_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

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

} // namespace vanzo
