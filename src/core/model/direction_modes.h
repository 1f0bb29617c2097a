// The direction in which a command counts or walks the lines at a vertex:
// the lines entering it (input), leaving it (output), or all its lines.
// Edges count in every direction.
#pragma once

#include <cstdint>

namespace vanzo {

enum DirectionModes : int { InputMode = 0, OutputMode = 1, AllMode = 2 };

// The direction a macro line or a dialog gives as a number: 0 input,
// 1 output, any other number all.
constexpr DirectionModes DirectionFromNumber(std::int64_t number) {
    return number == InputMode ? InputMode : number == OutputMode ? OutputMode : AllMode;
}

} // namespace vanzo
