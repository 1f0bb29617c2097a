// Line and vertex islands: small examples, and the islands of random
// small networks against a search over every connected set of vertices.
#include "analysis/islands.h"

#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace vanzo {
namespace {

using Edge = std::tuple<vint, vint, double>;

class IslandsTest : public SessionTest {
protected:
    // All lines are edges. The network becomes the current one, which Islands reads.
    net1& Make(vint n, const std::vector<Edge>& edges) {
        net1& net = Network(n);
        for (const auto& [u, w, value] : edges)
            AddLine(s, net, u, w, 1, 1, value, true);
        return net;
    }
    std::vector<vint> Islands(vint minSize, vint maxSize, bool simple = false) {
        IslandOptions o{minSize, maxSize, simple, {}};
        const LineIslands r = ComputeLineIslands(*s.CurrentNetwork, o);
        // Index 0 is dropped, so the first element of the result belongs to vertex 1.
        return {r.island.begin() + 1, r.island.end()};
    }
};

TEST_F(IslandsTest, SmallExamples) {
    Make(3, {{1, 2, 3}, {2, 3, 1}});
    // The pair 1-2 is held by 3 and left only by a line of 1, so it is an island; vertex 3 alone
    // is below the smallest size.
    EXPECT_EQ(Islands(2, 2), (std::vector<vint>{1, 1, 0}));
    Make(3, {{1, 2, 2}, {2, 3, 2}});
    // A pair held by 2 is also left by a line of 2. A tie is not enough, so only the whole path,
    // with no line leaving it, is an island.
    EXPECT_EQ(Islands(2, 2), (std::vector<vint>{0, 0, 0}));
    EXPECT_EQ(Islands(3, 3), (std::vector<vint>{1, 1, 1}));
    // Sizes [1, n]: every component with a line is one island; isolated 0.
    Make(6, {{1, 2, 1}, {2, 3, 5}, {4, 5, 2}});
    EXPECT_EQ(Islands(1, 6), (std::vector<vint>{1, 1, 1, 2, 2, 0}));
    // Two peaks (1-2 and 4-5) joined low: simple keeps the peaks only.
    Make(5, {{1, 2, 5}, {4, 5, 5}, {2, 3, 1}, {3, 4, 1}});
    // Vertex 3 stays outside: added to one peak it is held by a line of 1 and left by another line
    // of 1, and the whole path has two peaks.
    EXPECT_EQ(Islands(2, 5, true), (std::vector<vint>{1, 1, 0, 2, 2}));
    EXPECT_EQ(Islands(2, 5), (std::vector<vint>{1, 1, 1, 1, 1}));
}

TEST_F(IslandsTest, CommandObjectsAndNetwork) {
    net1& net = Make(4, {{1, 2, 3}, {2, 3, 1}, {3, 4, 4}});
    FindIslandsByLineWeights(s, 2, 2, false, 1);
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Islands [Line Weights] in N1 [2,2] (4, Islands=2)");
    EXPECT_EQ(s.CurrentVector->vsebina,
              "1. Height of Islands [Line Weights] in N1 [2,2] (4, Islands=2)");
    // Each vertex gets the lowest value holding its island together: 3 for the pair 1-2 and 4 for
    // 3-4.
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, 3, 3, 4, 4}));
    EXPECT_EQ(LastLog(), "C 1 ISLANDSLW2 1 [2,2,1] (4)");
    EXPECT_EQ(Constant(1), 2);
    // The new network keeps the lines inside the islands.
    ASSERT_NE(s.CurrentNetwork, &net);
    std::vector<double> kept;
    ForEachLine(*s.CurrentNetwork, [&](const lines& l) { kept.push_back(l.val); });
    EXPECT_EQ(kept, (std::vector<double>{3, 4}));
}

TEST_F(IslandsTest, VertexIslands) {
    // A path with values 5 3 4 1 6: peaks 1, 3 and 5.
    Make(5, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}});
    Vector({5, 3, 4, 1, 6});
    FindIslandsByVertexWeights(s, 1, 1, false);
    // With size 1 an island is a vertex above all its neighbours. The numbers rise with the
    // height: 4 gets 1, 5 gets 2 and 6 gets 3.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 2, 0, 1, 0, 3}));
    EXPECT_EQ(LastLog(), "C 1 ISLANDSVW2 1 1 [1,1] (5)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Islands [Vertex Weights] in N1 according to V1 [1,1] (5, Islands=3)");
}

// The sets of vertices (as bit masks) that are connected through lines
// inside them.
bool Connected(const net1& net, unsigned set) {
    // Bit v - 1 stands for vertex v. The set must not be empty, as the lowest set bit is undefined
    // for 0.
    const int first = __builtin_ctz(set);
    unsigned seen = 1u << first;
    // The lines come in no useful order, so whole passes are repeated until one adds no vertex.
    for (bool grew = true; grew;) {
        grew = false;
        ForEachLine(net, [&](const lines& l) {
            const unsigned a = 1u << (l.i - 1);
            const unsigned b = 1u << (l.j - 1);
            // Exactly one end reached means the line extends the part seen; a loop never does.
            if ((set & a) && (set & b) && ((seen & a) != 0) != ((seen & b) != 0)) {
                seen |= a | b;
                grew = true;
            }
        });
    }
    return seen == set;
}

// The islands by definition, the largest ones of a size in [lo, hi] kept;
// island numbering aside, a vertex's island as its set.
std::vector<unsigned> BruteIslands(const net1& net, const std::vector<double>* weights, vint lo,
                                   vint hi) {
    const vint n = net.dimen;
    std::vector<unsigned> islands;
    // All nonempty subsets are tried, which is possible only for very small n: 511 sets for n = 9.
    for (unsigned set = 1; set < (1u << n); ++set) {
        const int size = __builtin_popcount(set);
        if (size < lo || size > hi || !Connected(net, set))
            continue;
        bool island = false;
        if (weights == nullptr) {
            // The weakest line that still connects the set beats every line leaving it.
            double inside = -1e300;
            std::set<double> values;
            ForEachLine(net, [&](const lines& l) { values.insert(l.val); });
            // Tries each value in the network as a threshold and keeps the highest at which the
            // set still hangs together.
            for (double t : values) {
                bool ok = true;
                // Connected through lines of value >= t.
                unsigned seen = 1u << __builtin_ctz(set);
                for (bool grew = true; grew;) {
                    grew = false;
                    ForEachLine(net, [&](const lines& l) {
                        const unsigned a = 1u << (l.i - 1), b = 1u << (l.j - 1);
                        if (l.val >= t && (set & a) && (set & b) &&
                            ((seen & a) != 0) != ((seen & b) != 0)) {
                            seen |= a | b;
                            grew = true;
                        }
                    });
                }
                ok = seen == set;
                if (ok)
                    inside = std::max(inside, t);
            }
            // Stays at the start value when no line leaves the set, so a whole component always
            // passes.
            double outside = -1e300;
            ForEachLine(net, [&](const lines& l) {
                const bool a = set & (1u << (l.i - 1)), b = set & (1u << (l.j - 1));
                if (a != b)
                    outside = std::max(outside, l.val);
            });
            // A single vertex is connected at every threshold without having a line inside, so the
            // size test must exclude it.
            island = size >= 2 && inside > outside;
        } else {
            double lowest = 1e300;
            double around = -1e300;
            for (vint v = 1; v <= n; ++v)
                if (set & (1u << (v - 1)))
                    lowest = std::min(lowest, (*weights)[static_cast<std::size_t>(v)]);
            // Either end may be the one inside the set, so both directions are looked at, and the
            // weight taken is that of the outer end.
            ForEachLine(net, [&](const lines& l) {
                const bool a = set & (1u << (l.i - 1)), b = set & (1u << (l.j - 1));
                if (a && !b)
                    around = std::max(around, (*weights)[static_cast<std::size_t>(l.j)]);
                if (b && !a)
                    around = std::max(around, (*weights)[static_cast<std::size_t>(l.i)]);
            });
            // Strict, so a neighbour as high as the lowest vertex inside rules the set out.
            // Without neighbours even a single vertex is an island.
            island = lowest > around;
        }
        if (island)
            islands.push_back(set);
    }
    std::vector<unsigned> largest;
    for (unsigned a : islands) {
        bool inside = false;
        // Drops a set that lies wholly inside another island; (a & b) == a is the subset test.
        for (unsigned b : islands)
            inside = inside || (a != b && (a & b) == a);
        if (!inside)
            largest.push_back(a);
    }
    // Islands are nested or disjoint, so the largest ones do not overlap and each vertex gets at
    // most one set; 0 means none.
    std::vector<unsigned> of(static_cast<std::size_t>(n) + 1, 0);
    for (unsigned set : largest)
        for (vint v = 1; v <= n; ++v)
            if (set & (1u << (v - 1)))
                of[static_cast<std::size_t>(v)] = set;
    return of;
}

// Replaces island numbers by sets, so that a different numbering does not matter: {0, 1, 1, 0}
// becomes {0, 3, 3, 0}, as vertices 1 and 2 are bits 1 and 2. The first pass must finish before
// the second reads the complete sets.
std::vector<unsigned> AsSets(const IntArray& island, vint n) {
    std::map<vint, unsigned> sets;
    for (vint v = 1; v <= n; ++v)
        if (island[static_cast<std::size_t>(v)] != 0)
            sets[island[static_cast<std::size_t>(v)]] |= 1u << (v - 1);
    std::vector<unsigned> of(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        if (island[static_cast<std::size_t>(v)] != 0)
            of[static_cast<std::size_t>(v)] = sets[island[static_cast<std::size_t>(v)]];
    return of;
}

TEST_F(IslandsTest, EqualBruteForceOnRandomNetworks) {
    Random random(11);
    for (int round = 0; round < 150; ++round) {
        // From 2 to 9 vertices, few enough for the search over all subsets.
        const vint n = 2 + static_cast<vint>(random.Next() % 8);
        net1& net = Network(n);
        const int m = static_cast<int>(random.Next() % 14);
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            const vint b = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            // Few distinct values, so that ties occur.
            AddLine(s, net, a, b, 1, 1, static_cast<double>(random.Next() % 4), random.Next() % 2);
        }
        std::vector<double> weights(static_cast<std::size_t>(n) + 1, 0);
        for (vint v = 1; v <= n; ++v)
            weights[static_cast<std::size_t>(v)] = static_cast<double>(random.Next() % 4);
        const vint lo = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
        const vint hi =
            lo + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n - lo + 1));
        // Simple islands stay off, since the brute-force definition does not count peaks.
        IslandOptions o{lo, hi, false, {}};
        const LineIslands lines = ComputeLineIslands(net, o);
        EXPECT_EQ(AsSets(lines.island, n), BruteIslands(net, nullptr, lo, hi))
            << "line islands, round " << round;
        IntArray vertex;
        // The same network and size limits serve both kinds of islands; only the weights differ.
        ComputeVertexIslands(net, weights, o, vertex);
        EXPECT_EQ(AsSets(vertex, n), BruteIslands(net, &weights, lo, hi))
            << "vertex islands, round " << round;
    }
}

} // namespace
} // namespace vanzo
