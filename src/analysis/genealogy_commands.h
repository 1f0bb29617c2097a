// The definitions of Network > Acyclic Network > Create Partition > Depth
// Partition > Genealogical and Generational, and the GENLAYER and GENERATION
// macro rows. The option "GEDCOM - Pgraph" as it stands when the command
// runs chooses the genealogical method.
#pragma once

#include "analysis/genealogies.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunGenealogicalLayers(CommandRun& r, std::span<const double> values);
bool RunGenerationalLayers(CommandRun& r, std::span<const double> values);

namespace genealogy_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace genealogy_params

inline constexpr CommandDefinition GenealogicalLayersCommand{.code = GenealogyLayersCode,
                                                             .grammar = "net",
                                                             .needs =
                                                                 genealogy_params::NetworkNeeds,
                                                             .run = &RunGenealogicalLayers,
                                                             .result = CommandResult::NewPartition};
inline constexpr CommandDefinition GenerationalLayersCommand{.code = GenerationalLayersCode,
                                                             .grammar = "net",
                                                             .needs =
                                                                 genealogy_params::NetworkNeeds,
                                                             .run = &RunGenerationalLayers,
                                                             .result = CommandResult::NewPartition};

} // namespace vanzo
