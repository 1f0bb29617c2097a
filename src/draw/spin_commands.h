// Spin > Spin around and its ROT3D line: the 3D layout turned about the spin
// axis by a total angle, in steps. The item asks the angle (360 proposed every
// time) and turns about the window's remembered axis by its remembered step;
// the line carries the axis, which it makes the window's (of length 1), the
// angle and the step. A zero axis has no direction and is refused without a
// word; so is a line without the Draw window.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunSpinAround(CommandRun& r, std::span<const double> values);

inline constexpr CommandParam SpinAroundParams[] = {
    {.kind = ParamKind::Whole32,
     .prompt = "Angle in degrees",
     .ranged = false,
     .lineArg = 3,
     .proposed = 360},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 0, .kept = "w:SpinNormalX"},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 1, .kept = "w:SpinNormalY"},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 2, .kept = "w:SpinNormalZ"},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 4, .kept = "w:SpinStep"},
};

inline constexpr CommandDefinition SpinAroundCommand{.code = Rot3dECode,
                                                     .grammar = "sreal sreal sreal sint sreal",
                                                     .caption = "Spin",
                                                     .params = SpinAroundParams,
                                                     .run = &RunSpinAround,
                                                     .result = CommandResult::LayoutShownFirst,
                                                     .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
