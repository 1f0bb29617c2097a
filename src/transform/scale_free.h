// Scale-free random networks grown by preferential attachment: each new
// line's ends are ends of random existing lines (so chosen by degree) or
// uniform among the vertices so far, and a new vertex comes before a line
// with the probability that gives the asked average degree.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode ScaleFreeCode{'N', "SCALEF"};

// The kinds of network and the ways a line is added, numbered as the macro
// line and the log line number them.
enum class ScaleFreeKind { Directed = 1, Undirected = 2, Acyclic = 3 };
enum class ScaleFreeAdding {
    Free = 1,        // both ends chosen as alpha and beta say
    NewestFirst = 2, // the first end is the newest vertex
};

// The kind or the adding numbered k; none for any other number.
std::optional<ScaleFreeKind> ScaleFreeKindNumbered(std::int64_t k);
std::optional<ScaleFreeAdding> ScaleFreeAddingNumbered(std::int64_t k);
// Their numbers.
constexpr int ScaleFreeNumber(ScaleFreeKind kind) {
    return static_cast<int>(kind);
}
constexpr int ScaleFreeNumber(ScaleFreeAdding adding) {
    return static_cast<int>(adding);
}
// The refusal of values out of range.
void RefuseScaleFreeParameters(Session& s);

struct ScaleFreeParameters {
    ScaleFreeKind kind = ScaleFreeKind::Directed;
    ScaleFreeAdding adding = ScaleFreeAdding::Free;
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
