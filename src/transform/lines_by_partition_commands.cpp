#include "transform/lines_by_partition_commands.h"

namespace vanzo {

bool RunIdentifyVertices(CommandRun& r, std::span<const double>) {
    return IdentifyVertices(r.s);
}

bool RunRemoveLinesInsideClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesInsideClusters(r.s, r.selections[0], values[0] != 0);
    return true;
}

bool RunRemoveLinesBetweenClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesBetweenClusters(r.s, values[0] != 0);
    return true;
}

template <bool Increasing>
bool RunDirectByPartition(CommandRun& r, std::span<const double> values) {
    DirectByPartition(r.s, Increasing, values[0] != 0, values[1] != 0);
    return true;
}

template bool RunDirectByPartition<true>(CommandRun&, std::span<const double>);
template bool RunDirectByPartition<false>(CommandRun&, std::span<const double>);

} // namespace vanzo
