// Centralities from breadth-first searches from every vertex: betweenness,
// closeness and proximity prestige. Distances count lines; values,
// relations and labels are ignored. Direction filters the lines met at a
// vertex (0 Input: lines entering it, 1 Output: lines leaving it, 2 All);
// edges pass every filter. The network is never changed.
#pragma once

#include "core/frame/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode BetweennessCode{'V', "BETWEEN"};
inline constexpr CommandCode ClosenessCode{'V', "CLOSE"};
inline constexpr CommandCode ProximityPrestigeCode{'V', "INFLDOM"};

// Entries 1..n: the betweenness of each vertex over every ordered pair of
// vertices (Output filter), a second line between two vertices counting as
// a second shortest path. Not normalised. progress(k) after each 200th source.
RealArray BetweennessValues(const net1& net, const std::function<void(vint)>& progress);

// Entries 1..n: the number of vertices each vertex reaches (r) and the sum
// of their distances, through the direction filter.
struct ReachSums {
    std::vector<std::int64_t> reached;
    std::vector<std::int64_t> sum;
    bool connected = true; // every vertex reaches every other one
};
ReachSums ClosenessSums(const net1& net, int direction, const std::function<void(vint)>& progress);

// Entries 1..n: the size of each vertex's domain (the vertices it reaches
// within maxDistance, 0 = no limit) and the sum of their distances.
ReachSums DomainSums(const net1& net, int direction, std::int64_t maxDistance,
                     const std::function<void(vint)>& progress);

// The commands on the current network; the new vector becomes current
// (proximity prestige: also the new partition).
void ComputeBetweennessCentrality(Session& s);
void ComputeClosenessCentrality(Session& s, int direction);
// False, doing nothing, for a network of fewer than 2 vertices (the
// normalised domain size divides by n - 1).
bool ComputeProximityPrestige(Session& s, int direction, std::int64_t maxDistance);

} // namespace vanzo
