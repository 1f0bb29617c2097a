#include "transform/lines_by_partition_commands.h"

namespace vanzo {

bool RunIdentifyVertices(CommandRun& r, std::span<const double>) {
    return IdentifyVertices(r.s);
}

bool RunRemoveLinesBetweenClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesBetweenClusters(r.s, values[0] != 0);
    return true;
}

} // namespace vanzo
