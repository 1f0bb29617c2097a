// Conversions between partitions and VertexID objects (the permutation list's
// objects, which in the large editions name each vertex by a number).
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct Session;
struct clu1;

// The vertices whose value is selected, in increasing order, as a new VertexID
// object. No command frame: only the log line.
void VertexIdsFromSelectedClusters(Session& s, const clu1& partition, const std::string& selection);
// ids[k] of every vertex k whose value in the partition is selected.
void ExtractSubVertexIds(Session& s, const clu1& partition, const clu1& ids,
                         const std::string& selection);
// The current VertexID object's values as a new partition.
void PartitionFromVertexIds(Session& s);
// The current partition's values as a new VertexID object; false, with
// "Error - Number 0 in Partition!" and nothing made, when a value is 0.
bool VertexIdsFromPartition(Session& s);
// A 0/1 partition of dimension d: 1 at every vertex the VertexIDs name.
void ExpandVertexIdsToPartition(Session& s, vint d);

} // namespace vanzo
