// The definition of Operations > Network + Permutation > Reorder Network and
// the REOR macro row.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/vertex_renumbering.h"

namespace vanzo {

bool RunReorderNetwork(CommandRun& r, std::span<const double> values);

bool HasNetworkAndPermutationOfItsSize(const Session& s);

namespace renumbering_params {

inline constexpr Need ReorderNeeds[] = {{&HasNetworkAndPermutationOfItsSize, "Cannot Reorder."},
                                        {&HasValidPermutation, "This is not a valid Permutation."}};

} // namespace renumbering_params

inline constexpr CommandDefinition ReorderNetworkCommand{.code = ReorderNetworkCode,
                                                         .grammar = "net perm",
                                                         .needs = renumbering_params::ReorderNeeds,
                                                         .run = &RunReorderNetwork,
                                                         .result = CommandResult::NewNetwork};

} // namespace vanzo
