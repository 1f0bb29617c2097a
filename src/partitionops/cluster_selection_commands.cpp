/*
 * Hands a command's objects and first selection to the partition operations, and supplies the size
 * test of the menu item.
 */
#include "partitionops/cluster_selection_commands.h"

#include "core/model/objects.h"
#include "partitionops/one_partition.h"
#include "partitionops/vertex_id_conversions.h"

namespace vanzo {

bool RunBinarizePartition(CommandRun& r, std::span<const double>) {
    BinarizePartition(r.s, *r.objects[0], r.selections[0]);
    return true;
}

bool RunVertexIdsFromSelectedClusters(CommandRun& r, std::span<const double>) {
    VertexIdsFromSelectedClusters(r.s, *r.objects[0], r.selections[0]);
    return true;
}

bool RunExtractSubVertexIds(CommandRun& r, std::span<const double>) {
    // The objects arrive as VertexIDs, then partition, but the partition is passed first.
    ExtractSubVertexIds(r.s, *r.objects[1], *r.objects[0], r.selections[0]);
    return true;
}

bool HasVertexIdsAndPartitionOfOneSize(const Session&, std::span<clu1* const> objects) {
    // The null tests must precede the reads of dimen.
    return objects.size() == 2 && objects[0] != nullptr && objects[1] != nullptr &&
           objects[0]->dimen == objects[1]->dimen;
}

} // namespace vanzo
