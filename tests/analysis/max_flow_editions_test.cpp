// Maximum flow between two vertices and among the members of a cluster:
// the flow, the result network and its lines, titles and log lines, and
// the flow of every arc within its capacity.
#include "analysis/max_flow.h"

#include "core/model/partition_arrays.h"
#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vanzo {
namespace {

// (from, to, edge)
using Line = std::tuple<vint, vint, bool>;
// (tail, head, edge, value) of a result line.
using Made = std::tuple<vint, vint, bool, double>;

// Builds small networks in the session and reads a result network back as sorted tuples, so that
// the expectations depend on the lines and their values and not on the order in which a command
// attached them.
class MaxFlowTest : public SessionTest {
protected:
    // Lines are attached in the order given, which decides the order in which paths are found.
    // With values empty each line gets 1; otherwise values[k] belongs to lines[k] and the list
    // must be at least as long as lines, since the index is not checked.
    net1& Make(vint n, const std::vector<Line>& lines, const std::vector<double>& values = {}) {
        net1& net = Network(n);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto& [from, to, edge] = lines[k];
            AddLine(s, net, from, to, 1, 1, values.empty() ? 1.0 : values[k], edge);
        }
        return net;
    }
    // Parallel lines stay separate entries. The sort compares ends first, then the edge flag, then
    // the value, and callers compare the values exactly.
    static std::vector<Made> LinesOf(const net1& net) {
        std::vector<Made> all;
        ForEachLine(net, [&](const lines& line) {
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            all.emplace_back(from, to, line.edge, line.val);
        });
        std::sort(all.begin(), all.end());
        return all;
    }
};

TEST_F(MaxFlowTest, TwoDisjointPaths) {
    Make(4, {{1, 2, false}, {2, 4, false}, {1, 3, false}, {3, 4, false}});
    // All capacities are 1, so counting units and using the values must both give one unit on each
    // of the two paths, 2 in all.
    for (const bool forget : {false, true}) {
        MaximumFlowCommand(s, 1, 4, forget, false);
        EXPECT_TRUE(Reported("  Maximum flow is: 2.0000"));
        EXPECT_EQ(Constant(1), 2);
        EXPECT_EQ(LinesOf(*s.CurrentNetwork),
                  (std::vector<Made>{
                      {1, 2, false, 1}, {1, 3, false, 1}, {2, 4, false, 1}, {3, 4, false, 1}}));
        // The command leaves its result as the current network. Without going back to the first
        // network, the second turn would compute the flow of the result of the first.
        s.CurrentNetwork = s.NetworkList;
    }
}

TEST_F(MaxFlowTest, ValuesAreCapacities) {
    // The first path is 1->3, the line attached last at 1.
    Make(3, {{1, 2, false}, {2, 3, false}, {1, 3, false}}, {5, 2, 1});
    // The path 1->3 carries 1, then 1->2->3 carries min(5, 2) = 2, together 3. The result
    // therefore shows 2 on 1->2, the flow and not the capacity 5.
    MaximumFlowCommand(s, 1, 3, false, true);
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 3);
    EXPECT_EQ(LinesOf(made),
              (std::vector<Made>{{1, 2, false, 2}, {1, 3, false, 1}, {2, 3, false, 2}}));
    EXPECT_EQ(made.vsebina, "2. Maximum flow (values) in N1 from 1 to 3 (3, Flow=3.0000)");
    EXPECT_EQ(LastLog(), "N 2 MAXFLC 1 [1,3] (3)");
    // Entry 0 belongs to no vertex; entries 1 to 3 say that every vertex lies on a path with flow.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 1, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Maximum flow (values) in N1 from 1 to 3 (3, Flow=3.0000)");
    // The counter holds the next free number: the input took 1 and the result 2.
    EXPECT_EQ(s.NetworkCounter, 3);
}

TEST_F(MaxFlowTest, ForgettingValuesSendsOneUnitAPath) {
    // 1->3 carries one unit, then 1->2->3 two (2->3 has value 2); every
    // result line is valued 1.
    Make(3, {{1, 2, false}, {2, 3, false}, {1, 3, false}}, {5, 2, 1});
    MaximumFlowCommand(s, 1, 3, true, false);
    EXPECT_TRUE(Reported("  Maximum flow is: 3.0000"));
    EXPECT_EQ(LinesOf(*s.CurrentNetwork),
              (std::vector<Made>{{1, 2, false, 1}, {1, 3, false, 1}, {2, 3, false, 1}}));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Maximum flow (lines) in N1 from 1 to 3 (3, Flow=3.0000)");
    EXPECT_EQ(LastLog(), "N 2 MAXF1N 1 [1,3] (3)");
}

TEST_F(MaxFlowTest, UnitsPassALineWhileItsResidualExceedsTheTolerance) {
    // (value of 1->2, value of 2->3, flow by values, flow in units)
    const std::vector<std::tuple<double, double, double, double>> cases{
        {3, 3, 3, 3},       {2.5, 4, 2.5, 3}, {0.5, 0.5, 0.5, 1}, {1.00005, 2, 1.00005, 1},
        {0.00005, 1, 0, 0}, {0, 2, 0, 0},
    };
    for (const auto& [a, b, byValues, inUnits] : cases) {
        SCOPED_TRACE(testing::Message() << a << " " << b);
        net1& net = Make(3, {{1, 2, false}, {2, 3, false}}, {a, b});
        EXPECT_DOUBLE_EQ(ComputeMaximumFlowBetween(net, 1, 3, false).value, byValues);
        // The same network is used for both modes, so the first call must not use up its line
        // values: with 3 and 3 the second call still has to find three units.
        EXPECT_DOUBLE_EQ(ComputeMaximumFlowBetween(net, 1, 3, true).value, inUnits);
    }
}

TEST_F(MaxFlowTest, EdgesCarryFlowEitherWayAsArcs) {
    // The edges form the ring 2-1-4-3-2, which gives the two paths 2-1-4 and 2-3-4. The first
    // follows its edges as they were stored, the second runs against both of them, so an edge used
    // only from its first end would lose one unit.
    Make(4, {{2, 1, true}, {3, 2, true}, {4, 3, true}, {1, 4, true}});
    MaximumFlowCommand(s, 2, 4, false, false);
    EXPECT_TRUE(Reported("  Maximum flow is: 2.0000"));
    // Source 2 is vertex 1 of the result, the sink 4 the last.
    EXPECT_EQ(LinesOf(*s.CurrentNetwork),
              (std::vector<Made>{
                  {1, 2, false, 1}, {1, 3, false, 1}, {2, 4, false, 1}, {3, 4, false, 1}}));
}

TEST_F(MaxFlowTest, UnreachableSinkGivesTwoVertices) {
    // Vertex 1 has only an incoming arc, so no path leaves the source. The result still holds the
    // source and the sink, but vertex 2 is left out and the list of lines is empty.
    Make(3, {{2, 1, false}, {2, 3, false}});
    MaximumFlowCommand(s, 1, 3, false, false);
    EXPECT_TRUE(Reported("  Maximum flow is: 0.0000"));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
}

// The capacity of the smallest cut between s and t, by trying every cut.
double SmallestCut(vint n, const std::vector<Line>& lines, const std::vector<double>& caps, vint s,
                   vint t) {
    // Larger than any sum of capacities used here. It would be returned unchanged if s and t were
    // the same vertex, because no side could then hold one without the other.
    double best = 1e300;
    // Each value of side is one set of vertices, with vertex v at bit v-1: side 5 is the set {1,
    // 3}. All 2^n sets are tried, so n has to stay small; the random test below uses at most 7
    // vertices.
    for (unsigned side = 0; side < (1u << n); ++side) {
        auto in = [&](vint v) { return ((side >> (v - 1)) & 1u) != 0; };
        // A set is a cut only when it holds the source and leaves out the sink.
        if (!in(s) || in(t))
            continue;
        double cut = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto& [a, b, edge] = lines[k];
            // An arc counts only when it leaves the source side, an edge when it crosses in either
            // direction. A loop has both ends on one side and never counts.
            if ((in(a) && !in(b)) || (edge && in(b) && !in(a)))
                cut += caps[k];
        }
        best = std::min(best, cut);
    }
    return best;
}

TEST_F(MaxFlowTest, RandomMultigraphsMeetTheSmallestCutWithinCapacities) {
    // The seed is fixed, so a failing round, named by the trace below, comes back on the next run.
    // The expected value rests on the theorem that the maximum flow equals the capacity of the
    // smallest cut.
    Random random(11);
    for (int round = 0; round < 200; ++round) {
        const vint n = 2 + static_cast<vint>(random.Below(6));
        std::vector<Line> lines;
        std::vector<double> caps;
        const int m = static_cast<int>(random.Below(18));
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Below(n));
            const vint b = 1 + static_cast<vint>(random.Below(n));
            const bool edge = random.Below(4) == 0;
            // Parallel lines are frequent, and some repeat the last line.
            const Line l = k > 0 && random.Below(3) == 0 ? lines.back() : Line{a, b, edge};
            lines.push_back(l);
            // Capacities are 0.5 to 3 in steps of a half. Such sums are exact in binary, so flow
            // and cut can be compared closely, and the fractions make the count of units differ
            // from the flow by values.
            caps.push_back(0.5 * static_cast<double>(1 + random.Below(6)));
        }
        net1& net = Make(n, lines, caps);
        const vint src = 1 + static_cast<vint>(random.Below(n));
        // The next vertex in a circle: for n = 4, source 4 gives sink 1. As n is at least 2, the
        // sink is never the source.
        const vint sink = src % n + 1;
        const MaximumFlow f = ComputeMaximumFlowBetween(net, src, sink, false);
        SCOPED_TRACE(round);
        EXPECT_DOUBLE_EQ(f.value, SmallestCut(n, lines, caps, src, sink));
        // Flow in minus flow out for each vertex, with entry 0 unused. A loop adds and subtracts
        // the same amount at its vertex and so does not show.
        std::vector<double> balance(static_cast<std::size_t>(n) + 1, 0);
        for (const ArcFlow& a : f.arcs) {
            EXPECT_GE(a.flow, -1e-9);
            // The bound is read from the line itself, so the computation must leave the line's
            // value as the capacity it was given.
            EXPECT_LE(a.flow, a.line->val + 1e-9);
            balance[static_cast<std::size_t>(a.tail)] -= a.flow;
            balance[static_cast<std::size_t>(a.head)] += a.flow;
        }
        for (vint v = 1; v <= n; ++v)
            if (v != src && v != sink) {
                // What enters a vertex between source and sink must leave it again; the tolerance
                // allows for rounding in the sums.
                EXPECT_NEAR(balance[static_cast<std::size_t>(v)], 0, 1e-9);
            }
        // The flow that arrives at the sink has to be the value reported, which ties the arcs
        // returned to the number.
        EXPECT_NEAR(balance[static_cast<std::size_t>(sink)], f.value, 1e-9);
        // In units a line of value c carries ceil(c) units.
        std::vector<double> units;
        for (const double c : caps)
            units.push_back(std::ceil(c));
        const MaximumFlow unit = ComputeMaximumFlowBetween(net, src, sink, true);
        EXPECT_DOUBLE_EQ(unit.value, SmallestCut(n, lines, units, src, sink));
    }
}

TEST_F(MaxFlowTest, ClusterOfEdgeNetworkTakesEachPairOnce) {
    // In the triangle each pair is joined by its edge and by the way through the third vertex, one
    // unit each, so every flow is 2. Vertex 4 hangs on 3 alone and adds nothing.
    Make(4, {{1, 2, true}, {2, 3, true}, {3, 1, true}, {3, 4, true}});
    Cluster({1, 2, 3});
    ASSERT_TRUE(ClusterFlowsCommand(s, false));
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 3);
    // With edges only, the flow is the same both ways, so a pair gives one edge and not two arcs.
    EXPECT_EQ(LinesOf(made),
              (std::vector<Made>{{1, 2, true, 2}, {1, 3, true, 2}, {2, 3, true, 2}}));
    EXPECT_EQ(made.vsebina, "2. Maximum flow (values) in N1 among vertices in Cluster1 (3)");
    EXPECT_EQ(LastLog(), "N 2 MAFL1N 1 1  (3)");
}

TEST_F(MaxFlowTest, ClusterOfArcsTakesBothDirectionsInRingOrder) {
    // The way 1->2->3 is limited by min(4, 3) = 3. The pair from 3 to 1 is tried too, but its flow
    // is 0 and makes no line.
    Make(3, {{1, 2, false}, {2, 3, false}}, {4, 3});
    Cluster({3, 1});
    ASSERT_TRUE(ClusterFlowsCommand(s, true));
    // Positions: 3 is 1, 1 is 2; only 1 -> 3 carries flow, three units.
    EXPECT_EQ(LinesOf(*s.CurrentNetwork), (std::vector<Made>{{2, 1, false, 3}}));
    EXPECT_EQ(LastLog(), "N 2 MAFLLN 1 1  (2)");
}

TEST_F(MaxFlowTest, EachPairOfTheClusterStartsFromTheFullCapacities) {
    // The path 1->2->3: the pairs (1,2), (1,3), (2,3) all use its lines, so
    // each sees them unused only when the residual values are reset.
    Make(3, {{1, 2, false}, {2, 3, false}}, {2, 2});
    Cluster({1, 2, 3});
    ASSERT_TRUE(ClusterFlowsCommand(s, false));
    EXPECT_EQ(LinesOf(*s.CurrentNetwork),
              (std::vector<Made>{{1, 2, false, 2}, {1, 3, false, 2}, {2, 3, false, 2}}));
    // Random networks: every pair's flow is the flow computed for it alone.
    Random random(5);
    for (int round = 0; round < 40; ++round) {
        const vint n = 3 + static_cast<vint>(random.Below(5));
        std::vector<Line> lines;
        std::vector<double> caps;
        for (int k = 0; k < 12; ++k) {
            // About one line in five is an edge and the rest are arcs, so flows may differ by
            // direction and both orders of a pair are expected below.
            lines.emplace_back(1 + static_cast<vint>(random.Below(n)),
                               1 + static_cast<vint>(random.Below(n)), random.Below(5) == 0);
            caps.push_back(0.5 * static_cast<double>(1 + random.Below(5)));
        }
        net1& net = Make(n, lines, caps);
        std::vector<vint> members;
        for (vint v = 1; v <= n; ++v)
            members.push_back(v);
        for (const bool forget : {false, true}) {
            SCOPED_TRACE(testing::Message() << round << " " << forget);
            std::vector<PairFlow> flows;
            ASSERT_TRUE(ComputePairFlows(net, members, forget, flows));
            // Walks along flows in step with the two loops, which checks the order as well: by
            // first member, then by second, both as positions in members from 0.
            std::size_t next = 0;
            for (std::size_t a = 0; a < members.size(); ++a)
                for (std::size_t b = 0; b < members.size(); ++b) {
                    if (a == b)
                        continue;
                    const double alone =
                        ComputeMaximumFlowBetween(net, members[a], members[b], forget).value;
                    // A pair without flow must have no entry, so next stays where it is.
                    if (alone <= 0)
                        continue;
                    // Stops the test before an index past the end when an entry is missing.
                    ASSERT_LT(next, flows.size());
                    EXPECT_EQ(flows[next].from, a);
                    EXPECT_EQ(flows[next].to, b);
                    EXPECT_DOUBLE_EQ(flows[next].flow, alone);
                    ++next;
                }
            // Entries left over here would be pairs that have no flow of their own.
            EXPECT_EQ(next, flows.size());
        }
    }
}

TEST_F(MaxFlowTest, ClusterMemberOutsideTheNetworkIsRefused) {
    Make(3, {{1, 2, false}});
    // 12 is not a vertex of a network of 3. The command must refuse the whole cluster and not just
    // pass over this member.
    Cluster({1, 12, 2});
    EXPECT_FALSE(ClusterFlowsCommand(s, true));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Value in Cluster: 12 larger than dimension of Network."}));
    // Still the next number after N1, so the refused command took no number for a result.
    EXPECT_EQ(s.NetworkCounter, 2);
}

} // namespace
} // namespace vanzo
