#include "transform/line_order_commands.h"

namespace vanzo {

bool RunSortLinesAroundVertices(CommandRun& r, std::span<const double> values) {
    SortLinesAroundVertices(r.s, values[0] != 0, true, true);
    return true;
}

bool RunRankArcs(CommandRun& r, std::span<const double> values) {
    return RankArcValues(r.s, values[1] != 0, values[0] == 1 ? 1 : 2);
}

} // namespace vanzo
