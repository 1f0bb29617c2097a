// Paths between two vertices: one shortest path, all shortest paths and
// walks of limited length, each as a new network of the vertices on the
// result (and, on request, a partition marking them in the source).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"
#include "core/model/paths_between.h"

#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode ShortestPathCode{'N', "SHP"};
inline constexpr CommandCode AllShortestPathsCode{'N', "SHPA"};
// The whole code words of the lines the two searches write: after the
// prefix, L when the line values are the lengths (1: every line counts one),
// then C when the vertices are identified in the source network (N: not).
inline constexpr CommandCode ShortestPath1NCode{'N', "SHP1N"};
inline constexpr CommandCode ShortestPath1CCode{'N', "SHP1C"};
inline constexpr CommandCode ShortestPathLNCode{'N', "SHPLN"};
inline constexpr CommandCode ShortestPathLCCode{'N', "SHPLC"};
inline constexpr CommandCode AllShortestPaths1NCode{'N', "SHPA1N"};
inline constexpr CommandCode AllShortestPaths1CCode{'N', "SHPA1C"};
inline constexpr CommandCode AllShortestPathsLNCode{'N', "SHPALN"};
inline constexpr CommandCode AllShortestPathsLCCode{'N', "SHPALC"};

// The vertices reached so far, in the order they were first reached.
struct ReachedList {
    std::vector<vint> items;
    std::size_t head = 0;
    bool Empty() const { return head == items.size(); }
    void Append(vint v) { items.push_back(v); }
    // The first vertex of the list, 0 when it is empty.
    vint PopFirst();
};

// Removes the vertex of smallest distance (the first reached among equal
// ones) from the list; 0 when the list is empty.
vint PopNearestVertex(ReachedList& list, const std::vector<double>& dist);

// One shortest path from `from` to `to` along the arcs (edges both ways),
// counting lines or adding line values. False, with "Cannot reach ..." in the
// Report, when `to` is not reached; otherwise the path becomes the current
// network (and with identify a partition of the source its current partition).
bool FindShortestPath(Session& s, vint from, vint to, bool useValues, bool identify);

// All shortest paths (maxLength 0) or all walks of length at most maxLength.
bool FindAllShortestPaths(Session& s, vint from, vint to, bool useValues, bool identify,
                          double maxLength);

} // namespace vanzo
