// The definition of Vector > Make Partition > by Intervals > First Threshold
// and Step, and its MAKEVECPARSTEP macro row: the partition of the current
// vector's values by intervals of the step from the first threshold. The
// dialog proposes 0 and 1 every time and refuses a step that is not above 0;
// a line's step goes to the procedure as read, which refuses a step of 0 in
// its own words.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"

#include <optional>
#include <string>

namespace vanzo {

bool RunVectorToPartitionByStep(CommandRun& r, std::span<const double> values);
std::optional<std::string> RefuseStepNotAboveZero(const Session& s, std::span<const double> before,
                                                  double step);

namespace vector_to_partition_params {

inline constexpr CommandParam StepParams[] = {{.kind = ParamKind::Real,
                                               .prompt = "First Threshold",
                                               .ranged = false,
                                               .refusal = "Input First Threshold.",
                                               .lineArg = 1,
                                               .proposedDecimals = 6,
                                               .proposed = 0},
                                              {.kind = ParamKind::Real,
                                               .prompt = "Step (>0)",
                                               .ranged = false,
                                               .refusal = "Input Step (>0).",
                                               .lineArg = 2,
                                               .proposedDecimals = 6,
                                               .proposed = 1,
                                               .lineUnranged = true,
                                               .refuses = &RefuseStepNotAboveZero}};

} // namespace vector_to_partition_params

inline constexpr CommandDefinition VectorToPartitionByStepCommand{
    .code = MakeVecParStepCode,
    .grammar = "vec kreal kreal",
    .needs = vector_params::VectorNeeds,
    .caption = "Thresholds",
    .params = vector_to_partition_params::StepParams,
    .run = &RunVectorToPartitionByStep,
    .result = CommandResult::NewPartition};

} // namespace vanzo
