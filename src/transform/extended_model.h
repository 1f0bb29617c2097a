// The extended random network model: a directed network grown step by step
// from isolated vertices; each step adds k arcs, rewires k arcs or adds a
// vertex with k arcs, ends chosen with a preference for high degrees. The
// growth is written as time events to "random.tim".
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>
#include <vector>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode ExtendedModelSimpleCode{'N', "EXTRNDS"};
inline constexpr CommandCode ExtendedModelCode{'N', "EXTRND"};

// The existing vertices 1..count by rank, in order of non-increasing degree.
// A vertex's rank is kept beside the order, so that after several degrees
// changed each vertex is moved from where it stands now.
class DegreeOrder {
public:
    explicit DegreeOrder(vint n);
    vint Degree(vint v) const { return deg_[static_cast<std::size_t>(v)]; }
    vint At(vint rank) const { return order_[static_cast<std::size_t>(rank)]; }
    vint RankOf(vint v) const { return rank_[static_cast<std::size_t>(v)]; }
    vint MaxDegree() const { return maxDeg_; }
    // The degree of v changes by delta; v moves up (delta > 0) or down
    // within ranks 1..last past every vertex of smaller (larger) degree.
    void Raise(vint v, vint delta);
    void LowerWithin(vint v, vint last);
    // The largest degree among the vertices 1..count (after a lowering).
    void RecomputeMax(vint count);
    bool Sorted(vint count) const;

private:
    void Swap(vint r, vint s);
    std::vector<vint> deg_, order_, rank_;
    vint maxDeg_ = 0;
};

// Passes without an arc made after which an action gives up, besides the
// wall-clock limit of 4.32 seconds.
inline constexpr std::int64_t ExtendedModelPassLimit = 1000000;

// Always makes the network (current) unless random.tim cannot be written or
// the user keeps an existing one; true when the network was made.
bool GenerateExtendedRandomNetwork(Session& s, Random& random, vint n, vint m0, vint k, double pAdd,
                                   double pRewire, bool simple);

} // namespace vanzo
