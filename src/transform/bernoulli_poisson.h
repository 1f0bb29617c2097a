// Bernoulli/Poisson random networks: every candidate pair of vertices is
// joined independently with one probability, found by geometric skips over
// the numbered pairs, so the time grows with the lines made.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode BernoulliPoissonCode{'N', "ERDREN"};

// The kinds of network, numbered as the macro line and the log line number
// them; from BipartiteUndirected on the vertices come in two sets.
enum class BernoulliPoissonKind {
    Undirected = 1,
    Directed = 2,
    Acyclic = 3,
    BipartiteUndirected = 4,
    BipartiteDirected = 5,
    AcyclicBipartite = 6,
    TwoMode = 7,
};

// The kind numbered k (1..7); none for any other number.
std::optional<BernoulliPoissonKind> BernoulliPoissonKindNumbered(std::int64_t k);
// The kind's number.
constexpr int BernoulliPoissonNumber(BernoulliPoissonKind kind) {
    return static_cast<int>(kind);
}
// The kinds of two sets: their first set's size is asked and a partition
// into the sets is made.
constexpr bool HasTwoSets(BernoulliPoissonKind kind) {
    return kind >= BernoulliPoissonKind::BipartiteUndirected;
}

// A candidate pair: from a to b (an edge for the undirected kinds).
struct VertexPair {
    std::int64_t a = 0;
    std::int64_t b = 0;
};

// Decodes the growing numbers s = 1, 2, ... of the candidate pairs of one
// kind on n vertices with the first f in the first set, walking
// forward from the row the previous number reached.
class CandidatePairs {
public:
    CandidatePairs(BernoulliPoissonKind kind, std::int64_t n, std::int64_t f);
    // The number of candidate pairs.
    std::int64_t Count() const { return total_; }
    // The pair of number s (s never below the previous one).
    VertexPair Decode(std::int64_t s);

private:
    BernoulliPoissonKind kind_;
    std::int64_t n_, f_, total_;
    std::int64_t row_ = 1;
    bool secondBlock_ = false;
};

// The probability of each candidate pair for average degree d.
double BernoulliPoissonProbability(BernoulliPoissonKind kind, std::int64_t n, double d,
                                   std::int64_t f);

// The dialog "Bernoulli/Poisson Random Network": the number of vertices
// (proposed the current objects' size, else n), the average degree and, for
// the kinds of two sets, the first set's size; false on Cancel.
bool AskBernoulliPoisson(Session& s, vint& n, double& d, bool twoSets, std::int64_t& firstModeSize);
// The dialog, then the network; d and f proposed and kept.
bool BernoulliPoissonCommand(Session& s, Random& random, vint fallback, double& d,
                             BernoulliPoissonKind kind, std::int64_t& firstModeSize);
// The network (current) and, for the kinds of two sets, the partition into
// the sets (current); false when the degree is refused.
bool GenerateBernoulliPoisson(Session& s, Random& random, vint n, double d,
                              BernoulliPoissonKind kind, std::int64_t firstModeSize);

} // namespace vanzo
