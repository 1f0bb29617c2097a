// The definition of Network > Temporal Network > Generate in Time (All, Only
// Different, Interval) and its TIME macro row, matched on 4 characters: the
// code word's letters at 5 tell the kind (ALL, DIF, INT), "PAR" at 8 and
// "VEC" at 11 that the line names the partition and the vector restricted
// to the networks after the source network. The items restrict the current
// partition and vector when they have the network's dimension. The items are
// the standard edition's; in the large editions, which keep no time
// records, a line does nothing and counts as done.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/networks_in_time.h"

namespace vanzo {

bool RunNetworksInTime(CommandRun& r, std::span<const double> values);

namespace networks_in_time_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr ObjectParam Partition[] = {
    {.object = CommandObject::Partition, .lineArg = 1, .carriedWhen = {7, "PAR"}}};
inline constexpr ObjectParam Vector[] = {
    {.object = CommandObject::Vector, .lineArg = 2, .carriedWhen = {10, "VEC"}}};
inline constexpr double LargestTimePoint = 9223372036854775807.0;
// The time points the dialog asks (the line takes any), then the kind: an
// interval (one network, the step 1), only different time points.
inline constexpr CommandParam Params[] = {
    {.prompt = "First Time Point",
     .low = 0,
     .high = LargestTimePoint,
     .refusal = "Input First Time Point.",
     .lineArg = 3,
     .proposed = 1,
     .lineUnranged = true},
    {.prompt = "Last Time Point",
     .low = 0,
     .high = LargestTimePoint,
     .refusal = "Input Last Time Point (larger than First Time Point).",
     .lineArg = 4,
     .proposed = 1,
     .notBelow = 0,
     .lineUnranged = true},
    {.prompt = "Step",
     .low = 1,
     .high = LargestTimePoint,
     .refusal = "Input Step (integer larger than 0).",
     .lineArg = 5,
     .proposed = 1,
     .lineUnranged = true},
    {.kind = ParamKind::Flag, .ranged = false, .lineLetter = 'I', .lineLetterAt = 4},
    {.kind = ParamKind::Flag, .ranged = false, .lineLetter = 'D', .lineLetterAt = 4},
};

} // namespace networks_in_time_params

inline constexpr CommandDefinition NetworksInTimeCommand{
    .code = GenerateInTimeCode,
    .grammar = "net part vec int int int",
    .needs = networks_in_time_params::NetworkNeeds,
    .caption = "Generate Networks in Time Points",
    .params = networks_in_time_params::Params,
    .run = &RunNetworksInTime,
    .result = CommandResult::NetworksPartitionsAndVectorsRefilled,
    .objects = networks_in_time_params::Partition,
    .vectors = networks_in_time_params::Vector,
    .prefixLength = 4,
    .shownWhenFailed = true,
    .lineDoneInLargeEditions = true};

} // namespace vanzo
