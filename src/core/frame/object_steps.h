// The object model's steps that tell the run what they do: the permutation
// cycles as the reported constant, the rings sorted with progress lines, the
// loops-and-mixed check with its warnings, and the disposal of a partition or
// permutation as a command with its log line.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <string_view>

namespace vanzo {

struct Session;

// CountPermutationCycles, also the session's reported constant.
vint PermutationCycles(Session& s, const IntArray& p, IntArray& cycle, vint n);

// Rebuilds every vertex ring sorted by value: order 1 ascending, 2 descending.
void SortIncidentLines(const Session& s, net1& current, std::int64_t count, int order);

// What the current network's lines are: all edges, all arcs, or refused (no
// network or no lines, loops or both edges and arcs, with a warning for the
// last two).
enum class UniformLines { Refused, AllEdges, AllArcs };
UniformLines CheckLoopsAndMixed(const Session& s);

// Unlinks and frees a partition (kindText exactly "partition ") or a
// permutation / VertexID (any other kind text); object := the list head.
// With log the disposal is a command of its own with a log line; with
// decrement the kind's counter is lowered so the number is given again.
// Session references to the freed object move to the list head.
void DisposePartitionOrPermutation(Session& s, clu1*& head, clu1*& object,
                                   std::string_view kindText, bool log, bool decrement);

} // namespace vanzo
