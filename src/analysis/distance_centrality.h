// Centralities from breadth-first searches from every vertex: betweenness,
// closeness and proximity prestige. Distances count lines; values,
// relations and labels are ignored. Direction filters the lines met at a
// vertex (InputMode: lines entering it, OutputMode: lines leaving it, or all);
// edges pass every filter. The network is never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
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
// a second shortest path. Not normalised. progress(k) after each 200th source;
// watch(sources done) on the calling thread about every 40 ms while the
// searches run on threads, false stopping them (the result is then empty).
RealArray BetweennessValues(const net1& net, const std::function<void(vint)>& progress,
                            const std::function<bool(vint)>& watch = {});

// Entries 1..n: the number of vertices each vertex reaches (r) and the sum
// of their distances, through the direction filter.
struct ReachSums {
    std::vector<std::int64_t> reached;
    std::vector<std::int64_t> sum;
    bool connected = true; // every vertex reaches every other one
    bool completed = true; // false when the watch stopped the searches
};
// progress and watch as for BetweennessValues (progress every 200th source).
ReachSums ClosenessSums(const net1& net, DirectionModes direction,
                        const std::function<void(vint)>& progress,
                        const std::function<bool(vint)>& watch = {});

// Entries 1..n: the size of each vertex's domain (the vertices it reaches
// within maxDistance, 0 = no limit) and the sum of their distances;
// progress every 2000th source.
ReachSums DomainSums(const net1& net, DirectionModes direction, std::int64_t maxDistance,
                     const std::function<void(vint)>& progress,
                     const std::function<bool(vint)>& watch = {});

// The commands on the current network; the new vector becomes current
// (proximity prestige: also the new partition). False when "#" in the
// Report stopped the searches: nothing is made and the current objects stay.
bool BetweennessCentralityCommand(Session& s);
bool ClosenessCentralityCommand(Session& s, DirectionModes direction);
// Also false, doing nothing, for a network of fewer than 2 vertices (the
// normalised domain size divides by n - 1).
bool ProximityPrestigeCommand(Session& s, DirectionModes direction, std::int64_t maxDistance);

} // namespace vanzo
