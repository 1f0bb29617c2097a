// The Pathfinder reduction: a new network of the lines whose value (a
// dissimilarity) equals the shortest Minkowski-r distance between their ends
// over all paths; r = 0 stands for infinity (the largest value on a path).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode PathfinderCode{'N', "PATHFINDER"};

// The value of a pair without a line.
inline constexpr double PathfinderNoLine = 999999999999999.9;

struct PathfinderDistances {
    vint n = 0;
    std::vector<double> w; // row-major from (1, 1)
    bool completed = true;
    double At(vint r, vint c) const {
        return w[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(n) +
                 static_cast<std::size_t>(c - 1)];
    }
};

// The closed distances. The lines enter the matrix from the network's last
// line and then on from its first, so among parallel lines the one met last
// sets the value. The passes run on a thread of their own; goOn(middle
// vertices done) on the calling thread about every 40 ms, false stops them.
PathfinderDistances ComputePathfinderDistances(const net1& net, double r,
                                               const std::function<bool(vint)>& goOn);

// The command on the current network; the reduced network becomes current.
// False (nothing made) for r < 0, when memory is short, or when cancelled or
// interrupted.
bool ReduceByPathfinder(Session& s, double r);

} // namespace vanzo
