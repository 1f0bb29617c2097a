#include "communities/quality_commands.h"

namespace vanzo {

bool RunVosQualityInfo(CommandRun& r, std::span<const double> values) {
    ReportVosQuality(r.s, values[0]);
    return true;
}

} // namespace vanzo
