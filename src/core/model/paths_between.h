// The vertices on the paths between two vertices of a network.
#pragma once

#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

// marks (n + 1 entries, cleared by the caller) := 1 for the vertices on some
// path from `from` to `to`; true when `to` can be reached. When it cannot,
// marks holds the vertices reached from `from`.
bool MarkVerticesOnPathsBetween(const net1& net, IntArray& marks, vint from, vint to);

} // namespace vanzo
