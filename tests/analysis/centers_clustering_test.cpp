// Centers, Laplacian centrality and clustering coefficients: the hand-made
// cases, the multiple-line refusal, and the triangle count of the first
// neighbourhoods against the plain count over the marked neighbourhoods.
#include "analysis/centers.h"
#include "analysis/clustering_coefficients.h"
#include "analysis/degrees.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <set>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool>; // (tail, head, edge)

class CentersClusteringTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1, edge);
        return net;
    }
    const double missing = static_cast<double>(MissingValue);
};

TEST_F(CentersClusteringTest, CentersCases) {
    struct Case {
        const char* name;
        vint n;
        std::vector<Line> lines;
        char first, second;
        RealArray weights;
    };
    const Case cases[] = {
        {"path uu", 3, {{1, 2, true}, {2, 3, true}}, 'u', 'u', {0, 0, 3, 0}},
        // Degree start: 1 + 1 passed on to vertex 2, which had 2.
        {"path wu", 3, {{1, 2, true}, {2, 3, true}}, 'w', 'u', {0, 0, 4, 0}},
        // Isolated vertex 3 keeps 1, also after a degree start (0 -> 1);
        // two adjacent vertices of equal degree pass nothing.
        {"isolated and pair", 3, {{1, 2, true}}, 'w', 'w', {0, 1, 1, 1}},
        // Vertex 1 (degree 2) lies between two local maxima, 2 (degree 3)
        // and 3 (degree 4): it sends 3/7 and 4/7 with the weighted
        // algorithm, halves without.
        {"weighted shares",
         8,
         {{1, 2, true},
          {1, 3, true},
          {2, 4, true},
          {2, 5, true},
          {3, 6, true},
          {3, 7, true},
          {3, 8, true}},
         'u',
         'w',
         {0, 0, 3 + 3.0 / 7, 4 + 4.0 / 7, 0, 0, 0, 0, 0}},
        {"equal shares",
         8,
         {{1, 2, true},
          {1, 3, true},
          {2, 4, true},
          {2, 5, true},
          {3, 6, true},
          {3, 7, true},
          {3, 8, true}},
         'u',
         'u',
         {0, 0, 3.5, 4.5, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Make(c.n, c.lines);
        FindCenters(s, c.first, c.second);
        ASSERT_EQ(s.CurrentVector->p.size(), c.weights.size()) << c.name;
        for (std::size_t v = 1; v < c.weights.size(); ++v)
            EXPECT_NEAR(s.CurrentVector->p[v], c.weights[v], 1e-12) << c.name << " " << v;
    }
    EXPECT_EQ(s.CurrentVector->vsebina, "5. Centers in N5 [u,u] (8)");
    EXPECT_EQ(LastLog(), "V 5 CENTERS 5 u u");
    EXPECT_TRUE(Reported(" 100.00% finished."));
}

TEST_F(CentersClusteringTest, LaplaceByDirection) {
    Make(3, {{1, 2, true}, {2, 3, true}});
    s.DirectionMode = AllMode;
    LaplacianCentralityCommand(s);
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 6, 10, 6}));
    EXPECT_EQ(s.CurrentVector->vsebina, "1. All Laplacian Centrality of N1 (3)");
    EXPECT_EQ(LastLog(), "V 1 LAPLACE 1 [2] (3)");
    // Arcs 1->2->3, Output: degrees 1, 1, 0; s(1) = d(2) = 1, s(2) = d(3) = 0.
    Make(3, {{1, 2, false}, {2, 3, false}});
    s.DirectionMode = OutputMode;
    LaplacianCentralityCommand(s);
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 4, 2, 0}));
    EXPECT_EQ(LastLog(), "V 2 LAPLACE 2 [1] (3)");
    // The work alone, Input: in-degrees 0, 1, 1; s(2) = d(1) = 0, s(3) = d(2) = 1.
    EXPECT_EQ(ComputeLaplacianCentrality(*s.CurrentNetwork, InputMode), (RealArray{0, 0, 2, 4}));
}

TEST_F(CentersClusteringTest, ClusteringTriangleAndStar) {
    Make(3, {{1, 2, true}, {2, 3, true}, {1, 3, true}});
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 2, 2, 2}));
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 1, 1, 1}));
    EXPECT_EQ(Constant(1), 1);
    EXPECT_EQ(Constant(2), 1);
    EXPECT_TRUE(Reported(" Watts-Strogatz Clustering Coefficient: 1.00000000"));
    EXPECT_TRUE(Reported(" Network Clustering Coefficient (Transitivity): 1.00000000"));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Number of lines among vertices in 1-neighbourhood of N1 (3)");
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Clustering Coefficients CC1' in N1 (3)");
    EXPECT_EQ(s.VectorList->vsebina, "1. Clustering Coefficients CC1 in N1 (3)");
    EXPECT_EQ(LastLog(), "V 2 CLUSTCOEFF 1 (3)");

    // Star: the centre 0, the leaves missing; Watts-Strogatz from the centre alone.
    Make(4, {{1, 2, true}, {1, 3, true}, {1, 4, true}});
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 0, missing, missing, missing}));
    EXPECT_EQ(Constant(1), 0);
    EXPECT_EQ(Constant(2), 0);

    // No vertex with 2 neighbours: no Report lines, constants 0.
    Make(2, {{1, 2, true}});
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(Constant(1), 0);
    for (const std::string& line : Body())
        EXPECT_EQ(line.find("Watts"), std::string::npos);
}

TEST_F(CentersClusteringTest, ClusteringMultipleLines) {
    // An arc and an edge the same way: refused, nothing made, nothing logged.
    Make(3, {{1, 2, false}, {1, 2, true}, {1, 3, true}});
    const std::string log = LastLog();
    EXPECT_FALSE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(LastLog(), log);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Clustering Coefficients cannot be computed since the network contains multiple "
              "lines!");
    // Opposite arcs are allowed and count 2 among vertex 3's neighbours.
    Make(3, {{1, 2, false}, {2, 1, false}, {3, 1, true}, {3, 2, true}});
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(s.CurrentPartition->p[3], 2);
    // Vertex 1: neighbours 2 and 3, edge 2-3 counts 2.
    EXPECT_EQ(s.CurrentPartition->p[1], 2);
}

// The work alone: the command's objects come from its result, and a goOn
// that says no at some call ends it incomplete, with nothing to make.
TEST_F(CentersClusteringTest, ClusteringWorkStopsWhenToldAndOtherwiseGivesTheCommandsValues) {
    const vint n = 3000;
    Random random(11);
    std::vector<Line> lines;
    for (vint v = 1; v < n; ++v)
        lines.push_back({v, v + 1, true});
    std::set<std::pair<vint, vint>> arcs;
    for (int k = 0; k < 6000; ++k) {
        // Odd to even, away from the path's edges: no multiple lines.
        const vint a = static_cast<vint>(random.Below(n / 2)) * 2 + 1;
        const vint b = static_cast<vint>(random.Below(n / 2)) * 2 + 2;
        if (b != a + 1 && a != b + 1 && arcs.insert({a, b}).second)
            lines.push_back({a, b, false});
    }
    const net1& net = Make(n, lines);
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        ClusteringOptions o;
        o.secondNeighbourhood = second;
        const ClusteringCoefficients whole = ComputeClusteringCoefficients(net, o);
        ASSERT_TRUE(whole.completed);
        ASSERT_FALSE(whole.multipleLines);
        // Every call to goOn is a place the work can end.
        int calls = 0;
        o.goOn = [&](std::int64_t) { return ++calls > 0; };
        ComputeClusteringCoefficients(net, o);
        ASSERT_GT(calls, 2);
        for (const int stopAt : {1, calls / 2, calls}) {
            int call = 0;
            o.goOn = [&](std::int64_t) { return ++call < stopAt; };
            const ClusteringCoefficients r = ComputeClusteringCoefficients(net, o);
            EXPECT_FALSE(r.completed) << stopAt;
            EXPECT_TRUE(r.cc.empty());
        }
        ASSERT_TRUE(ClusteringCoefficientsCommand(s, second));
        EXPECT_EQ(s.CurrentVector->p, whole.ccPrime);
    }
}

TEST_F(CentersClusteringTest, SecondNeighbourhood) {
    // Path 1-2-3-4 with edge 1-3: vertex 1's 2-neighbourhood is {2, 3, 4}.
    Make(4, {{1, 2, true}, {2, 3, true}, {3, 4, true}, {1, 3, true}});
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, true));
    // Lines among {2,3,4}: 2-3, 3-4 -> 4; among {2,3}: 2-3 -> 2.
    EXPECT_EQ(s.CurrentPartition->p[1], 4);
    const vec& cc2 = *s.VectorList;
    EXPECT_DOUBLE_EQ(cc2.p[1], 2.0 / 4);
    EXPECT_EQ(cc2.p[4], missing); // one neighbour
    EXPECT_EQ(LastLog(), "V 2 CLUSTC2 1 (4)");
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Clustering Coefficients CC2' in N1 (4)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Number of lines among vertices in 2-neighbourhood of N1 (4)");
}

// The plain count the command describes: mark the neighbourhood, count the
// lines among it from their smaller end (an edge twice, loops not).
std::vector<std::int64_t> PlainCounts(vint n, const std::vector<Line>& lines) {
    std::vector<std::vector<std::pair<vint, int>>> at(static_cast<std::size_t>(n) + 1);
    for (const auto& [a, b, edge] : lines) {
        at[a].push_back({b, edge ? 2 : 1});
        if (a != b)
            at[b].push_back({a, edge ? 2 : 1});
    }
    std::vector<vint> mark(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int64_t> count(static_cast<std::size_t>(n) + 1, 0);
    for (vint i = 1; i <= n; ++i) {
        std::vector<vint> stack;
        for (const auto& [w, weight] : at[i])
            if (w != i && mark[w] != i) {
                mark[w] = i;
                stack.push_back(w);
            }
        for (vint x : stack)
            for (const auto& [y, weight] : at[x])
                if (y > x && mark[y] == i)
                    count[i] += weight;
    }
    return count;
}

TEST_F(CentersClusteringTest, TriangleCountMatchesPlainCountOnThreads) {
    // Large enough for the threads (half a million line ends); arcs both
    // ways, edges, loops; no vertex reached twice by its leaving lines.
    Random random(7);
    const vint n = 20000;
    std::set<std::pair<vint, vint>> leaving;
    std::vector<Line> lines;
    for (int k = 0; k < 260000; ++k) {
        const vint a = static_cast<vint>(random.Below(n)) + 1;
        const vint b = static_cast<vint>(random.Below(n)) + 1;
        const bool edge = a != b && k % 3 == 0;
        if (leaving.count({a, b}) || (edge && leaving.count({b, a})))
            continue;
        leaving.insert({a, b});
        if (edge)
            leaving.insert({b, a});
        lines.push_back({a, b, edge});
    }
    net1& net = Make(n, lines);
    ASSERT_FALSE(HasMultipleLeavingLines(net));
    EXPECT_EQ(FirstNeighbourhoodLineCounts(net, {}), PlainCounts(n, lines));
    // One repeat anywhere is found.
    AddLine(s, net, std::get<0>(lines[100]), std::get<1>(lines[100]), 1, 2, 1, false);
    EXPECT_TRUE(HasMultipleLeavingLines(net));
}

} // namespace
} // namespace vanzo
