// k-neighbours: the distance (number of lines) of every vertex from one
// vertex, or from each member of the current cluster, by a breadth-first
// search through the direction filter (0 lines entering a vertex, 1 lines
// leaving it, other values all lines; edges always pass), optionally up to a
// maximum distance. Unreached vertices keep the missing value.
#pragma once

#include "analysis/adjacency.h"
#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>

namespace vanzo {

struct Session;

inline constexpr CommandCode KNeighboursCode{'C', "NEIG"};
inline constexpr CommandCode KNeighboursFromClusterCode{'C', "NEIS"};
inline constexpr CommandCode KNeighboursVectorsCode{'V', "NEIS"};

// dist (n + 1 entries) := the distances from start through adj; vertices
// not reached get MissingValue. maxDistance <= 0: no limit; otherwise
// vertices at maxDistance are not expanded. progress, when set, gets the
// count of vertices expanded every 4096 of them.
void KNeighbourDistances(const Adjacency& adj, vint n, vint start, vint maxDistance, IntArray& dist,
                         const std::function<void(std::int64_t)>& progress = {});

// vertex > 0: a new current partition of the distances from vertex;
// vertex <= 0: one new partition (asVectors: vector) per member of the
// current cluster inside 1..n, each current when made. The direction is
// s.DirectionMode. False, with a warning, for a vertex outside the network,
// a cluster without a member inside it, or objects that would not fit in
// memory (nothing is made). The searches run beside the windows: a stop
// during the one vertex's search makes nothing; from a cluster, the
// members searched so far are kept and logged, and " Interrupted." said.
bool KNeighbours(Session& s, vint vertex, vint maxDistance, bool asVectors);

// The dialog for one vertex (number or part of a label) and the maximum
// distance, proposing them (vertex 1 when it is above n), asked again until
// both are valid; false on Cancel.
bool AskKNeighboursVertex(Session& s, vint& vertex, vint& maxDistance);

} // namespace vanzo
