// The definitions of Network > 2-Mode Network > Core (2-Mode, Valued 2-Mode
// Core, 2-Mode Review and 2-Mode Border) and the CORE2M, CORE2MS, CORE2MOVER
// and CORE2MBORDER macro rows. The menu items refuse a 1-mode network
// (two_mode_core_params::MenuTwoModeNeeds); a macro line runs on it.
#pragma once

#include "analysis/two_mode_cores.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the minimum degrees (or weighted degrees) of the two modes.
bool RunTwoModeCore(CommandRun& r, std::span<const double> values);
// Hands both thresholds on as reals, without the cast to whole numbers used for plain degrees.
bool RunValuedTwoModeCore(CommandRun& r, std::span<const double> values);
bool RunTwoModeCoreReview(CommandRun& r, std::span<const double> values);
// The values are not read, which fits a definition without parameters.
bool RunTwoModeCoreBorder(CommandRun& r, std::span<const double> values);

namespace two_mode_core_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// Pairs a test with the message for when it fails. The definitions below name NetworkNeeds
// instead, so the stricter test does not reach macro lines through them.
inline constexpr Need MenuTwoModeNeeds[] = {
    {&HasTwoModeNetwork, "Selected network is not a 2-Mode network."}};

// Any whole number of 32 bits.
constexpr CommandParam MinimumDegree(std::string_view prompt, std::string_view refusal,
                                     std::size_t lineArg, std::string_view kept) {
    // The run receives the number as a double, which holds every 32-bit whole number exactly. With
    // ranged off, zero and negative numbers are accepted too.
    return {.kind = ParamKind::Whole32,
            .prompt = prompt,
            .ranged = false,
            .refusal = refusal,
            .lineArg = lineArg,
            .kept = kept};
}
// The order gives the positions in values: the first entry arrives as values[0], the first mode.
// Swapping entries would swap the modes without any error.
inline constexpr CommandParam CoreParams[] = {
    MinimumDegree("Min Degree in the First Mode", "Input Min Degree in the First Mode.", 1,
                  "r:TwoModeCoreFirst"),
    MinimumDegree("Min Degree in the Second Mode", "Input Min Degree in the Second Mode.", 2,
                  "r:TwoModeCoreSecond")};
// Same questions as CoreParams but under other kept names, so the review and the core do not
// overwrite each other's last answers.
inline constexpr CommandParam ReviewParams[] = {
    MinimumDegree("Min Degree in the First Mode", "Input Min Degree in the First Mode.", 1,
                  "r:TwoModeReviewFirst"),
    MinimumDegree("Min Degree in the Second Mode", "Input Min Degree in the Second Mode.", 2,
                  "r:TwoModeReviewSecond")};
// Any real, kept with 5 decimals and proposed with 6; the run gets it as typed.
constexpr CommandParam Threshold(std::string_view prompt, std::string_view refusal,
                                 std::size_t lineArg, std::string_view kept) {
    // A typed 0.1234567 is kept as 0.12346 and next proposed as 0.123460, while the current run
    // still works with 0.1234567.
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .refusal = refusal,
            .lineArg = lineArg,
            .kept = kept,
            .keptDecimals = 5,
            .proposedDecimals = 6,
            .runsTyped = true};
}
inline constexpr CommandParam ValuedCoreParams[] = {
    Threshold("Min Weighted Degree in the First Mode",
              "Input Min Weighted Degree in the First Mode.", 1, "r:ValuedTwoModeCoreFirst"),
    Threshold("Min Weighted Degree in the Second Mode",
              "Input Min Weighted Degree in the Second Mode.", 2, "r:ValuedTwoModeCoreSecond")};

} // namespace two_mode_core_params

// The grammar, the lineArg numbers and the run function must agree: after net come two whole
// numbers, arguments 1 and 2, read as values[0] and values[1]. A change to one needs the others
// changed.
inline constexpr CommandDefinition TwoModeCoreCommand{.code = TwoModeCoreCode,
                                                      .grammar = "net int int",
                                                      .needs = two_mode_core_params::NetworkNeeds,
                                                      .caption = "2-Mode Core",
                                                      .params = two_mode_core_params::CoreParams,
                                                      .run = &RunTwoModeCore,
                                                      .result = CommandResult::NewPartition};
// Here the grammar says real, to match the Real kind of its parameters.
inline constexpr CommandDefinition ValuedTwoModeCoreCommand{
    .code = ValuedTwoModeCoreCode,
    .grammar = "net real real",
    .needs = two_mode_core_params::NetworkNeeds,
    .caption = "Valued 2-Mode Core",
    .params = two_mode_core_params::ValuedCoreParams,
    .run = &RunValuedTwoModeCore,
    .result = CommandResult::NewPartition};
// No result is declared, unlike for the two cores above, which announce a new partition.
inline constexpr CommandDefinition TwoModeCoreReviewCommand{
    .code = TwoModeCoreReviewCode,
    .grammar = "net int int",
    .needs = two_mode_core_params::NetworkNeeds,
    .caption = "2-Mode Review",
    .params = two_mode_core_params::ReviewParams,
    .run = &RunTwoModeCoreReview};
// With net as the whole grammar there is nothing to ask, so neither params nor a caption is set.
inline constexpr CommandDefinition TwoModeCoreBorderVectorsCommand{
    .code = TwoModeCoreBorderCode,
    .grammar = "net",
    .needs = two_mode_core_params::NetworkNeeds,
    .run = &RunTwoModeCoreBorder,
    .result = CommandResult::VectorsRefilled};

} // namespace vanzo
