// Layout > EigenValues and its EIGEN line: the layout from 2 or 3 selected
// eigenvectors of the current network. The item asks the eigenvalue
// numbers in a question of its own (AskSelectedEigenvalues) and runs with
// the window's values of lines; the line carries the three numbers, the
// values-of-lines letter (an empty word: the last eigenvector layout's)
// and the least number of Lanczos steps. The line holds when the layout
// refuses, and the window is painted all the same.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunSelectedEigenvectors(CommandRun& r, std::span<const double> values);
// The line's values-of-lines word as its first letter; 0 for an empty word.
bool ReadEigenvectorModeWord(Session& s, std::span<double> values,
                             std::span<const std::string> tokens, std::span<std::string> texts);

inline constexpr CommandParam SelectedEigenvectorsParams[] = {
    {.ranged = false, .lineArg = 0},
    {.ranged = false, .lineArg = 1},
    {.ranged = false, .lineArg = 2},
    // The values of lines by their letter ('n', 's', 'd'); 0 for the last
    // eigenvector layout's.
    {.ranged = false, .lineArg = 3},
    // The least number of Lanczos steps (0: chosen from the network's size).
    {.ranged = false, .lineArg = 4},
};

inline constexpr CommandDefinition SelectedEigenvectorsCommand{
    .code = EigenECode,
    .grammar = "int int int word int",
    .params = SelectedEigenvectorsParams,
    .run = &RunSelectedEigenvectors,
    .result = CommandResult::LayoutRedrawn,
    .lineHoldsWhenFailed = true,
    .lineAsks = &ReadEigenvectorModeWord};

} // namespace vanzo
