// Betweenness, closeness and proximity prestige: the hand-made cases, the
// rule for parallel lines, tiny and disconnected networks, and the
// searches shared out on threads against a plain one-thread accumulation.
#include "analysis/distance_centrality.h"

#include "analysis/degrees.h"
#include "core/model/network_walks.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <deque>
#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge)
using Line = std::tuple<vint, vint, bool>;

// The tests below build a small network in the session, run a command on it and read the outcome
// from the current vector or partition, its title, the Report, the log line and constant 1. Value
// arrays are indexed by vertex number, so slot 0 stands for no vertex and is expected to be 0. The
// threaded test instead calls the value functions directly and compares them with plain searches
// written out here.
class DistanceCentralityTest : public SessionTest {
protected:
    // The commands receive the session rather than this network and work on the one made last, so
    // a test moves on to its next case by calling this again.
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1, edge);
        return net;
    }
    // The text between rules of width dashes in the last Report body.
    bool Ruled(const std::string& text, std::size_t width) const {
        const std::vector<std::string> body = Body();
        const auto at = std::find(body.begin(), body.end(), text);
        // The position checks must come before the dereferences: the text may be missing, or be
        // the first or last line and so lack a neighbour. The width is passed in because a rule
        // need not be as long as its text: the All and Input closeness lines differ in length but
        // both have rules of 52.
        return at != body.begin() && at != body.end() && at + 1 != body.end() &&
               *(at - 1) == std::string(width, '-') && *(at + 1) == *(at - 1);
    }
};

std::vector<Line> Star(vint leaves) {
    std::vector<Line> lines;
    // The leaves are numbered from 2 to leaves + 1, so the network needs one vertex more than the
    // argument: Star(4) goes with Make(5, ...).
    for (vint v = 2; v <= leaves + 1; ++v)
        lines.push_back({1, v, true});
    return lines;
}

TEST_F(DistanceCentralityTest, BetweennessOfAStarTitlesAndLog) {
    Make(5, Star(4));
    BetweennessCentralityCommand(s);
    // The 4 leaves form 4 * 3 = 12 ordered pairs, and each pair's shortest path passes the centre;
    // divided by (n - 1)(n - 2) = 12 this gives 1.
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(Ruled("Network Betweenness Centralization = 1.00000000", 47));
    EXPECT_DOUBLE_EQ(Constant(1), 1);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Betweenness centrality in N1 (5)");
    EXPECT_EQ(LastLog(), "V 1 BETWEEN 1 (5)");
}

TEST_F(DistanceCentralityTest, BetweennessCases) {
    struct Case {
        const char* name;
        vint n;
        std::vector<Line> lines;
        RealArray values;
    };
    // An edge serves both directions: in the path with a loop, vertex 2 lies between 1 and 3 both
    // ways, 2 / (2 * 1) = 1, while the path of arcs has one such pair and gives 0.5. Keep the
    // two-vertex case last, because the checks after the loop read what the last command left.
    const Case cases[] = {
        // Two of the three shortest paths from 1 to 3 pass 2 (the parallel
        // arcs), one passes 4; then / (3 * 2).
        {"parallel arcs",
         4,
         {{1, 2, false}, {1, 2, false}, {1, 4, false}, {2, 3, false}, {4, 3, false}},
         {0, 0, 2.0 / 3 / 6, 0, 1.0 / 3 / 6}},
        {"path of arcs", 3, {{1, 2, false}, {2, 3, false}}, {0, 0, 0.5, 0}},
        // A loop reaches nobody new.
        {"path with a loop", 3, {{2, 2, false}, {1, 2, true}, {2, 3, true}}, {0, 0, 1, 0}},
        // n <= 2: not normalised (and 0).
        {"two vertices", 2, {{1, 2, true}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Make(c.n, c.lines);
        BetweennessCentralityCommand(s);
        // A wrong size ends the test here, before the loop below could index past the end of the
        // result.
        ASSERT_EQ(s.CurrentVector->p.size(), c.values.size()) << c.name;
        for (std::size_t v = 1; v < c.values.size(); ++v)
            EXPECT_NEAR(s.CurrentVector->p[v], c.values[v], 1e-15) << c.name << " " << v;
    }
    // The last one has no centralization.
    EXPECT_EQ(Constant(1), Reset());
    for (const std::string& line : Body())
        EXPECT_EQ(line.find("Centralization"), std::string::npos);
}

TEST_F(DistanceCentralityTest, ClosenessConnectedAndNot) {
    // Star of 3 leaves: centre 3/3, leaves 3/5; D = 3 * 2 / 5.
    Make(4, Star(3));
    ClosenessCentralityCommand(s, AllMode);
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 1, 0.6, 0.6, 0.6}));
    EXPECT_TRUE(Ruled("Network All Closeness Centralization = 1.00000000", 52));
    // The centre exceeds each of the 3 leaves by 0.4, so the differences sum to 1.2, which equals
    // D = 3 * 2 / 5.
    EXPECT_NEAR(Constant(1), 1, 1e-12);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. All closeness centrality in N1 (4)");
    EXPECT_EQ(LastLog(), "V 1 CLOSE 1 [2] (4)");

    // Path of arcs: 3 reaches nobody; Output needs strong connection.
    Make(3, {{1, 2, false}, {2, 3, false}});
    ClosenessCentralityCommand(s, OutputMode);
    // 1: r = 2, sum 3 -> 6 / 9; 2: r = 1, sum 1 -> 2 / 3.
    EXPECT_NEAR(s.CurrentVector->p[1], 6.0 / 9, 1e-15);
    EXPECT_NEAR(s.CurrentVector->p[2], 2.0 / 3, 1e-15);
    // Nobody is reached, so both the count and the sum are 0; the expected result is a plain 0,
    // not the outcome of 0 / 0.
    EXPECT_EQ(s.CurrentVector->p[3], 0);
    EXPECT_TRUE(Ruled("Closeness Centralization cannot be computed since the network is not "
                      "strongly connected!",
                      88));
    // The star above left 1 in this constant, so this also shows that a centralization that cannot
    // be computed does not leave the old value behind.
    EXPECT_EQ(Constant(1), Reset());

    // Two components, All: each scaled by the share it reaches.
    Make(5, {{1, 2, true}, {2, 3, true}, {4, 5, true}});
    ClosenessCentralityCommand(s, AllMode);
    // With r vertices reached at a distance sum S, the value is r(r + 1) / (S * n). Vertex 2
    // reaches 2 others with sum 2, giving 6 / 10. When everyone is reached, r + 1 = n and this
    // becomes the usual (n - 1) / S.
    EXPECT_NEAR(s.CurrentVector->p[2], 2.0 * 3 / (2 * 5), 1e-15);
    EXPECT_NEAR(s.CurrentVector->p[1], 2.0 * 3 / (3 * 5), 1e-15);
    EXPECT_NEAR(s.CurrentVector->p[4], 1.0 * 2 / (1 * 5), 1e-15);
    EXPECT_TRUE(Ruled("Closeness Centralization cannot be computed since the network is not "
                      "weakly connected!",
                      88));
    EXPECT_EQ(Constant(1), Reset());

    // Arcs seen with Input: D = n - 1. Values 1, 2 / 3, 2 / 3: (3 - 7 / 3) / 2.
    Make(3, {{2, 1, false}, {3, 1, false}, {1, 2, false}, {1, 3, false}});
    ClosenessCentralityCommand(s, InputMode);
    // The direction decides the divisor: with the D used for All, (n - 1)(n - 2) / (2n - 3) = 2 /
    // 3, the same values would give 1 instead of 1 / 3.
    EXPECT_TRUE(Ruled("Network Input Closeness Centralization = 0.33333333", 52));
}

TEST_F(DistanceCentralityTest, ProximityPrestige) {
    // Arcs 2->1, 3->1, 4->3, 5 alone.
    Make(5, {{2, 1, false}, {3, 1, false}, {4, 3, false}});
    ASSERT_TRUE(ProximityPrestigeCommand(s, InputMode, 1));
    // Domain within 1: the in-neighbours.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 2, 0, 1, 0, 0}));
    // The average distance of an empty domain is 0 / 0, for which the session option supplies the
    // result. It is read here because the option is changed further down.
    const double zero = s.Options.ZeroByZeroResult;
    vec* prestige = s.CurrentVector;
    // The share of the n - 1 = 4 other vertices in the domain is divided by the average distance,
    // which is 1 here: 2 / 4 for vertex 1 and 1 / 4 for vertex 3.
    EXPECT_EQ(prestige->p, (RealArray{0, 0.5, 0, 0.25, 0, 0}));
    EXPECT_EQ(prestige->vsebina, "3. Input [1] Proximity Prestige of N1 (5)");
    EXPECT_EQ(LastLog(), "V 3 INFLDOM 1 [1,0] (5)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Size of Input [1] Domain in N1 (5)");

    ASSERT_TRUE(ProximityPrestigeCommand(s, InputMode, 0));
    vec* average = s.CurrentVector;
    // The command leaves the prestige vector current, with the average distances expected just
    // before it in the list. The list links forwards, so the predecessor is found by walking from
    // the start.
    for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (v->nasl == s.CurrentVector)
            average = v;
    // A limit of 0 means no limit: 4 now reaches 1 through 3 at distance 2, so the domain of 1 has
    // 3 members and the average is (1 + 1 + 2) / 3.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 3, 0, 1, 0, 0}));
    EXPECT_EQ(average->p, (RealArray{0, 4.0 / 3, zero, 1, zero, zero}));
    EXPECT_EQ(average->vsebina, "5. Average Distance from Input Domain in N1 (5)");
    EXPECT_NEAR(s.CurrentVector->p[1], 0.75 / (4.0 / 3), 1e-15);
    EXPECT_EQ(s.CurrentVector->p[2], 0); // 0 / 999999999
    EXPECT_EQ(LastLog(), "V 6 INFLDOM 1 [0,0] (5)");

    // 0 / 0 set to 0 by the user: an empty domain's prestige is 0 / 0 again.
    s.Options.ZeroByZeroResult = 0;
    // The 7 tells the two options apart: it would show up if an empty domain were treated as a
    // nonzero number divided by zero.
    s.Options.DivideByZeroResult = 7;
    ASSERT_TRUE(ProximityPrestigeCommand(s, OutputMode, 0));
    EXPECT_EQ(s.CurrentVector->p[1], 0);
    EXPECT_EQ(s.CurrentVector->p[5], 0);

    // One vertex: refused (n - 1 = 0), nothing made.
    Make(1, {});
    vec* before = s.CurrentVector;
    EXPECT_FALSE(ProximityPrestigeCommand(s, AllMode, 0));
    EXPECT_EQ(s.CurrentVector, before);
}

// Brandes' accumulation with predecessor lists, one source at a time.
RealArray PlainBetweenness(const net1& net) {
    // The values are plain sums over ordered pairs, neither halved nor normalised, which is also
    // what BetweennessValues is expected to return.
    const vint n = net.dimen;
    RealArray value(static_cast<std::size_t>(n) + 1, 0);
    for (vint src = 1; src <= n; ++src) {
        std::vector<std::int64_t> dist(value.size(), -1);
        std::vector<double> sigma(value.size(), 0), delta(value.size(), 0);
        std::vector<std::vector<vint>> pred(value.size());
        std::vector<vint> stack;
        std::deque<vint> queue{src};
        dist[static_cast<std::size_t>(src)] = 0;
        sigma[static_cast<std::size_t>(src)] = 1;
        while (!queue.empty()) {
            const vint v = queue.front();
            queue.pop_front();
            stack.push_back(v);
            const linesp entry = net.vl[static_cast<std::size_t>(v)];
            for (linesp l = FirstIncidentLine(entry, v, RingFilter(net, 1)); l != nullptr;
                 l = NextIncidentLine(entry, l, v, RingFilter(net, 1))) {
                const auto w = static_cast<std::size_t>(OtherEnd(l, v));
                if (dist[w] < 0) {
                    dist[w] = dist[static_cast<std::size_t>(v)] + 1;
                    queue.push_back(static_cast<vint>(w));
                }
                // This must follow the discovery step, so that a vertex found just now is counted
                // too. Parallel lines each pass here, adding their paths and listing v again; with
                // two arcs 1 -> 2, sigma[2] becomes 2. A loop fails the test, as no vertex is one
                // step further than itself.
                if (dist[w] == dist[static_cast<std::size_t>(v)] + 1) {
                    sigma[w] += sigma[static_cast<std::size_t>(v)];
                    pred[w].push_back(v);
                }
            }
        }
        // Taking vertices in reverse order of their visit completes delta[w] before any of it is
        // handed to the predecessors of w.
        while (!stack.empty()) {
            const auto w = static_cast<std::size_t>(stack.back());
            stack.pop_back();
            for (vint v : pred[w]) {
                const auto k = static_cast<std::size_t>(v);
                delta[k] += sigma[k] / sigma[w] * (1 + delta[w]);
            }
            // The source is an end of the paths counted in this round, not a vertex between their
            // ends.
            if (static_cast<vint>(w) != src)
                value[w] += delta[w];
        }
    }
    return value;
}

TEST_F(DistanceCentralityTest, ThreadedSearchesAgreeWithOneThread) {
    // Large enough to be shared out on threads; mixed arcs, edges, loops
    // and parallel lines.
    Random random(5);
    const vint n = 1500;
    net1& net = Network(n);
    for (int k = 0; k < 4000; ++k) {
        const vint a = static_cast<vint>(random.Below(n)) + 1;
        const vint b = random.Below(10) == 0 ? a : static_cast<vint>(random.Below(n)) + 1;
        AddLine(s, net, a, b, 1, 1, 1, random.Below(3) == 0);
    }
    std::vector<vint> progress;
    const RealArray got = BetweennessValues(net, [&](vint k) { progress.push_back(k); });
    const RealArray want = PlainBetweenness(net);
    // Sums of doubles depend on the order of adding, so the results are compared within a
    // tolerance that grows with the value.
    for (vint v = 1; v <= n; ++v)
        EXPECT_NEAR(got[static_cast<std::size_t>(v)], want[static_cast<std::size_t>(v)],
                    1e-9 * std::max(1.0, want[static_cast<std::size_t>(v)]))
            << v;
    // Reports are expected in rising order after every 200 sources, with no closing one at 1500.
    EXPECT_EQ(progress, (std::vector<vint>{200, 400, 600, 800, 1000, 1200, 1400}));

    // Closeness sums (and domains within distance 2) against a single
    // search per vertex by the plain queue.
    const ReachSums sums = ClosenessSums(net, InputMode, {});
    const ReachSums near = DomainSums(net, InputMode, 2, {});
    // The step of 97 samples 16 vertices, from 1 to 1456, since a full search from each vertex
    // would add little.
    for (vint v = 1; v <= n; v += 97) {
        std::vector<std::int64_t> dist(static_cast<std::size_t>(n) + 1, -1);
        std::deque<vint> queue{v};
        dist[static_cast<std::size_t>(v)] = 0;
        std::int64_t reached = 0, total = 0, reached2 = 0, total2 = 0;
        while (!queue.empty()) {
            const vint u = queue.front();
            queue.pop_front();
            const linesp entry = net.vl[static_cast<std::size_t>(u)];
            // The filter argument is 0 where the betweenness search passes 1, because Input
            // distances follow arcs from head to tail.
            for (linesp l = FirstIncidentLine(entry, u, RingFilter(net, 0)); l != nullptr;
                 l = NextIncidentLine(entry, l, u, RingFilter(net, 0))) {
                const auto w = static_cast<std::size_t>(OtherEnd(l, u));
                if (dist[w] < 0) {
                    dist[w] = dist[static_cast<std::size_t>(u)] + 1;
                    ++reached;
                    total += dist[w];
                    // A limit does not change the distances, so one full search serves both
                    // comparisons. The start vertex has distance 0 from the outset and is counted
                    // in neither.
                    if (dist[w] <= 2) {
                        ++reached2;
                        total2 += dist[w];
                    }
                    queue.push_back(static_cast<vint>(w));
                }
            }
        }
        EXPECT_EQ(sums.reached[static_cast<std::size_t>(v)], reached) << v;
        EXPECT_EQ(sums.sum[static_cast<std::size_t>(v)], total) << v;
        EXPECT_EQ(near.reached[static_cast<std::size_t>(v)], reached2) << v;
        EXPECT_EQ(near.sum[static_cast<std::size_t>(v)], total2) << v;
    }
}

} // namespace
} // namespace vanzo
