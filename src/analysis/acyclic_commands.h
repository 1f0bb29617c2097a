// The definitions of Network > Acyclic Network > Select First Vertices and
// Select Last Vertices, and the SELSOURCES and SELSINKS macro rows.
#pragma once

#include "analysis/acyclic.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunSelectFirstVertices(CommandRun& r, std::span<const double> values);
bool RunSelectLastVertices(CommandRun& r, std::span<const double> values);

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

} // namespace vanzo
