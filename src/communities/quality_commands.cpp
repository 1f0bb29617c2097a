/*
 * Hands the entered values to the two quality reports; both runs return true and drop the cluster
 * count.
 */
#include "communities/quality_commands.h"

namespace vanzo {

bool RunVosQualityInfo(CommandRun& r, std::span<const double> values) {
    ReportVosQuality(r.s, values[0]);
    return true;
}

bool RunModularityInfo(CommandRun& r, std::span<const double> values) {
    ReportModularity(r.s, values[0], values[1]);
    return true;
}

} // namespace vanzo
