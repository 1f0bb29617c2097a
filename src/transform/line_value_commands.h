// The definitions of Network > Create New Network > Transform > Line Values
// (Set All Line Values to 1, Multiply by, Divide by, Add Constant, Constant >
// Min and Max, Absolute, Absolute + Sqrt, Truncate, Exp, Ln, Power,
// Normalize > Sum and Max) and of Network > Signed Network > Set All
// Positive Line Values to 1, Negative to -1, with their macro rows. The
// menu item makes a new network up to the Limit for Large Network and asks
// above it; the macro line's last argument tells it.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/line_values.h"

namespace vanzo {

// values: the constant (for the commands that ask one), then 1 for a new
// network.
template <void (*Operation)(Session&, double, bool)>
bool RunLineValuesWithConstant(CommandRun& r, std::span<const double> values) {
    Operation(r.s, values[0], values[1] != 0);
    return true;
}
bool RunPowerLineValues(CommandRun& r, std::span<const double> values);
template <void (*Operation)(Session&, bool)>
bool RunLineValuesOperation(CommandRun& r, std::span<const double> values) {
    Operation(r.s, values[0] != 0);
    return true;
}
// False when a value is out of the function's range (the procedure warns).
template <bool (*Operation)(Session&, bool)>
bool RunCheckedLineValuesOperation(CommandRun& r, std::span<const double> values) {
    return Operation(r.s, values[0] != 0);
}
bool RunLineValuesToOne(CommandRun& r, std::span<const double> values);
bool RunSignedLineValuesToOne(CommandRun& r, std::span<const double> values);
bool RunNormalizeLineValuesBySum(CommandRun& r, std::span<const double> values);
bool RunNormalizeLineValuesByMax(CommandRun& r, std::span<const double> values);

namespace line_value_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

// A constant asked in the one-field box, proposed the same every time and
// asked again while a macro is played.
constexpr CommandParam Constant(std::string_view prompt, double proposed, std::size_t lineArg) {
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .lineArg = lineArg,
            .proposedDecimals = 6,
            .proposed = proposed};
}

inline constexpr CommandParam MultiplyParams[] = {Constant("Multiply line values by", 1, 2)};
inline constexpr CommandParam DivideParams[] = {Constant("Divide line values by", 1, 2)};
inline constexpr CommandParam AddConstantParams[] = {
    Constant("Constant to add to line values", 0, 1)};
inline constexpr CommandParam MinConstantParams[] = {
    Constant("Minimum of Line Value and Constant", 0, 1)};
inline constexpr CommandParam MaxConstantParams[] = {
    Constant("Maximum of Line Value and Constant", 0, 1)};
inline constexpr CommandParam PowerParams[] = {Constant("Exponent", 1, 2)};

// The new-network flag follows the constant on the macro line.
constexpr CommandDefinition ByConstant(CommandCode code, std::string_view grammar,
                                       std::string_view caption,
                                       std::span<const CommandParam> params,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = grammar,
            .needs = NetworkNeeds,
            .caption = caption,
            .params = params,
            .run = run,
            .result = CommandResult::Network,
            .dialog = CommandDialog::OneRealNumber,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = params[0].lineArg + 1,
            .asksWhenPlayed = true};
}

constexpr CommandDefinition Plain(CommandCode code,
                                  bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net byte",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 1};
}

} // namespace line_value_params

inline constexpr CommandDefinition MultiplyLineValuesCommand = line_value_params::ByConstant(
    MultiplyLineValuesCode, "net word sreal byte", "Multiply by", line_value_params::MultiplyParams,
    &RunLineValuesWithConstant<MultiplyLineValues>);
inline constexpr CommandDefinition DivideLineValuesCommand = line_value_params::ByConstant(
    DivideLineValuesCode, "net word sreal byte", "Divide by", line_value_params::DivideParams,
    &RunLineValuesWithConstant<DivideLineValues>);
inline constexpr CommandDefinition AddToLineValuesCommand = line_value_params::ByConstant(
    AddToLineValuesCode, "net sreal byte", "Add Constant", line_value_params::AddConstantParams,
    &RunLineValuesWithConstant<AddConstantToLineValues>);
inline constexpr CommandDefinition MinWithConstantCommand = line_value_params::ByConstant(
    MinWithConstantCode, "net sreal byte", "Input Constant", line_value_params::MinConstantParams,
    &RunLineValuesWithConstant<MinOfLineValuesAndConstant>);
inline constexpr CommandDefinition MaxWithConstantCommand = line_value_params::ByConstant(
    MaxWithConstantCode, "net sreal byte", "Input Constant", line_value_params::MaxConstantParams,
    &RunLineValuesWithConstant<MaxOfLineValuesAndConstant>);
inline constexpr CommandDefinition PowerLineValuesCommand =
    line_value_params::ByConstant(PowerLineValuesCode, "net word sreal byte", "Power",
                                  line_value_params::PowerParams, &RunPowerLineValues);

inline constexpr CommandDefinition AbsoluteLineValuesCommand =
    line_value_params::Plain(AbsoluteLineValuesCode, &RunLineValuesOperation<AbsoluteLineValues>);
inline constexpr CommandDefinition AbsSqrtLineValuesCommand =
    line_value_params::Plain(AbsSqrtLineValuesCode, &RunLineValuesOperation<AbsSqrtLineValues>);
inline constexpr CommandDefinition TruncateLineValuesCommand = line_value_params::Plain(
    TruncateLineValuesCode, &RunCheckedLineValuesOperation<TruncateLineValues>);
inline constexpr CommandDefinition ExpLineValuesCommand =
    line_value_params::Plain(ExpLineValuesCode, &RunCheckedLineValuesOperation<ExpLineValues>);
inline constexpr CommandDefinition LnLineValuesCommand =
    line_value_params::Plain(LnLineValuesCode, &RunCheckedLineValuesOperation<LnLineValues>);
inline constexpr CommandDefinition LineValuesToOneCommand =
    line_value_params::Plain(LineValuesToOneCode, &RunLineValuesToOne);
inline constexpr CommandDefinition SignedLineValuesToOneCommand =
    line_value_params::Plain(SignedLineValuesToOneCode, &RunSignedLineValuesToOne);
inline constexpr CommandDefinition NormalizeSumCommand =
    line_value_params::Plain(NormalizeSumCode, &RunNormalizeLineValuesBySum);
inline constexpr CommandDefinition NormalizeMaxCommand =
    line_value_params::Plain(NormalizeMaxCode, &RunNormalizeLineValuesByMax);

} // namespace vanzo
