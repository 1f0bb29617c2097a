// The definitions of community detection: the Louvain method and VOS
// clustering, each with one refinement or multi-level refinement. The
// Network > Create Partition > Communities items (and their signed twins) and
// the MODULARITY, MODULARITYML, VOSSINGLE and VOSML macro rows read them.
#pragma once

#include "analysis/partition_indices.h"
#include "communities/louvain.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values in the dialog's order: resolution, restarts, (iterations,) levels,
// repetitions, (alpha).
bool RunLouvainSingle(CommandRun& r, std::span<const double> values);
// Expects six values with iterations third, one more than the single form, matching
// LouvainMultiLevelParams entry for entry.
bool RunLouvainMultiLevel(CommandRun& r, std::span<const double> values);
// VOS has no alpha, so four values arrive here and five in the multi-level form below.
bool RunVosSingle(CommandRun& r, std::span<const double> values);
bool RunVosMultiLevel(CommandRun& r, std::span<const double> values);

namespace community_params {

// The range texts below spell this limit out as 1000000000.00, so a change here must be made in
// them too.
inline constexpr double MaxResolution = 1000000000;
inline constexpr std::string_view LevelsRefusal =
    "Input Maximum Number of Levels in each Iteration [1..10000]";

// The fields every form shares; arg: the macro line's argument.
inline constexpr CommandParam Resolution(std::size_t arg) {
    // The dialog asks for the resolution first, but the macro line has it after the integers, so
    // its position shifts with their number: with the network as 0, it is argument 4 after three
    // integers and 5 after four.
    return {.kind = ParamKind::Real32,
            .prompt = "Resolution Parameter [0.00..1000000000.00]",
            .low = 0,
            .high = MaxResolution,
            .refusal = "Input Resolution Parameter [0.00..1000000000.00]",
            .lineArg = arg,
            .kept = "r:LouvainResolution"};
}
// Third of the integers on the macro line, although the dialog asks for it second.
inline constexpr CommandParam Restarts{.prompt = "Number of Random Restarts [1..10000]",
                                       .low = 1,
                                       .high = 10000,
                                       .refusal = "Input Number of Random Restarts [1..10000]",
                                       .lineArg = 3,
                                       .kept = "r:LouvainRestarts"};
// Used by the multi-level forms alone. It sits last among the line's integers, which moves the
// resolution from 4 to 5 and alpha from 5 to 6.
inline constexpr CommandParam Iterations{
    .prompt = "Maximum Number of Iterations in each Restart [1..10000]",
    .low = 1,
    .high = 10000,
    .refusal = "Input Maximum Number of Iterations in each Restart [1..10000]",
    .lineArg = 4,
    .kept = "r:VosIterations"};
// The single-refinement forms ask the levels of each restart, with the
// multi-level forms' refusal.
inline constexpr CommandParam Levels(std::string_view prompt) {
    // Only the prompt differs between the forms; range, refusal, line position and kept key are
    // shared, so a change here reaches all four commands.
    return {.prompt = prompt,
            .low = 1,
            .high = 10000,
            .refusal = LevelsRefusal,
            .lineArg = 1,
            .kept = "r:LouvainLevels"};
}
inline constexpr CommandParam Repetitions{
    .prompt = "Maximum Number of Repetitions in each Level [1..10000]",
    .low = 1,
    .high = 10000,
    .refusal = "Input Number of Repetitions in each Level [1..10000]",
    .lineArg = 2,
    .kept = "r:LevelRepetitions"};
inline constexpr CommandParam Alpha(std::size_t arg) {
    // Closes both the dialog and the macro line of the Louvain forms, so its position is one past
    // the resolution's: 5 or 6.
    return {.kind = ParamKind::Real32,
            .prompt = "Importance of Neg/Pos Modularity (Alpha): [0.00..1.00]",
            .low = 0,
            .high = 1,
            .refusal = "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]",
            .lineArg = arg,
            .kept = "o:alpha",
            .keptDecimals = 2};
}

inline constexpr std::string_view SingleLevels =
    "Maximum Number of Levels in each Restart [1..10000]";
inline constexpr std::string_view MultiLevels =
    "Maximum Number of Levels in each Iteration [1..10000]";

// The order here fixes which value the run function finds at which index: values[0] is the
// resolution and values[4] alpha. Reordering the fields means changing RunLouvainSingle as well.
inline constexpr CommandParam LouvainParams[] = {Resolution(4), Restarts, Levels(SingleLevels),
                                                 Repetitions, Alpha(5)};
// Line order and dialog order differ: a macro line with 10 20 3 50 1 0.5 after the network is
// levels, repetitions, restarts, iterations, resolution, alpha, and reaches the run function as 1,
// 3, 50, 10, 20, 0.5.
inline constexpr CommandParam LouvainMultiLevelParams[] = {
    Resolution(5), Restarts, Iterations, Levels(MultiLevels), Repetitions, Alpha(6)};
inline constexpr CommandParam VosSingleParams[] = {Resolution(4), Restarts, Levels(SingleLevels),
                                                   Repetitions};
inline constexpr CommandParam VosMultiLevelParams[] = {Resolution(5), Restarts, Iterations,
                                                       Levels(MultiLevels), Repetitions};

// Negative lines are not refused here, because the signed items and the macro rows share these
// definitions; NoNegativeLineForLouvain is kept apart for the plain items.
inline constexpr Need DetectionNeeds[] = {Needs::NonEmptyNetwork};

} // namespace community_params

// The grammar must agree with the lineArg of the fields: three integers at 1 to 3 and two reals at
// 4 and 5.
inline constexpr CommandDefinition LouvainCommand{
    .code = LouvainCode,
    .grammar = "net int int int real real",
    .needs = community_params::DetectionNeeds,
    .caption = "Louvain method: Coarsening + Single Refinement",
    .params = community_params::LouvainParams,
    .run = &RunLouvainSingle,
    .result = CommandResult::NewPartition};
inline constexpr CommandDefinition LouvainMultiLevelCommand{
    .code = LouvainMultiLevelCode,
    .grammar = "net int int int int real real",
    .needs = community_params::DetectionNeeds,
    .caption = "Multi-Level Louvain method",
    .params = community_params::LouvainMultiLevelParams,
    .run = &RunLouvainMultiLevel,
    .result = CommandResult::NewPartition};
inline constexpr CommandDefinition VosSingleCommand{
    .code = VosSingleCode,
    .grammar = "net int int int real",
    .needs = community_params::DetectionNeeds,
    .caption = "VOS Clustering: Coarsening + Single Refinement",
    .params = community_params::VosSingleParams,
    .run = &RunVosSingle,
    .result = CommandResult::NewPartition};
inline constexpr CommandDefinition VosMultiLevelCommand{.code = VosMultiLevelCode,
                                                        .grammar = "net int int int int real",
                                                        .needs = community_params::DetectionNeeds,
                                                        .caption = "Multi-Level VOS Clustering",
                                                        .params =
                                                            community_params::VosMultiLevelParams,
                                                        .run = &RunVosMultiLevel,
                                                        .result = CommandResult::NewPartition};

// The plain Louvain items refuse a network with a negative line (the signed
// items and the macro lines run signed Louvain on it).
inline constexpr Need NoNegativeLineForLouvain{
    &HasNoNegativeLine, "There are some negative lines in a network.\nUse special Louvain method "
                        "available for Signed networks."};

} // namespace vanzo
