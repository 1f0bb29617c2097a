// Numbering the vertices along a short closed tour: line values are
// distances, the tour visits every vertex once and returns to its start.
// Starting from the current permutation and then from random orders, three-
// line exchanges shorten the tour; the shortest becomes a new permutation.
// Additional vertices at a fixed distance from all others let a tour stand
// for open paths.
#pragma once

#include "core/base/command_code.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <vector>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode TravellingSalesmanCode{'P', "TSP"};

struct TspOptions {
    std::int64_t repetitions = 1;
    std::int64_t diagonal = 10000;
    std::int64_t additional = 0; // additional vertices
    std::int64_t additionalValue = 10000;
    std::int64_t zeroValue = 0; // what a line value of 0 (or no line) costs
};

// A tour of the vertices 1..N with the distances D (row-major, N x N,
// symmetric off the diagonal).
struct Tour {
    vint size = 0;
    std::vector<double> distance;
    IntArray order;     // positions 1..N
    IntArray successor; // of every vertex 1..N
    double length = 0;

    double D(vint a, vint b) const {
        return distance[static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(b - 1)];
    }
    double LengthOfOrder() const;
};

// Applies the best three-line exchange of each scan until none shortens the
// tour; the order is then rebuilt from vertex 1 and the length recounted.
void ImproveTourThreeOpt(Tour& tour);

// On the current network and permutation (the callers check that they
// exist, agree in dimension and that the permutation is one). False when
// the matrix does not fit in memory (a message was shown).
bool RunTravellingSalesman(Session& s, Random& random, const TspOptions& options);

} // namespace vanzo
