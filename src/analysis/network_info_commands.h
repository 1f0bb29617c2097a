// The definitions of Info > Network > General, Info > 2-Mode Network > Info
// (INFONET) and Multiple Relations Network > Info (INFOMULNET). The menu
// items give the values that make the report ask them; the line carries
// them. Both codes are matched on their prefix.
#pragma once

#include "analysis/line_value_info.h"
#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunNetworkInfo(CommandRun& r, std::span<const double> values);
// The line goes on whether the table was shown or not.
bool RunRelationsInfo(CommandRun& r, std::span<const double> values);

namespace network_info_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// How many highest or lowest line values to list, and from where; the menu
// items give 0 and 1000000000, which asks them.
inline constexpr CommandParam InfoParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 2}};
// The least number of lines of a relation listed; below 0 asks it.
inline constexpr CommandParam RelationsParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1}};

} // namespace network_info_params

inline constexpr CommandDefinition GeneralNetworkInfoCommand{
    .code = InfoNetCode,
    .grammar = "net sint sint",
    .needs = network_info_params::NetworkNeeds,
    .params = network_info_params::InfoParams,
    .run = &RunNetworkInfo,
    .prefixLength = 7};
inline constexpr CommandDefinition RelationsInfoCommand{.code = RelationsInfoCode,
                                                        .grammar = "net sint",
                                                        .needs = network_info_params::NetworkNeeds,
                                                        .params =
                                                            network_info_params::RelationsParams,
                                                        .run = &RunRelationsInfo,
                                                        .prefixLength = 10};

} // namespace vanzo
