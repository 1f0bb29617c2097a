/*
 * Runs the three degree and core commands, each through KeepDirection, which stores the direction
 * number in the session before the computation gets it as a DirectionModes.
 */
#include "analysis/degree_commands.h"

#include "core/frame/session.h"
#include "core/model/degree_counts.h"

#include <cstdint>

namespace vanzo {

DirectionModes KeepDirection(Session& s, double value) {
    // The cast drops a fraction and needs a value from 0 to 255.
    s.DirectionMode = static_cast<std::uint8_t>(value);
    return DirectionFromNumber(s.DirectionMode);
}

bool RunDegreePartition(CommandRun& r, std::span<const double> values) {
    DegreePartition(r.s, KeepDirection(r.s, values[0]));
    return true;
}

bool RunCorePartition(CommandRun& r, std::span<const double> values) {
    CorePartition(r.s, KeepDirection(r.s, values[0]));
    return true;
}

bool RunDegreeVector(CommandRun& r, std::span<const double> values) {
    DegreeCentrality(r.s, KeepDirection(r.s, values[0]));
    return true;
}

} // namespace vanzo
