// The definitions of Network > Info > Line Values and Transform > Line
// Values > Recode, and their INFOLINES and RECODEN macro rows. The menu
// items ask the dividing values in the report's own dialog; a line carries
// them as the log wrote them and is not asked. Recode asks on the menu
// whether to recode (and, for a large network, whether in a new network);
// its line carries the choice of a new network and recodes at once.
#pragma once

#include "analysis/line_value_info.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunLineValuesInfo(CommandRun& r, std::span<const double> values);
bool RunRecodeLineValues(CommandRun& r, std::span<const double> values);

namespace line_value_info_params {

// Without a network the items end without a word, and so does a line.
inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The dividing values, as the line carries them; the menu asks them itself.
inline constexpr TextParam InfoDividingValues[] = {{.lineArg = 1, .lineOnly = true}};
inline constexpr TextParam RecodeDividingValues[] = {{.lineArg = 2, .lineOnly = true}};
// Whether the recoded values go into a new network: the menu item starts
// from 1 (Fixed) and the report may turn it to 0 for a large network.
inline constexpr CommandParam RecodeParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1}};

} // namespace line_value_info_params

inline constexpr CommandDefinition LineValuesInfoCommand{
    .code = LineValuesInfoCode,
    .grammar = "net rest300",
    .needs = line_value_info_params::NetworkNeeds,
    .run = &RunLineValuesInfo,
    .texts = line_value_info_params::InfoDividingValues};
inline constexpr CommandDefinition RecodeLineValuesCommand{
    .code = RecodeLineValuesCode,
    .grammar = "net byte sint",
    .needs = line_value_info_params::NetworkNeeds,
    .params = line_value_info_params::RecodeParams,
    .run = &RunRecodeLineValues,
    .result = CommandResult::NetworkNewWhenMade,
    .texts = line_value_info_params::RecodeDividingValues};

} // namespace vanzo
