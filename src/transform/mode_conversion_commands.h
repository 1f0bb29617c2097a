// The definitions of Network > 2-Mode Network > Transpose 2-Mode and 2-Mode
// to 1-Mode > Rows=Cols, Cols=0 and Normalize 1-Mode, and of Network > Create
// New Network > Transform > 1-Mode to 2-Mode and Incidence Network, with the
// TRAN2M, 2MODE1MODE, 2MODE1MODESIMPLE, NORM12, 1MODE2MODE and
// INCIDENCE2MODE macro rows.
// Transpose 2-Mode refuses a one-mode network and Incidence Network ends
// without a word on a network without lines only from the menu
// (mode_conversion_params::MenuTwoModeNeeds, MenuLinesNeeds).
#pragma once

#include "core/frame/command_definition.h"
#include "transform/mode_conversions.h"
#include "transform/transpose.h"

namespace vanzo {

bool RunTransposeTwoMode(CommandRun& r, std::span<const double> values);
// values: 1 for a new network.
bool RunTwoModeColsZero(CommandRun& r, std::span<const double> values);
// values: the kind of normalisation, 1..7 (Geo, Input, Output, Min, Max,
// MinDir, MaxDir). A loop of value 0 or below refuses it in a plain box.
bool RunNormalizeByLoops(CommandRun& r, std::span<const double> values);

// A two-mode network of as many columns as rows.
bool HasTwoModeNetworkOfEqualModes(const Session& s);

namespace mode_conversion_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuTwoModeNeeds[] = {
    {&HasTwoModeNetwork, "Selected network is not a 2-Mode network."}};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr Need RowsEqualColsNeeds[] = {
    Needs::Network,
    {&HasTwoModeNetworkOfEqualModes,
     "2-Mode Network with the same number of vertices in both subsets needed."}};
inline constexpr Need ColsZeroNeeds[] = {Needs::Network,
                                         {&HasTwoModeNetwork, "2-Mode Network needed."}};

constexpr CommandDefinition NewNetwork(CommandCode code, std::span<const Need> needs,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = needs,
            .run = run,
            .result = CommandResult::NewNetwork};
}

// The menu item's fixed kind, the macro line's argument.
inline constexpr CommandParam NormalizationKindParams[] = {
    {.low = 1, .high = 7, .refusal = "Kind of normalisation must be 1..7.", .lineArg = 1}};

} // namespace mode_conversion_params

inline constexpr CommandDefinition TransposeTwoModeCommand = mode_conversion_params::NewNetwork(
    TransposeTwoModeCode, mode_conversion_params::NetworkNeeds, &RunTransposeTwoMode);
inline constexpr CommandDefinition IncidenceCommand = mode_conversion_params::NewNetwork(
    IncidenceCode, mode_conversion_params::NetworkNeeds, &RunOperation<MakeIncidenceNetwork>);
inline constexpr CommandDefinition OneModeToTwoModeCommand = mode_conversion_params::NewNetwork(
    OneModeToTwoModeCode, mode_conversion_params::NetworkNeeds, &RunOperation<OneModeToTwoMode>);
inline constexpr CommandDefinition TwoModeToOneModeCommand = mode_conversion_params::NewNetwork(
    TwoModeToOneModeCode, mode_conversion_params::RowsEqualColsNeeds,
    &RunOperation<TwoModeToOneModeRowsEqualCols>);
// The menu item makes a new network up to the Limit for Large Network and
// asks above it; the macro line's argument tells it.
inline constexpr CommandDefinition TwoModeColsZeroCommand{
    .code = TwoModeColsZeroCode,
    .grammar = "net byte",
    .needs = mode_conversion_params::ColsZeroNeeds,
    .run = &RunTwoModeColsZero,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 1};
inline constexpr CommandDefinition NormalizeByLoopsCommand{
    .code = NormalizeByLoopsCode,
    .grammar = "net byte",
    .needs = mode_conversion_params::NetworkNeeds,
    .params = mode_conversion_params::NormalizationKindParams,
    .run = &RunNormalizeByLoops,
    .result = CommandResult::NewNetwork};

} // namespace vanzo
