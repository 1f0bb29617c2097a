/*
 * Connects command arguments to the line-value functions that need a fixed option or an extra
 * argument. Functions without a result report success; the power command passes its refusal on.
 */
#include "transform/line_value_commands.h"

namespace vanzo {

bool RunPowerLineValues(CommandRun& r, std::span<const double> values) {
    return PowerLineValues(r.s, values[0], values[1] != 0);
}

bool RunLineValuesToOne(CommandRun& r, std::span<const double> values) {
    // The last argument chooses between plain ones (false) and signs (true).
    SetLineValuesToOne(r.s, values[0] != 0, false);
    return true;
}

bool RunSignedLineValuesToOne(CommandRun& r, std::span<const double> values) {
    SetLineValuesToOne(r.s, values[0] != 0, true);
    return true;
}

bool RunNormalizeLineValuesBySum(CommandRun& r, std::span<const double> values) {
    NormalizeLineValues(r.s, "Sum", values[0] != 0);
    return true;
}

bool RunNormalizeLineValuesByMax(CommandRun& r, std::span<const double> values) {
    NormalizeLineValues(r.s, "Max", values[0] != 0);
    return true;
}

} // namespace vanzo
