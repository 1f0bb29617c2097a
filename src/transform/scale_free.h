// Scale-free random networks grown by preferential attachment: each new
// line's ends are ends of random existing lines (so chosen by degree) or
// uniform among the vertices so far, and a new vertex comes before a line
// with the probability that gives the asked average degree.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode ScaleFreeCode{'N', "SCALEF"};

struct ScaleFreeParameters {
    int kind = 1;                    // 1 directed, 2 undirected, 3 acyclic
    int adding = 1;                  // 1 free, 2 the first end is the newest vertex
    std::int64_t nMax = 0, mMax = 0; // Infinity: no bound
    std::int64_t nInit = 1;
    double d = 2, p0 = 0.2, alpha = 0.25, beta = 0;
};

// Up to 100 attempts of GenerateScaleFree; after 100 failures "Generation not
// successful!". True when a network (current) was made.
bool GenerateScaleFreeRetrying(Session& s, Random& random, const ScaleFreeParameters& p);
// One attempt, in its own command frame; false when the line-end array
// proved too small.
bool GenerateScaleFree(Session& s, Random& random, const ScaleFreeParameters& p);

} // namespace vanzo
