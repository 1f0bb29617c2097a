// The distribution of distances: counts, Report lines, constants, the
// vector with its title and log line, and the threaded searches against
// one thread.
#include "analysis/distance_distribution.h"

#include "core/model/network_walks.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool>;

// The tests check the distance counts twice: through the command, with its vector, Report lines,
// constants and log, and through ComputeDistanceDistribution, against one plain search per source.
// In both, slot d of the counts holds the ordered pairs at distance d, slot 0 stays 0 and the last
// slot belongs to the largest distance found.
class DistanceDistributionTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
    // The last command's three result lines.
    std::vector<std::string> Lines() const {
        const std::vector<std::string>& all = ReportLines();
        std::size_t at = 0;
        // The scan does not stop at the first match, so the lines of the latest command win over
        // those of earlier cases. Without a match it falls back to the top of the Report, and
        // std::min keeps the range inside a short one.
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].starts_with(" Number of unreachable pairs"))
                at = k;
        return {all.begin() + static_cast<std::ptrdiff_t>(at),
                all.begin() + static_cast<std::ptrdiff_t>(std::min(at + 3, all.size()))};
    }
};

// The distance is fixed at 2 and the wording depends on the edition: edition 1 puts the label
// before the number in brackets. The case with distance 1 therefore spells out its own text.
std::string Far(const std::string& a, const std::string& b) {
    return Edition == 1 ? " The most distant vertices: v" + a + " (" + a + ") and v" + b + " (" +
                              b + "). Distance is 2."
                        : " The most distant vertices: " + a + " and " + b + ". Distance is 2.";
}

TEST_F(DistanceDistributionTest, Cases) {
    struct Case {
        std::vector<Line> lines;
        std::vector<vint> cluster; // empty: all vertices
        std::vector<double> counts;
        std::vector<std::string> report;
    };
    // Unreachable pairs are the sources times n - 1, less the pairs counted. The path of arcs has
    // 3 * 2 - 3 = 3 of them and an average of (2 * 1 + 1 * 2) / 3; sources 3 and 2 give 2 * 2 - 1
    // = 3. In the path of edges both 1 and 3 reach distance 2, and the first source is the one
    // reported.
    const std::vector<Case> cases = {
        {{{1, 2, false}, {2, 3, false}},
         {},
         {0, 2, 1},
         {" Number of unreachable pairs: 3", " Average distance among reachable pairs: 1.33333",
          Far("1", "3")}},
        {{{1, 2, true}, {2, 3, true}},
         {},
         {0, 4, 2},
         {" Number of unreachable pairs: 0", " Average distance among reachable pairs: 1.33333",
          Far("1", "3")}},
        // From {1}: 2 pairs considered, both reached.
        {{{1, 2, false}, {2, 3, false}},
         {1},
         {0, 1, 1},
         {" Number of unreachable pairs: 0", " Average distance among reachable pairs: 1.50000",
          Far("1", "3")}},
        // A member above n is skipped; 3 reaches nothing.
        {{{1, 2, false}, {2, 3, false}},
         {3, 7, 2},
         {0, 1},
         {" Number of unreachable pairs: 3", " Average distance among reachable pairs: 1.00000",
          " The most distant vertices: " +
              std::string(Edition == 1 ? "v2 (2) and v3 (3)" : "2 and 3") + ". Distance is 1."}},
        // Two sources reach distance 2: the first is reported.
        {{{3, 2, true}, {2, 1, true}, {1, 4, false}}, {}, {0, 5, 3, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        // The number of vertices is taken from the counts: the case with four slots is the one
        // that uses vertex 4. A new case on 4 vertices with shorter distances would not fit this
        // rule.
        Make(c.counts.size() > 3 ? 4 : 3, c.lines);
        if (!c.cluster.empty())
            Cluster(c.cluster);
        // The flag, not the presence of a cluster, decides the sources: the last case runs over
        // all vertices although a cluster from the case before is still around.
        ASSERT_TRUE(DistanceDistributionCommand(s, !c.cluster.empty()));
        EXPECT_EQ(s.CurrentVector->p, c.counts);
        if (!c.report.empty()) {
            EXPECT_EQ(Lines(), c.report);
        }
    }
}

TEST_F(DistanceDistributionTest, TitleLogAndConstants) {
    Make(3, {{1, 2, false}, {2, 3, false}});
    ASSERT_TRUE(DistanceDistributionCommand(s, false));
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Distribution of Distances in N1 (2)");
    EXPECT_EQ(LastLog(), "V 1 DISTRDISTALL 1 (3)");
    // Constant 1 holds the average distance and constant 2 the largest one.
    EXPECT_NEAR(Constant(1), 4.0 / 3, 1e-12);
    EXPECT_EQ(Constant(2), 2);
    Cluster({1});
    ASSERT_TRUE(DistanceDistributionCommand(s, true));
    EXPECT_EQ(s.CurrentVector->vsebina,
              "2. Distribution of Distances in N1 for vertices in Cluster1 (2)");
    EXPECT_EQ(LastLog(), "V 2 DISTRDISTCLS 1 1 (3)");
}

TEST_F(DistanceDistributionTest, NoReachablePairSaysSo) {
    Make(3, {});
    ASSERT_TRUE(DistanceDistributionCommand(s, false));
    // All 3 * 2 = 6 ordered pairs are unreachable, so the vector has no entries, the average is
    // left unset and the largest distance is 0.
    EXPECT_EQ(s.CurrentVector->dimen, 0);
    EXPECT_EQ(Lines()[0], " Number of unreachable pairs: 6");
    EXPECT_EQ(Lines()[1], " No pair of vertices is reachable: there is no average distance.");
    EXPECT_EQ(Constant(1), Reset());
    EXPECT_EQ(Constant(2), 0);
}

// One breadth-first search per source along the rings, as the command is
// defined: the counts by distance, and the first source that reaches the
// largest distance with the vertex it reaches last.
DistanceDistribution Reference(const net1& net, const std::vector<vint>& sources) {
    DistanceDistribution r;
    // A distance is at most n - 1, so n + 1 slots are enough; the unused tail is cut off at the
    // end.
    r.counts.assign(static_cast<std::size_t>(net.dimen) + 1, 0);
    // Starting below 0 lets the first source count even if it reaches nobody; it is then recorded
    // as its own farthest vertex.
    vint farthest = -1;
    for (const vint s : sources) {
        std::vector<vint> dist(static_cast<std::size_t>(net.dimen) + 1, -1);
        std::vector<vint> queue{s};
        dist[static_cast<std::size_t>(s)] = 0;
        // The queue is read by index and nothing is removed, so after the search its back is the
        // vertex reached last, which in breadth-first order is also at the largest distance.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const vint x = queue[head];
            const linesp entry = net.vl[static_cast<std::size_t>(x)];
            for (linesp l = FirstIncidentLine(entry, x, RingFilter(net, 1)); l != nullptr;
                 l = NextIncidentLine(entry, l, x, RingFilter(net, 1))) {
                const vint w = OtherEnd(l, x);
                if (dist[static_cast<std::size_t>(w)] < 0) {
                    dist[static_cast<std::size_t>(w)] = dist[static_cast<std::size_t>(x)] + 1;
                    ++r.counts[static_cast<std::size_t>(dist[static_cast<std::size_t>(w)])];
                    queue.push_back(w);
                }
            }
        }
        // The strict comparison keeps the earliest source among equals. Which vertex is last among
        // ties depends on the order of the lines in the rings, so the function under test has to
        // reproduce that order too.
        if (dist[static_cast<std::size_t>(queue.back())] > farthest) {
            farthest = dist[static_cast<std::size_t>(queue.back())];
            r.first = s;
            r.last = queue.back();
        }
    }
    while (r.counts.size() > 1 && r.counts.back() == 0)
        r.counts.pop_back();
    return r;
}

TEST_F(DistanceDistributionTest, SearchesSideBySideGiveWhatOneSearchPerSourceGives) {
    Random random(5);
    for (const vint n : {vint{70}, vint{3000}}) {
        net1& net = Network(n);
        for (vint k = 0; k < 2 * n; ++k)
            AddLine(s, net, 1 + static_cast<vint>(random.Below(n)),
                    1 + static_cast<vint>(random.Below(n)), 1, 1, 1.0, random.Below(3) == 0);
        // All vertices; then some, out of order, repeated and out of range.
        std::vector<vint> all;
        for (vint v = 1; v <= n; ++v)
            all.push_back(v);
        // Here n + 4 must be skipped, while the repeated 3 counts twice, which leaves 5 sources.
        const std::vector<vint> some = {n, 3, n + 4, 7, 3, 1};
        for (const std::vector<vint>* sources :
             std::vector<const std::vector<vint>*>{&all, &some}) {
            std::vector<vint> valid;
            // Reference uses each source as an index without a range check, so the numbers above n
            // are dropped first. The function under test still gets the full list and must skip
            // them itself.
            for (const vint v : *sources)
                if (v <= n)
                    valid.push_back(v);
            const DistanceDistribution want = Reference(net, valid);
            // Counts and the chosen pair must be the same for 1 and 4 threads, so the choice among
            // equally distant pairs may not depend on which search ends first.
            for (const unsigned threads : {1u, 4u}) {
                const DistanceDistribution got = ComputeDistanceDistribution(
                    net, *sources, [](std::int64_t) { return false; }, threads);
                EXPECT_EQ(got.counts, want.counts);
                EXPECT_EQ(got.first, want.first);
                EXPECT_EQ(got.last, want.last);
                EXPECT_EQ(got.sources, static_cast<std::int64_t>(valid.size()));
            }
        }
    }
}

TEST_F(DistanceDistributionTest, LongPathFromOneSource) {
    const vint n = 200000;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1.0, false);
    // The path gives the search as many levels as it has steps, with one new vertex on each: n - 1
    // = 199999 pairs, the farthest being n.
    const DistanceDistribution r = ComputeDistanceDistribution(net, {1});
    EXPECT_EQ(r.largest, n - 1);
    EXPECT_EQ(r.last, n);
    EXPECT_EQ(r.pairs, n - 1);
}

TEST_F(DistanceDistributionTest, StoppedWorkEnds) {
    const vint n = 2000;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1.0, true);
    std::vector<vint> sources;
    for (vint v = 1; v <= n; ++v)
        sources.push_back(v);
    const DistanceDistribution r = ComputeDistanceDistribution(
        net, sources, [](std::int64_t) { return true; }, 2);
    // A callback that returns true asks for a stop. The counts are left unchecked, as they depend
    // on how far the work got.
    EXPECT_TRUE(r.stopped);
    // A stop asked before the command began is not for it.
    s.StopRequested = true;
    EXPECT_TRUE(DistanceDistributionCommand(s, false));
}

} // namespace
} // namespace vanzo
