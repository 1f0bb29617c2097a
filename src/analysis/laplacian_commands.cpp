/*
 * Puts the chosen direction into the session before running the centrality command, which is
 * handed nothing but the session.
 */
#include "analysis/laplacian_commands.h"

#include "core/frame/session.h"

#include <cstdint>

namespace vanzo {

bool RunLaplacianCentrality(CommandRun& r, std::span<const double> values) {
    r.s.DirectionMode = static_cast<std::uint8_t>(values[0]);
    LaplacianCentralityCommand(r.s);
    return true;
}

} // namespace vanzo
