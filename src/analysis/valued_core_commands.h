// The definitions of Network > Create Partition > Valued Core > First
// Threshold and Step and Selected Thresholds (Input, Output, All), and the
// VALCORES and VALCORET macro rows. The items give the direction; whether
// the maximum replaces the sum is the check of Use Max instead of Sum, which
// the line carries as the word MAX.
#pragma once

#include "analysis/cores.h"
#include "core/frame/command_definition.h"

#include <limits>

namespace vanzo {

// values: the first threshold, the step, the direction (kept as the
// direction mode; one other than Input and Output is All), 1 for the maximum.
bool RunValuedCoresByStep(CommandRun& r, std::span<const double> values);
// values: the direction and 1 for the maximum; the thresholds are the
// current vector.
bool RunValuedCoresByVector(CommandRun& r, std::span<const double> values);

bool HasNetworkAndVector(const Session& s);
// The current vector's values increase strictly, and there is one at least.
bool HasIncreasingVector(const Session& s);

namespace valued_core_params {

inline constexpr std::string_view StepRefusal = "Input Step (>0).";
inline constexpr std::string_view UseMaxKept = "r:ValuedCoreUseMax";
inline constexpr CommandParam StepParams[] = {{.kind = ParamKind::Real,
                                               .prompt = "First Threshold",
                                               .ranged = false,
                                               .refusal = "Input First Threshold.",
                                               .lineArg = 1,
                                               .proposedDecimals = 6},
                                              {.kind = ParamKind::Real,
                                               .prompt = "Step (>0)",
                                               .low = std::numeric_limits<double>::denorm_min(),
                                               .high = std::numeric_limits<double>::max(),
                                               .refusal = StepRefusal,
                                               .lineArg = 2,
                                               .proposedDecimals = 6,
                                               .proposed = 1},
                                              {.ranged = false, .lineArg = 4},
                                              {.kind = ParamKind::Flag,
                                               .ranged = false,
                                               .lineArg = 3,
                                               .kept = UseMaxKept,
                                               .lineWord = "MAX"}};
inline constexpr CommandParam VectorParams[] = {{.ranged = false, .lineArg = 3},
                                                {.kind = ParamKind::Flag,
                                                 .ranged = false,
                                                 .lineArg = 2,
                                                 .kept = UseMaxKept,
                                                 .lineWord = "MAX"}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need VectorNeeds[] = {
    {&HasNetworkAndVector, "Network and Vector containing threshold values needed."},
    {&HasIncreasingVector, "Thresholds in vector must be increasing numbers."}};

} // namespace valued_core_params

inline constexpr CommandDefinition ValuedCoresByStepCommand{
    .code = ValuedCoresByStepCode,
    .grammar = "net kreal kreal word byte",
    .needs = valued_core_params::NetworkNeeds,
    .caption = "Thresholds",
    .params = valued_core_params::StepParams,
    .run = &RunValuedCoresByStep,
    .result = CommandResult::NewPartition};
inline constexpr CommandDefinition ValuedCoresByVectorCommand{
    .code = ValuedCoresByVectorCode,
    .grammar = "net vec word byte",
    .needs = valued_core_params::VectorNeeds,
    .params = valued_core_params::VectorParams,
    .run = &RunValuedCoresByVector,
    .result = CommandResult::NewPartition};

} // namespace vanzo
