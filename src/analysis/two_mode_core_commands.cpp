/*
 * Passes command values on to the two-mode core functions by position, first mode before second,
 * so two entries must be present except for the border command, which ignores them. Degrees are
 * cast to whole numbers, while weighted thresholds stay real.
 */
#include "analysis/two_mode_core_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunTwoModeCore(CommandRun& r, std::span<const double> values) {
    MakeTwoModeCorePartition(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]));
    return true;
}

bool RunValuedTwoModeCore(CommandRun& r, std::span<const double> values) {
    MakeValuedTwoModeCorePartition(r.s, values[0], values[1]);
    return true;
}

bool RunTwoModeCoreReview(CommandRun& r, std::span<const double> values) {
    ReportTwoModeCoreReview(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]));
    return true;
}

bool RunTwoModeCoreBorder(CommandRun& r, std::span<const double>) {
    TwoModeCoreBorderCommand(r.s);
    return true;
}

} // namespace vanzo
