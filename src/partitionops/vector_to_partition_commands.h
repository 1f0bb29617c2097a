// The definition of Vector > Make Partition > by Intervals > First Threshold
// and Step, and its MAKEVECPARSTEP macro row: the partition of the current
// vector's values by intervals of the step from the first threshold. The
// dialog proposes 0 and 1 every time and refuses a step that is not above 0;
// a line's step goes to the procedure as read, which refuses a step of 0 in
// its own words. And Selected Thresholds (MAKEVECPAR): the thresholds asked
// in the dividing-values dialog, always afresh; the line carries them in
// brackets, and a played line whose thresholds hold "?" asks them again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"
#include "partitionops/vector_to_partition.h"

#include <optional>
#include <string>

namespace vanzo {

bool RunVectorToPartitionByStep(CommandRun& r, std::span<const double> values);
std::optional<std::string> RefuseStepNotAboveZero(const Session& s, std::span<const double> before,
                                                  double step);
bool RunVectorToPartitionByThresholds(CommandRun& r, std::span<const double> values);
// A played line's thresholds that hold "?" asked again in the dialog, with
// its own proposal; false on Cancel.
bool AskThresholdsAgain(Session& s, std::span<double> values, std::span<const std::string> tokens,
                        std::span<std::string> texts);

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

inline constexpr TextParam Thresholds[] = {{.lineArg = 1, .asks = &AskVectorThresholds}};

} // namespace vector_to_partition_params

inline constexpr CommandDefinition VectorToPartitionByStepCommand{
    .code = MakeVecParStepCode,
    .grammar = "vec kreal kreal",
    .needs = vector_params::VectorNeeds,
    .caption = "Thresholds",
    .params = vector_to_partition_params::StepParams,
    .run = &RunVectorToPartitionByStep,
    .result = CommandResult::NewPartition};

inline constexpr CommandDefinition VectorToPartitionByThresholdsCommand{
    .code = MakeVecParCode,
    .grammar = "vec bracketed",
    .needs = vector_params::VectorNeeds,
    .run = &RunVectorToPartitionByThresholds,
    .result = CommandResult::NewPartition,
    .texts = vector_to_partition_params::Thresholds,
    .lineAsks = &AskThresholdsAgain};

} // namespace vanzo
