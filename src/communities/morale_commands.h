// The definition of Network > Signed Network > Create Partition > Zeleny
// Approach* and its MORALE macro row: the partition that optimises the sum or
// the minimum of the clusters' morale scores, from the current partition.
#pragma once

#include "communities/morale.h"
#include "core/frame/command_definition.h"

#include <cstdint>
#include <limits>
#include <string>

namespace vanzo {

// values: repetitions, minimum and maximum size of clusters, kind.
bool RunMorale(CommandRun& r, std::span<const double> values);

// The current network's number of vertices.
std::int64_t MoraleNetworkSize(const Session& s);
double MoraleMaximumHigh(const Session& s, std::span<const double> before);
// "[minimum..n]." after the refusal's words.
std::string MoraleMaximumRefusal(const Session& s, std::span<const double> before);
// The menu item refuses a partition with a cluster 0 before its dialog (the
// procedure refuses it in the same words for the line).
bool HasNoZeroInPartition(const Session& s);

namespace morale_params {

inline constexpr std::string_view ValueZero = "Value 0 in Partition not allowed.";
inline constexpr Need MoraleNeeds[] = {Needs::NetworkAndPartitionOfEqualSize};
inline constexpr Need MenuNeeds[] = {{&HasNoZeroInPartition, ValueZero}};

inline constexpr CommandParam Params[] = {
    {.kind = ParamKind::Whole32,
     .prompt = "Number of repetitions",
     .low = 1,
     .high = std::numeric_limits<std::int32_t>::max(),
     .refusal = "Input number of repetitions.",
     .lineArg = 2,
     .kept = "r:MoraleRepetitions"},
    {.kind = ParamKind::Whole32,
     .prompt = "Minimum number of vertices in clusters ",
     .low = 1,
     .refusal = "Input minimum number of vertices in clusters [1..{high}].",
     .lineArg = 3,
     .kept = "r:MoraleMinimum",
     .sizedHigh = &MoraleNetworkSize},
    {.kind = ParamKind::Whole32,
     .prompt = "Maximum number of vertices in clusters ",
     .low = 1,
     .lineArg = 4,
     .kept = "r:MoraleMaximum",
     .notBelow = 1,
     .highFor = &MoraleMaximumHigh,
     .refusalFor = &MoraleMaximumRefusal},
    {.kind = ParamKind::Whole32,
     .prompt = "Optimize: 1 - Sum of Sm, 2 - Min of Sm",
     .low = MoraleNumber(MoraleKind::Sum),
     .high = MoraleNumber(MoraleKind::Minimum),
     .refusal = "Select type of optimization:\n  1: Optimize Sum of Morale Scores.\n  2: "
                "Optimize Minimum of Morale Scores.",
     .lineArg = 5,
     .kept = "r:MoraleKind"},
};

} // namespace morale_params

inline constexpr CommandDefinition MoraleCommand{.code = MoraleCode,
                                                 .grammar = "net part int int int int",
                                                 .needs = morale_params::MoraleNeeds,
                                                 .caption = "Zeleny Approach",
                                                 .params = morale_params::Params,
                                                 .run = &RunMorale,
                                                 .result = CommandResult::NewPartition,
                                                 .keptWhenRun = true};

} // namespace vanzo
