// Acyclic networks: the topological order, depth levels and the earliest
// and latest times of a longest-path computation (the building blocks of
// citation weights, critical paths and main paths), and the commands Depth
// Partition, Select First / Last Vertices and Topological Ordering. An edge
// counts as two opposite arcs and a loop as an arc, so neither is acyclic.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode DepthPartitionCode{'C', "DEP"};
inline constexpr CommandCode FirstVerticesCode{'C', "SELSOURCES"};
inline constexpr CommandCode LastVerticesCode{'C', "SELSINKS"};
inline constexpr CommandCode TopologicalOrderCode{'P', "TOPSORT"};

// order[1..k] := the vertices in topological order: those without entering
// lines first in increasing number, then each vertex when its last entering
// line has been taken (first in, first out). Entries after the k-th keep
// their values. True when all n vertices were ordered. order needs n + 1 entries.
bool ComputeTopologicalOrder(const net1& net, IntArray& order);

// level[v] := 1 for a vertex at which nothing arrives, else 1 + the largest
// level of a predecessor. order must be complete. The largest level.
vint ComputeDepthLevels(const net1& net, const IntArray& order, IntArray& level);

// Earliest and latest times along longest paths, each line lasting its
// weight (LineWeight). At the end work[v] is the number (1, 2, ...) of a
// critical vertex in the order the backward pass completed it, 0 for the
// others; critical is their count. False on a cycle (latest left unset).
// raised.line, when set, lasts raised.value instead of its weight.
struct RaisedLine {
    const lines* line = nullptr;
    double value = 0;
};
bool ComputeLongestPathDepths(const net1& net, RealArray& earliest, RealArray& latest,
                              IntArray& work, bool useValues, vint& critical,
                              RaisedLine raised = {});

// The commands on the current network. MakeDepthPartition: the depth, 0
// (and nothing made) when the network is not acyclic.
vint MakeDepthPartition(Session& s);
bool MakeTopologicalOrdering(Session& s);
void SelectFirstVertices(Session& s);
void SelectLastVertices(Session& s);

} // namespace vanzo
