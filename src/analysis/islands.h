// Islands: connected sets of vertices that stand out from their
// surroundings. A line island's internal lines are stronger than every line
// leaving it; a vertex island's vertices are all heavier than the vertices
// around it. Among the nested candidates the largest ones whose size lies in
// [minimum, maximum] are numbered in a partition; the simple variants keep
// only islands with a single peak.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <functional>

namespace vanzo {

struct Session;

inline constexpr CommandCode LineIslandsCode{'C', "ISLANDSLW"};
inline constexpr CommandCode VertexIslandsCode{'C', "ISLANDSVW"};
// The whole code words of the lines: 1 after the prefix for simple islands,
// 2 for all of them.
inline constexpr CommandCode LineIslands1Code{'C', "ISLANDSLW1"};
inline constexpr CommandCode LineIslands2Code{'C', "ISLANDSLW2"};
inline constexpr CommandCode VertexIslands1Code{'C', "ISLANDSVW1"};
inline constexpr CommandCode VertexIslands2Code{'C', "ISLANDSVW2"};

struct IslandOptions {
    vint minSize = 1;
    vint maxSize = 2;
    bool simple = false;
    std::function<void(double)> progress; // percent, at most every 10 seconds by the caller
};

struct LineIslands {
    IntArray island;  // 1..n, 0 outside every island
    RealArray height; // 1..n, the value of the line that made the island
    vint count = 0;
};
LineIslands ComputeLineIslands(const net1& net, const IslandOptions& options);
// island[v] for the vertex weights values[1..n].
vint ComputeVertexIslands(const net1& net, const std::vector<double>& values,
                          const IslandOptions& options, IntArray& island);

// networkMode: 2 no network, 1 a new network of the islands' lines, 0 the
// current network reduced to them in place.
void FindIslandsByLineWeights(Session& s, vint minSize, vint maxSize, bool simple, int networkMode);
void FindIslandsByVertexWeights(Session& s, vint minSize, vint maxSize, bool simple);

} // namespace vanzo
