// The definitions of Partition > Count, Min-Max Vector: the number of
// vertices in each cluster, and with a vector of the partition's size the
// least and the greatest value in each. The menu item runs INFPARVEC when
// the current vector has the partition's size, else INFPAR; the INFPARVEC
// line names its vector, and counts only when it has another size.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunCountByPartition(CommandRun& r, std::span<const double> values);
bool RunMinMaxByPartition(CommandRun& r, std::span<const double> values);

namespace min_max_params {

inline constexpr Need PartitionNeeds[] = {
    {&HasPartition, "Partition (and Vector of equal size) needed."}};

} // namespace min_max_params

inline constexpr CommandDefinition CountByPartitionCommand{.code = InfparCCode,
                                                           .grammar = "part",
                                                           .needs = min_max_params::PartitionNeeds,
                                                           .run = &RunCountByPartition,
                                                           .result = CommandResult::NewPartition};
inline constexpr CommandDefinition MinMaxByPartitionCommand{
    .code = InfParCode,
    .grammar = "part vec",
    .needs = min_max_params::PartitionNeeds,
    .run = &RunMinMaxByPartition,
    .result = CommandResult::NewPartitionAndVectors};

// The twin the menu item runs: with the current vector when it has the
// partition's size.
const CommandDefinition* CountOrMinMax(Session& s);

} // namespace vanzo
