// The moves of the Draw window's layout as commands, each defined once for
// its menu item and its macro line: the circular first layout, the
// normalisations, resize, translate, reflect, z = 0.5, rotate and the cluster
// areas. Each works on the current network's coordinates (in the window's
// zoom, the whole layout without the window) and writes its log line.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

template <void (*Move)(CommandRun&)> bool RunLayoutMove(CommandRun& r, std::span<const double>) {
    Move(r);
    return true;
}

template <void (*Move)(CommandRun&)>
constexpr CommandDefinition LayoutMoveCommand(CommandCode code) {
    return {.code = code, .run = &RunLayoutMove<Move>, .result = CommandResult::LayoutRedrawn};
}

void CircularFirstLayout(CommandRun& r);
void FitAreaKeepAspect3D(CommandRun& r);
void FitAreaKeepAspect2D(CommandRun& r);
void FitAreaPerAxis(CommandRun& r);
void ReflectY(CommandRun& r);
void ZToHalf(CommandRun& r);

inline constexpr CommandDefinition CircularFirstLayoutCommand =
    LayoutMoveCommand<&CircularFirstLayout>(CircularECode);
inline constexpr CommandDefinition FitAreaKeepAspectCommand =
    LayoutMoveCommand<&FitAreaKeepAspect3D>(Normlayout2ECode);
inline constexpr CommandDefinition FitAreaKeepAspect2DCommand =
    LayoutMoveCommand<&FitAreaKeepAspect2D>(Normlayout2dECode);
inline constexpr CommandDefinition FitAreaPerAxisCommand =
    LayoutMoveCommand<&FitAreaPerAxis>(Normlayout1ECode);
inline constexpr CommandDefinition ReflectYCommand =
    LayoutMoveCommand<&ReflectY>(ReflectyaxisECode);
inline constexpr CommandDefinition ZToHalfCommand = LayoutMoveCommand<&ZToHalf>(Setzto05ECode);

// Resize and translate: three numbers, any numbers; a value that would take
// coordinates beyond the numbers is refused by the run with its field's text.
bool RunResizeLayout(CommandRun& r, std::span<const double> values);
bool RunTranslateLayout(CommandRun& r, std::span<const double> values);

inline constexpr CommandParam ResizeParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "in x-direction",
     .ranged = false,
     .refusal = "Input factor x.",
     .lineArg = 0,
     .proposedDecimals = 6,
     .proposed = 1},
    {.kind = ParamKind::Real,
     .prompt = "in y-direction",
     .ranged = false,
     .refusal = "Input factor y.",
     .lineArg = 1,
     .proposedDecimals = 6,
     .proposed = 1},
    {.kind = ParamKind::Real,
     .prompt = "in z-direction",
     .ranged = false,
     .refusal = "Input factor z.",
     .lineArg = 2,
     .proposedDecimals = 6,
     .proposed = 1},
};
inline constexpr CommandDefinition ResizeLayoutCommand{.code = ResizelayoutECode,
                                                       .grammar = "real real real",
                                                       .caption = "Resize",
                                                       .params = ResizeParams,
                                                       .run = &RunResizeLayout,
                                                       .result = CommandResult::LayoutRedrawn};

inline constexpr CommandParam TranslateParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "in x-direction",
     .ranged = false,
     .refusal = "Input x.",
     .lineArg = 0,
     .proposedDecimals = 6},
    {.kind = ParamKind::Real,
     .prompt = "in y-direction",
     .ranged = false,
     .refusal = "Input y.",
     .lineArg = 1,
     .proposedDecimals = 6},
    {.kind = ParamKind::Real,
     .prompt = "in z-direction",
     .ranged = false,
     .refusal = "Input z.",
     .lineArg = 2,
     .proposedDecimals = 6},
};
inline constexpr CommandDefinition TranslateLayoutCommand{.code = TranslatelayoutECode,
                                                          .grammar = "sreal sreal sreal",
                                                          .caption = "Translate",
                                                          .params = TranslateParams,
                                                          .run = &RunTranslateLayout,
                                                          .result = CommandResult::LayoutRedrawn};

// The angle of the line, counter-clockwise in the layout's coordinates; an
// angle whose rotation would leave the numbers is refused by the run.
bool RunRotateLayout(CommandRun& r, std::span<const double> values);
inline constexpr CommandParam RotateParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Angle in degrees",
     .ranged = false,
     .lineArg = 0,
     .proposedDecimals = 6},
};
inline constexpr CommandDefinition RotateLayoutCommand{.code = RotatelayoutECode,
                                                       .grammar = "sreal",
                                                       .caption = "Input",
                                                       .params = RotateParams,
                                                       .run = &RunRotateLayout,
                                                       .result = CommandResult::LayoutRedrawn,
                                                       .dialog = CommandDialog::OneRealNumber};

// The clusters of the current partition (the line names it) drawn together
// or spread out; without a partition of the network's size nothing moves.
// The dialog takes 0 to 1000, the line any factor.
bool RunResizeClusterAreas(CommandRun& r, std::span<const double> values);
inline constexpr CommandParam ResizeClustersParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Real number between 0.00 and 1000.00",
     .low = 0,
     .high = 1000,
     .lineArg = 1,
     .kept = "w:ResizeClusters",
     .lineUnranged = true},
};
inline constexpr CommandDefinition ResizeClusterAreasCommand{
    .code = ResizeclusterECode,
    .grammar = "part real",
    .caption = "Resize Cluster Area Factor",
    .params = ResizeClustersParams,
    .run = &RunResizeClusterAreas,
    .result = CommandResult::LayoutRedrawn,
    .dialog = CommandDialog::OneRealNumber};

// The fish-eye lenses: the amount and the focus in layout units; the run
// moves x and y in the window's zoom (the whole layout without the window)
// and writes its log line, each number with 5 decimals. The Options >
// Transform > FishEye items ask them in their own dialog with a preview
// (TForm8::AskFishEye).
template <bool Cartesian> bool RunFishEye(CommandRun& r, std::span<const double> values);
// The lens's log line for network `network`: the amount as the caller writes
// it (the run with 5 decimals, the Draw window's click as it was typed), the
// focus with 5 decimals.
std::string FishEyeLine(bool cartesian, std::int64_t network, std::string_view amount, double x,
                        double y);
inline constexpr CommandParam FishEyeParams[] = {
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 0},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 1},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 2},
};
inline constexpr CommandDefinition FishEyeCartesianCommand{.code = FisheyecartECode,
                                                           .grammar = "sreal sreal sreal",
                                                           .params = FishEyeParams,
                                                           .run = &RunFishEye<true>,
                                                           .result = CommandResult::LayoutRedrawn};
inline constexpr CommandDefinition FishEyePolarCommand{.code = FisheyepolarECode,
                                                       .grammar = "sreal sreal sreal",
                                                       .params = FishEyeParams,
                                                       .run = &RunFishEye<false>,
                                                       .result = CommandResult::LayoutRedrawn};

} // namespace vanzo
