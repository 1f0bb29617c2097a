// Vectors with partitions and permutations: shrinking a vector by a
// partition, extracting the values of selected clusters, ordering the
// vertices by a vector, cutting a vector by truncation, copying partitions
// and permutations to vectors, counting clusters with the minimum and
// maximum of a vector per cluster, and the functional compositions.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct Session;

// Stands for plus or minus infinity in minima, maxima and compositions.
inline constexpr double LargeReal = 999999999999999.9;

// The current vector shrunk by the current partition (the vertices of
// cluster keep each stay alone); rule 1 sum, 2 mean, 3 min, 4 max, 5 median.
// False, with a warning and nothing made, when the partition holds missing
// cluster numbers (they would serve as positions in the new vector).
bool ShrinkVector(Session& s, vint keep, int rule);
// The values of the vertices whose cluster is selected ("[...]" text).
void ExtractSubvector(Session& s, const std::string& selection);
// Position i holds the vertex with the i-th smallest value (the heap sort's
// order among equal values).
void VectorToPermutation(Session& s);
// |Trunc(x)|; false, with a warning and nothing made, when a value does not
// fit a cluster number.
bool VectorToPartitionByTruncating(Session& s);
void PartitionToVector(Session& s);
void PermutationToVector(Session& s);
// The size of every cluster 1..m (m the largest cluster number) and, with
// the vector, the largest and smallest value per cluster. False, with a
// warning and nothing made, when m is far beyond the partition's size.
bool CountMinMaxByPartition(Session& s, bool withVector);
void ComposePartitionWithVector(Session& s);
// Without the command frame: only the log line.
void ComposePermutationWithVector(Session& s);

} // namespace vanzo
