// The definition of the WARN line, written by hand in macro files: when the
// current network (token 2) has more vertices than the limit, "Network has
// <n> vertices. Stop macro execution?"; Yes stops the run. No menu item.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunSizeWarning(CommandRun& r, std::span<const double> values);

namespace size_warning_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr CommandParam Limit[] = {{.ranged = false, .lineArg = 0}};

} // namespace size_warning_params

inline constexpr CommandDefinition SizeWarningCommand{.code = WarnCode,
                                                      .grammar = "int",
                                                      .needs = size_warning_params::NetworkNeeds,
                                                      .params = size_warning_params::Limit,
                                                      .run = &RunSizeWarning};

} // namespace vanzo
