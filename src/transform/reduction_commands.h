// The definitions of Network > Create New Network > Transform > Reduction >
// Subdivisions, Design (McCabe) and Degree, and the REDB, MCCABE, DEGRED and
// DEGREDCLS macro rows.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/reductions.h"

#include <array>

namespace vanzo {

bool RunSubdivisions(CommandRun& r, std::span<const double> values);
// Nothing in the large editions, which hide the item.
bool RunMcCabe(CommandRun& r, std::span<const double> values);
// The minimum degree, recursive (1), the direction and the new-network
// choice; among all vertices or among the current cluster's only.
bool RunDegreeReduction(CommandRun& r, std::span<const double> values);
bool RunDegreeReductionInCluster(CommandRun& r, std::span<const double> values);

namespace reduction_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need McCabeNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Natwork and Partition of equal size needed."}};
inline constexpr Need InClusterNeeds[] = {Needs::Network,
                                          {&HasCluster, "Network and Cluster needed."}};

// The minimum degree (any whole number, asked again while a macro is
// played), the Yes/No question of a recursive reduction (the line carries 0
// for Yes) and the direction (0 input, 1 output, 2 all), which each item
// gives; `at` is the line's argument of the direction.
constexpr std::array<CommandParam, 3> DegreeParams(std::size_t at) {
    return {{{.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
              .prompt = "Input min. degree",
              .ranged = false,
              .lineArg = at + 1},
             {.kind = ParamKind::YesNoByZero,
              .prompt = "Repeat recursively - as long as possible?",
              .ranged = false,
              .lineArg = at + 2},
             {.kind = ParamKind::Whole,
              .low = 0,
              .high = 2,
              .refusal = "Direction must be 0, 1 or 2.",
              .lineArg = at}}};
}
inline constexpr std::array<CommandParam, 3> DegreeReductionParams = DegreeParams(1);
inline constexpr std::array<CommandParam, 3> DegreeReductionInClusterParams = DegreeParams(2);

constexpr CommandDefinition OfDegree(CommandCode code, std::string_view grammar,
                                     std::span<const Need> needs,
                                     std::span<const CommandParam> params,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = grammar,
            .needs = needs,
            .caption = "Minimum degree of each vertex",
            .params = params,
            .run = run,
            .result = CommandResult::NetworkAndNewPartition,
            .dialog = CommandDialog::OneWholeNumber,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = params[0].lineArg + 2,
            .asksWhenPlayed = true,
            .lineRangesFirst = true};
}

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
// The line's new-network choice is 1 for a new network.
inline constexpr CommandDefinition DegreeReductionCommand = reduction_params::OfDegree(
    DegreeReductionCode, "net byte int int one", reduction_params::NetworkNeeds,
    reduction_params::DegreeReductionParams, &RunDegreeReduction);
inline constexpr CommandDefinition DegreeReductionInClusterCommand = reduction_params::OfDegree(
    DegreeReductionInClusterCode, "net clu byte int int one", reduction_params::InClusterNeeds,
    reduction_params::DegreeReductionInClusterParams, &RunDegreeReductionInCluster);

} // namespace vanzo
