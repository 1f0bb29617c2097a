// The definition of Partitions > Info > Cramer's V, Rajski and Spearman
// Rank: the first partition against the second, both of one dimension. The
// menu items fix the kind (1 Cramer's V, 2 Spearman); the macro line carries
// it as the digit after its code word (INFO2CLU1, INFO2CLU2).
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunComparePartitions(CommandRun& r, std::span<const double> values);

namespace comparison_params {

// Two different partitions of one dimension.
bool AreComparable(const Session& s, std::span<clu1* const> objects);

inline constexpr Need ComparableNeeds[] = {
    {.message = "Select two different partitions of same dimensions first!",
     .lineMessage = "Partitions must be of same dimensions!",
     .holdsFor = &AreComparable}};
inline constexpr ObjectParam Partitions[] = {{CommandObject::Partition, 0},
                                             {CommandObject::SecondPartition, 1}};
inline constexpr CommandParam KindParams[] = {{.ranged = false, .codeDigitAt = 8}};

} // namespace comparison_params

inline constexpr CommandDefinition ComparePartitionsCommand{
    .code = Info2CluCode,
    .grammar = "part part2",
    .needs = comparison_params::ComparableNeeds,
    .params = comparison_params::KindParams,
    .run = &RunComparePartitions,
    .objects = comparison_params::Partitions,
    .prefixLength = 8};

} // namespace vanzo
