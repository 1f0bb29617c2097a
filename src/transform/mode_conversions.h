// Moving between one-mode and two-mode networks: the incidence network, a
// one-mode network written as a two-mode one and back, dropping the split,
// and normalising line values by the loops of a network made from a
// two-mode one.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;

inline constexpr CommandCode IncidenceCode{'N', "INCIDENCE2MODE"};
inline constexpr CommandCode OneModeToTwoModeCode{'N', "1MODE2MODE"};
inline constexpr CommandCode TwoModeToOneModeCode{'N', "2MODE1MODE"};
inline constexpr CommandCode TwoModeColsZeroCode{'N', "2MODE1MODESIMPLE"};
inline constexpr CommandCode NormalizeByLoopsCode{'N', "NORM12"};

// Each makes a new network that becomes the current network (Cols=0 may
// work in place).
void MakeIncidenceNetwork(Session& s);
void OneModeToTwoMode(Session& s);
// Row i and column h + i become vertex i (h = half the vertices); an end
// in the second half always moves by h, so no line leaves the network.
void TwoModeToOneModeRowsEqualCols(Session& s);
void TwoModeToOneModeColsZero(Session& s, bool asNewNetwork);

// What a line value is divided by: the geometric mean of its ends' loops,
// the loop of its terminal or initial vertex, the smaller or the larger
// loop, or (keeping only the lines from the smaller, or from the larger,
// loop) that of its initial or terminal vertex. The number is the line's.
enum class LoopNormalization {
    Geo = 1,
    Input = 2,
    Output = 3,
    Min = 4,
    Max = 5,
    MinDir = 6,
    MaxDir = 7,
};
// The kind numbered k (1..7); none for any other number.
std::optional<LoopNormalization> LoopNormalizationNumbered(std::int64_t k);
constexpr int LoopNormalizationNumber(LoopNormalization kind) {
    return static_cast<int>(kind);
}

enum class NormalizeResult { Done, ZeroLoop, NegativeLoop };
// Refuses (nothing made) when a loop value is below 0.0001 in absolute
// value, and Geo when a loop value is negative (its square root).
NormalizeResult NormalizeOneModeByLoops(Session& s, LoopNormalization kind);
// The message of a refusal.
const char* NormalizeRefusal(NormalizeResult r);

} // namespace vanzo
