// The distribution of distances: over all ordered pairs of vertices, or
// the pairs whose first vertex is a member of the current cluster, how many
// lie at each distance (lines counted along the arcs, edges both ways).
// Breadth-first searches from the sources run side by side on threads.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode DistanceDistributionCode{'V', "DISTRDISTALL"};
inline constexpr CommandCode ClusterDistanceDistributionCode{'V', "DISTRDISTCLS"};

struct DistanceDistribution {
    // Entry d (1..largest): the number of ordered pairs at distance d.
    std::vector<std::int64_t> counts{0};
    vint largest = 0;
    std::int64_t pairs = 0; // reachable pairs
    std::int64_t sum = 0;   // of their distances
    // The sources searched (those within 1..n) and the pairs they form.
    std::int64_t sources = 0;
    std::int64_t pairsConsidered = 0;
    // The first source, in the order given, from which the largest distance
    // is reached, and the vertex reached last from it; a source that reaches
    // nothing pairs with itself at distance 0.
    vint first = 0;
    vint last = 0;
    bool stopped = false;
};

// Sources outside 1..n are skipped (and count as done for the progress).
// progress(done) is called now and then from the calling thread; when it
// returns true the work stops (stopped). threads 0: as many as the process may use.
DistanceDistribution
ComputeDistanceDistribution(const net1& net, const std::vector<vint>& sources,
                            const std::function<bool(std::int64_t)>& progress = {},
                            unsigned threads = 0);

// The command on the current network: a new current vector of the counts.
// False, making nothing, when it was stopped.
bool DistanceDistributionCommand(Session& s, bool fromCluster);

} // namespace vanzo
