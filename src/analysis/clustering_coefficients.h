// Local clustering: the lines among each vertex's first (CC1) or second
// (CC2) neighbourhood, the coefficients built on them, and for CC1 the
// network's Watts-Strogatz coefficient and transitivity. The network is
// never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode ClusteringCC1Code{'V', "CLUSTCOEFF"};
inline constexpr CommandCode ClusteringCC2Code{'V', "CLUSTC2"};

// True when the lines leaving some vertex (arcs from it, edges at it) reach
// one vertex twice. Two opposite arcs are not multiple lines.
bool HasMultipleLeavingLines(const net1& net);

// Entries 1..n: the lines among the vertices of each vertex's first
// neighbourhood, an arc counted once and an edge twice, loops not counted.
// Counted over the triangles of the neighbour graph, side by side on
// threads for large networks; progress(v) now and then.
std::vector<std::int64_t> FirstNeighbourhoodLineCounts(const net1& net,
                                                       const std::function<void(vint)>& progress);
// The same among the vertices within distance 2 of each vertex.
std::vector<std::int64_t> SecondNeighbourhoodLineCounts(const net1& net,
                                                        const std::function<void(vint)>& progress);

// The command: false, with the message and nothing made, for a network with
// multiple lines. The partition and then the two vectors are made; the
// second vector is current.
bool ComputeClusteringCoefficients(Session& s, bool secondNeighbourhood);

} // namespace vanzo
