// The diameter: a breadth-first search from every vertex along leaving
// lines and edges; the longest of the shortest paths found, with its ends.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>

namespace vanzo {

struct Session;

inline constexpr CommandCode DiameterCode{'N', "DIAMETER"};

struct Diameter {
    // -1 while no search has run (a network without vertices).
    std::int64_t best = -1;
    vint from = 0;
    vint to = 0;
    bool completed = true;
};

struct DiameterOptions {
    // Called before the search from every start vertex that is a multiple of
    // 1000, with the result so far; false stops the work (completed false).
    std::function<bool(vint start, const Diameter& sofar)> progress;
    // Called on the calling thread about every 40 ms while the searches run
    // on threads, with the count of start vertices done; false stops them.
    std::function<bool(vint done)> watch;
    // Searches run side by side on up to this many threads (0: as many as
    // the process may use). The result does not depend on it.
    unsigned threads = 0;
};

// Ties keep the smallest start vertex and, among the farthest vertices of a
// start, the one that left the queue last (lines taken in ring order).
Diameter ComputeDiameter(const net1& net, const DiameterOptions& options);

// The command on the current network: asks above the large-network limit,
// reports the diameter and its ends, sets the first reported constant and
// logs DIAMETER. False when cancelled or interrupted.
bool DiameterInfo(Session& s);

} // namespace vanzo
