// The definitions of Network > Create New Network > Transform > Reduction >
// Subdivisions and Design (McCabe), and the REDB and MCCABE macro rows.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/reductions.h"

namespace vanzo {

bool RunSubdivisions(CommandRun& r, std::span<const double> values);
// Nothing in the large editions, which hide the item.
bool RunMcCabe(CommandRun& r, std::span<const double> values);

namespace reduction_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need McCabeNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Natwork and Partition of equal size needed."}};

} // namespace reduction_params

inline constexpr CommandDefinition SubdivisionsCommand{.code = SubdivisionsCode,
                                                       .grammar = "net",
                                                       .needs = reduction_params::NetworkNeeds,
                                                       .run = &RunSubdivisions,
                                                       .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition McCabeCommand{.code = McCabeCode,
                                                 .grammar = "net part",
                                                 .needs = reduction_params::McCabeNeeds,
                                                 .run = &RunMcCabe,
                                                 .result = CommandResult::NewNetwork};

} // namespace vanzo
