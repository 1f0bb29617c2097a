// Making partition, permutation and VertexID objects.
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

// Links a new clu1 of n values (all 0) at the end of the list given
// (PartitionList when isPartition, else PermutationList); current refers to
// it. Its number comes from PartitionCounter or PermutationCounter.
void AppendPartitionNode(Session& s, clu1*& head, clu1*& current, vint n, bool isPartition);

} // namespace vanzo
