/*
 * Turns the values of a command run, which arrive as doubles, into whole numbers for the report
 * functions; both handlers return true whatever those do.
 */
#include "analysis/network_info_commands.h"

#include "analysis/network_info.h"

#include <cstdint>

namespace vanzo {

bool RunNetworkInfo(CommandRun& r, std::span<const double> values) {
    NetworkInfoCommand(r.s, static_cast<int>(static_cast<std::int64_t>(values[0])),
                       static_cast<int>(static_cast<std::int64_t>(values[1])));
    return true;
}

bool RunRelationsInfo(CommandRun& r, std::span<const double> values) {
    ReportMultipleRelationsInfo(r.s, static_cast<std::int64_t>(values[0]));
    return true;
}

} // namespace vanzo
