/*
 * Turns the value lists of the two valued core commands into options for ValuedCorePartition, and
 * supplies the tests of what the session must hold beforehand.
 */
#include "analysis/valued_core_commands.h"

#include "analysis/degree_commands.h"
#include "analysis/degrees.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"

#include <cmath>

namespace vanzo {

bool HasNetworkAndVector(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentVector != nullptr;
}

// CurrentVector must be set, which HasNetworkAndVector tests. The negated > also refuses equal
// neighbours and NaN, so 1, 2, 2 fails.
bool HasIncreasingVector(const Session& s) {
    const vec& v = *s.CurrentVector;
    for (vint i = 2; i <= v.dimen; ++i)
        if (!(v.p[static_cast<std::size_t>(i)] > v.p[static_cast<std::size_t>(i) - 1]))
            return false;
    return v.dimen >= 1;
}

bool RunValuedCoresByStep(CommandRun& r, std::span<const double> values) {
    ValuedCoreOptions o;
    o.first = values[0];
    o.step = values[1];
    // An infinite or NaN first threshold ends the run before ValuedCorePartition is called.
    if (!std::isfinite(o.first)) {
        ShowWarning(r.s, std::string(valued_core_params::StepRefusal));
        return false;
    }
    o.mode = KeepDirection(r.s, values[2]);
    o.useMax = values[3] != 0;
    ValuedCorePartition(r.s, o);
    return true;
}

bool RunValuedCoresByVector(CommandRun& r, std::span<const double> values) {
    ValuedCoreOptions o;
    o.mode = KeepDirection(r.s, values[0]);
    o.useMax = values[1] != 0;
    o.byVector = true;
    o.first = o.step = -1;
    o.thresholds = r.s.CurrentVector;
    ValuedCorePartition(r.s, o);
    return true;
}

} // namespace vanzo
