// The definition of Partitions > Info > Cramer's V, Rajski and Spearman
// Rank: the first partition against the second, both of one dimension. The
// menu items fix the kind (1 Cramer's V, 0 Spearman); the macro line carries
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
// 1 for Cramer's V: the code word's "1" after INFO2CLU; any other is
// Spearman.
inline constexpr CommandParam KindParams[] = {
    {.kind = ParamKind::Flag, .ranged = false, .lineLetter = '1', .lineLetterAt = 8}};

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
