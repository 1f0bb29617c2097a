#include "analysis/centrality_commands.h"

#include "analysis/degree_commands.h"
#include "core/frame/session.h"

#include <algorithm>
#include <cstdint>

namespace vanzo {

bool RunBetweenness(CommandRun& r, std::span<const double>) {
    return BetweennessCentralityCommand(r.s);
}

bool RunCloseness(CommandRun& r, std::span<const double> values) {
    return ClosenessCentralityCommand(r.s, KeepDirection(r.s, values[0]));
}

bool RunProximityPrestige(CommandRun& r, std::span<const double> values) {
    // A negative distance is no limit, as 0 is, and is logged as 0 so that
    // the line replays.
    const auto distance = std::max<std::int64_t>(static_cast<std::int64_t>(values[0]), 0);
    return ProximityPrestigeCommand(r.s, KeepDirection(r.s, values[1]), distance);
}

} // namespace vanzo
