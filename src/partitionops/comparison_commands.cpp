/*
 * Supplies the precondition check and the run step of the partition comparison command, which
 * passes both partitions on to ComparePartitions.
 */
#include "partitionops/comparison_commands.h"

#include "core/frame/session.h"
#include "partitionops/compare_partitions.h"

namespace vanzo {

namespace comparison_params {

bool AreComparable(const Session&, std::span<clu1* const> objects) {
    return objects[0] != nullptr && objects[1] != nullptr && objects[0] != objects[1] &&
           objects[0]->dimen == objects[1]->dimen;
}

} // namespace comparison_params

// Dereferences both objects untested, so AreComparable must hold first; it also ensures the equal
// dimensions ComparePartitions expects.
bool RunComparePartitions(CommandRun& r, std::span<const double> values) {
    ComparePartitions(r.s, *r.objects[0], *r.objects[1],
                      values[0] != 0 ? PartitionComparison::Crosstab
                                     : PartitionComparison::Spearman);
    return true;
}

} // namespace vanzo
