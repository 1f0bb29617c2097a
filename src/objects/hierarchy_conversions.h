// Hierarchies from partitions (flat or nested), and partitions and
// permutations from hierarchies.
#pragma once

#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;

// Makes a new current hierarchy from the current partition: its clusters
// side by side under the root, or (nested) each inside the one before, the
// higher numbers inside the lower ones (higherNestedInLower) or the other
// way round; with singleVertexNodes every vertex gets a node "v<number>".
// Nothing happens without a current partition.
void HierarchyFromPartition(Session& s, hier*& h, bool nested, bool higherNestedInLower,
                            bool singleVertexNodes);

// The two builders, into a hierarchy that has only its root. Values from 0
// up to below Infinity are clusters; the others are left out.
void BuildFlatHierarchy(hier& h, const clu1& partition, bool singleVertexNodes);
void BuildNestedHierarchy(hier& h, const clu1& partition, bool higherNestedInLower,
                          bool singleVertexNodes);

// Gives the vertices below Close, Cut and Border nodes their numbers: the
// Close node's id, (Infinity / 10) - the Cut node's id, 0 with marks[v] := 1
// under a Border node; the own vertices of plain nodes get 0. values and
// marks hold entries 1..n, filled by the caller. False when a member lies
// outside 1..n (it is not stored; the walk goes on).
bool ClusterNumbersFromHierarchy(const hier& h, IntArray& values, IntArray& marks, vint n);

// A new current partition from the current hierarchy's node types. False
// after "Error in hierarchy!", with no partition made.
bool PartitionFromHierarchy(Session& s);
// A new current permutation: the vertices in the order the hierarchy lists
// them. False after "Hierarchy does not define permutation!" when that
// order is not a permutation of 1..dimen.
bool PermutationFromHierarchy(Session& s);

} // namespace vanzo
