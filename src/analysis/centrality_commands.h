// The definitions of the centralities from breadth-first searches: Network >
// Create Vector > Centrality > Closeness (Input, Output, All), Betweenness and
// Proximity Prestige (Input, Output, All), and the CLOSE, BETWEEN and INFLDOM
// macro rows.
#pragma once

#include "analysis/distance_centrality.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunBetweenness(CommandRun& r, std::span<const double> values);
// values: the direction, kept as the session's direction mode.
bool RunCloseness(CommandRun& r, std::span<const double> values);
// values: the maximal distance (0 or below: no limit), the direction.
bool RunProximityPrestige(CommandRun& r, std::span<const double> values);

namespace centrality_params {

inline constexpr CommandParam Direction{.ranged = false, .lineArg = 1};
inline constexpr CommandParam ClosenessParams[] = {Direction};
// Proposed 0 every time; the direction is the item's.
inline constexpr CommandParam MaxDistance{
    .prompt = "Distance (0 - No limit):", .ranged = false, .lineArg = 1};
inline constexpr CommandParam ProximityParams[] = {MaxDistance, {.ranged = false, .lineArg = 2}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need TwoVertexNeeds[] = {Needs::NetworkOfTwoVertices};

} // namespace centrality_params

inline constexpr CommandDefinition BetweennessVectorCommand{.code = BetweennessCode,
                                                            .grammar = "net",
                                                            .needs =
                                                                centrality_params::NetworkNeeds,
                                                            .run = &RunBetweenness,
                                                            .result = CommandResult::NewVector};
inline constexpr CommandDefinition ClosenessVectorCommand{.code = ClosenessCode,
                                                          .grammar = "net byte",
                                                          .needs = centrality_params::NetworkNeeds,
                                                          .params =
                                                              centrality_params::ClosenessParams,
                                                          .run = &RunCloseness,
                                                          .result = CommandResult::NewVector};
inline constexpr CommandDefinition ProximityPrestigeVectorsCommand{
    .code = ProximityPrestigeCode,
    .grammar = "net int byte",
    .needs = centrality_params::TwoVertexNeeds,
    .caption = "Maximal distance",
    .params = centrality_params::ProximityParams,
    .run = &RunProximityPrestige,
    .result = CommandResult::NewPartitionAndVectors,
    .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
