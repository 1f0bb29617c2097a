// The definitions of Network > Acyclic Network > Create Partition > Depth
// Partition > Genealogical and Generational and of Operations > Network +
// Partition > Refine Partition > Layers, and the GENLAYER, GENERATION and
// REFLAY macro rows. The option "GEDCOM - Pgraph" as it stands when the
// command runs chooses the genealogical method.
#pragma once

#include "analysis/genealogies.h"
#include "analysis/partition_index_commands.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunGenealogicalLayers(CommandRun& r, std::span<const double> values);
bool RunGenerationalLayers(CommandRun& r, std::span<const double> values);
// A refusal of the refinement has said why; the line still holds.
bool RunRefineLayers(CommandRun& r, std::span<const double> values);

namespace genealogy_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need LayersNeeds[] = {{&HasPartitionOfNetworkSize, "Cannot Refine Partition."}};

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

inline constexpr CommandDefinition RefineLayersCommand{.code = RefineLayersCode,
                                                       .grammar = "part net",
                                                       .needs = genealogy_params::LayersNeeds,
                                                       .run = &RunRefineLayers,
                                                       .result =
                                                           CommandResult::NewPartitionWhenMade};

} // namespace vanzo
