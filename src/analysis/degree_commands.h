// The definitions of degrees and cores: Network > Create Partition > Degree
// and k-Core, Network > Create Vector > Centrality > Degree (each Input,
// Output or All) and the DEGC, CORE and DEGV macro rows.
#pragma once

#include "analysis/cores.h"
#include "analysis/degrees.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the direction as the line gives it (0 input, 1 output, any other
// all), kept as the session's direction mode.
DirectionModes KeepDirection(Session& s, double value);
bool RunDegreePartition(CommandRun& r, std::span<const double> values);
bool RunCorePartition(CommandRun& r, std::span<const double> values);
bool RunDegreeVector(CommandRun& r, std::span<const double> values);

namespace degree_params {

inline constexpr CommandParam Direction{.ranged = false, .lineArg = 1};
inline constexpr CommandParam Params[] = {Direction};
inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace degree_params

inline constexpr CommandDefinition DegreePartitionCommand{.code = DegreePartitionCode,
                                                          .grammar = "net byte",
                                                          .needs = degree_params::NetworkNeeds,
                                                          .params = degree_params::Params,
                                                          .run = &RunDegreePartition,
                                                          .result = CommandResult::NewPartition};
inline constexpr CommandDefinition CorePartitionCommand{.code = CorePartitionCode,
                                                        .grammar = "net byte",
                                                        .needs = degree_params::NetworkNeeds,
                                                        .params = degree_params::Params,
                                                        .run = &RunCorePartition,
                                                        .result = CommandResult::NewPartition};
inline constexpr CommandDefinition DegreeVectorCommand{.code = DegreeVectorCode,
                                                       .grammar = "net byte",
                                                       .needs = degree_params::NetworkNeeds,
                                                       .params = degree_params::Params,
                                                       .run = &RunDegreeVector,
                                                       .result = CommandResult::NewVector};

} // namespace vanzo
