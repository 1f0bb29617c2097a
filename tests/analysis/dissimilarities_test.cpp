// Dissimilarities: the worked cases of the measures, the cluster, line and
// vector commands with their titles, matrices and log lines.
#include "analysis/dissimilarities.h"

#include "analysis/degrees.h"
#include "core/model/network_walks.h"
#include "support/session_fixture.h"

#include <cmath>
#include <tuple>

namespace vanzo {
namespace {

// (tail, head, value, edge)
using Line = std::tuple<vint, vint, double, bool>;

class DissimilaritiesTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, value, edge] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
    double D(const net1& net, DissimilarityParameters par, vint u, vint v) {
        NeighbourhoodDissimilarity d(net, par);
        d.SetRow(u);
        return d.To(v);
    }
    static DissimilarityParameters Par(int measure, int direction = AllMode, bool include = false,
                                       int p = 1, bool normalize = false) {
        DissimilarityParameters par;
        par.measure = measure;
        par.direction = direction;
        par.includeVertex = include;
        par.p = p;
        par.normalize = normalize;
        return par;
    }
    // (from, to, value) of every line, in creation order.
    static std::vector<std::tuple<vint, vint, double>> Lines(const net1& net) {
        std::vector<std::tuple<vint, vint, double>> all;
        if (net.l == nullptr)
            return all;
        const lines* line = net.l->nextl;
        for (;;) {
            vint from = 0, to = 0;
            LineEnds(net, line, from, to);
            all.emplace_back(from, to, line->val);
            if (line == net.l)
                break;
            line = line->nextl;
        }
        return all;
    }
};

// A star of edges: centre 1, leaves 2 and 3.
const std::vector<Line> Star = {{1, 2, 1, true}, {1, 3, 1, true}};

TEST_F(DissimilaritiesTest, NeighbourhoodMeasures) {
    const net1& star = Make(3, Star);
    struct Case {
        const char* name;
        DissimilarityParameters par;
        vint u, v;
        double d;
    };
    const Case cases[] = {
        {"d2 leaves", Par(2), 2, 3, 0},
        {"d2 leaf and centre", Par(2), 2, 1, 0.5},
        {"d2 same vertex", Par(2), 2, 2, 0},
        // Degrees in All 2 and 1; |N(2) + N(1)| = 2 (3 entering and leaving).
        {"d1", Par(1), 2, 1, 2.0 / 3},
        // With the vertex in its neighbourhood both degrees grow by 2.
        {"d1 with vertex", Par(1, AllMode, true), 2, 1, 2.0 / 7},
        {"d3 leaf and centre", Par(3), 2, 1, 2.0 / 6},
        // N(2) = {1} x2, N(1) seen from 2: {1, 3} x2: max(0, 2) / max(2, 4).
        {"d4 leaf and centre", Par(4), 2, 1, 0.5},
        {"d2 input", Par(2, InputMode), 2, 1, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(D(star, c.par, c.u, c.v), c.d) << c.name;
}

TEST_F(DissimilaritiesTest, DirectionsSeeArcsFromOneSide) {
    // 1 -> 3 and 2 -> 3: same output neighbourhoods, no input ones.
    const net1& net = Make(3, {{1, 3, 1, false}, {2, 3, 1, false}});
    EXPECT_EQ(D(net, Par(2, OutputMode), 1, 2), 0);
    // Nothing enters 1 or 2: an empty union gives 1.
    EXPECT_EQ(D(net, Par(2, InputMode), 1, 2), 1);
    EXPECT_EQ(D(net, Par(2, InputMode), 1, 1), 0);
}

TEST_F(DissimilaritiesTest, CorrectedMeasures) {
    // Loop of 1 (5), 1 -> 2 (3), both 1 and 2 -> 3 (1).
    const net1& net =
        Make(3, {{1, 1, 5, false}, {1, 2, 3, false}, {1, 3, 1, false}, {2, 3, 1, false}});
    // p = 0 ignores the loops and the lines between 1 and 2.
    EXPECT_EQ(D(net, Par(5, AllMode, false, 0), 1, 2), 0);
    EXPECT_DOUBLE_EQ(D(net, Par(5, AllMode, false, 1), 1, 2), std::sqrt(25.0 + 9.0));
    EXPECT_DOUBLE_EQ(D(net, Par(6, AllMode, false, 2), 1, 2), 2 * 5.0 + 2 * 3.0);
    EXPECT_EQ(D(net, Par(6), 2, 2), 0);
    // Normalised: out(1) = {1: 5/9, 2: 3/9, 3: 1/9}, out(2) = {3: 1}.
    EXPECT_DOUBLE_EQ(D(net, Par(6, AllMode, false, 0, true), 1, 2), 8.0 / 9);
}

TEST_F(DissimilaritiesTest, VectorMeasures) {
    const std::vector<double> x = {1, -2, 0, 3}, y = {2, 2, 0, -3};
    EXPECT_DOUBLE_EQ(VectorDissimilarity(MeasureEuclidean, x, y), std::sqrt(1.0 + 16 + 0 + 36));
    EXPECT_DOUBLE_EQ(VectorDissimilarity(MeasureManhattan, x, y), 1 + 4 + 0 + 6);
    // Canberra divides by |x + y| and skips the entries where it is 0.
    EXPECT_DOUBLE_EQ(VectorDissimilarity(MeasureCanberra, x, y), 1.0 / 3);
    EXPECT_DOUBLE_EQ(VectorDissimilarity(MeasureCosine, {1, 0}, {0, 1}), 0.5);
    EXPECT_DOUBLE_EQ(VectorDissimilarity(MeasureCosine, {1, 2}, {-1, -2}), 1);
    EXPECT_EQ(VectorDissimilarity(MeasureCosine, {0, 0}, {0, 0}), 1);
}

TEST_F(DissimilaritiesTest, ClusterInDecreasingOrder) {
    Make(4, Star);
    Cluster({3, 2, 1});
    ASSERT_TRUE(NetworkDissimilaritiesCommand(s, Par(2), false, true));
    const net1& result = *s.CurrentNetwork;
    EXPECT_EQ(result.dimen, 3);
    EXPECT_EQ(result.vsebina,
              "2. Dissimilarity d2 [All] among vertices in Cluster1 according to N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 DISS 1 1 [2 2 FALSE FALSE TRUE FALSE 1] (4)");
    // Vertex k of the result stands for vertex k: arcs both ways between 1
    // and each leaf, none between the leaves.
    const std::vector<std::tuple<vint, vint, double>> expected = {
        {3, 1, 0.5}, {2, 1, 0.5}, {1, 3, 0.5}, {1, 2, 0.5}};
    EXPECT_EQ(Lines(result), expected);
    EXPECT_TRUE(Reported("       v3     v2     v1     "));
    EXPECT_TRUE(Reported("            3      2      1 "));
    EXPECT_TRUE(Reported("     3 0.0000 0.0000 0.5000 "));
    EXPECT_TRUE(Reported("     1 0.5000 0.5000 0.0000 "));
}

TEST_F(DissimilaritiesTest, UndirectedMatrixIsTriangular) {
    Make(3, Star);
    Cluster({1, 2, 3});
    ASSERT_TRUE(NetworkDissimilaritiesCommand(s, Par(2), true, true));
    EXPECT_TRUE(Reported("     1 0.0000 0.5000 0.5000 "));
    EXPECT_TRUE(Reported("     2        0.0000 0.0000 "));
    EXPECT_TRUE(Reported("     3               0.0000 "));
    const std::vector<std::tuple<vint, vint, double>> expected = {{1, 2, 0.5}, {1, 3, 0.5}};
    EXPECT_EQ(Lines(*s.CurrentNetwork), expected);
    EXPECT_EQ(LastLog(), "N 2 DISS 1 1 [2 2 TRUE FALSE TRUE FALSE 1] (3)");
}

TEST_F(DissimilaritiesTest, ClusterRefusals) {
    Make(3, Star);
    Cluster({});
    EXPECT_FALSE(NetworkDissimilaritiesCommand(s, Par(2), false, false));
    EXPECT_TRUE(Messages().empty());
    Cluster({1, 4});
    EXPECT_FALSE(NetworkDissimilaritiesCommand(s, Par(2), false, false));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Error: Number in cluster larger than dimension of network!"}));
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
    // The lines of all pairs must fit before anything is made.
    Cluster({1, 2, 3});
    s.MemoryBudget = 16;
    EXPECT_FALSE(NetworkDissimilaritiesCommand(s, Par(2), false, false));
    EXPECT_EQ(Messages().back(), "Not enough memory for the dissimilarities of 3 vertices.");
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
}

TEST_F(DissimilaritiesTest, TitleOfNormalisedD5) {
    Make(2, {{1, 2, 1, false}});
    Cluster({1, 2});
    ASSERT_TRUE(NetworkDissimilaritiesCommand(s, Par(5, AllMode, false, 2, true), false, false));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Dissimilarity d5 [norm, p=2] among vertices in Cluster1 according to N1 (2)");
}

TEST_F(DissimilaritiesTest, LineVariantInPlaceReadsTheOldValues) {
    // d6 with p = 1 reads the values of the lines between the two ends; the
    // values written first must not change the later ones.
    net1& net = Make(3, {{1, 2, 4, false}, {2, 3, 1, false}, {3, 3, 2, false}});
    LineDissimilaritiesCommand(s, Par(6), false);
    EXPECT_EQ(s.CurrentNetwork, &net);
    // d6(1,2): w = 3: |0 - 0| + |0 - 1|; in(1)[2] - in(2)[1] = 0 - 4.
    // d6(2,3): w = 1: |4 - 0| + 0; loops 0 - 2; in(2)[3] - in(3)[2] = 0 - 1.
    const std::vector<std::tuple<vint, vint, double>> expected = {{1, 2, 5}, {2, 3, 7}, {3, 3, 0}};
    EXPECT_EQ(Lines(net), expected);
    EXPECT_EQ(net.vsebina, "1. Dissimilarity d6 [p=1]  in N1 (3)");
    EXPECT_EQ(LastLog(), "N 1 DISSIMLINE 1 [6 2 FALSE FALSE 1 0] (3)");
}

TEST_F(DissimilaritiesTest, LineVariantAsNewNetwork) {
    net1& net = Make(3, Star);
    LineDissimilaritiesCommand(s, Par(2, AllMode, true), true);
    ASSERT_NE(s.CurrentNetwork, &net);
    const std::vector<std::tuple<vint, vint, double>> source = {{1, 2, 1}, {1, 3, 1}};
    EXPECT_EQ(Lines(net), source);
    // With the vertex itself, entering and leaving: 4 of the 6 in common.
    const std::vector<std::tuple<vint, vint, double>> expected = {{1, 2, 1 - 4.0 / 6},
                                                                  {1, 3, 1 - 4.0 / 6}};
    EXPECT_EQ(Lines(*s.CurrentNetwork), expected);
    EXPECT_EQ(LastLog(), "N 2 DISSIMLINE 1 [2 2 TRUE FALSE 1 1] (3)");
}

TEST_F(DissimilaritiesTest, VectorVariant) {
    Make(3, {{1, 2, 9, false}, {3, 2, 9, true}});
    Vector({1, 2, 4});
    Vector({0, 0, 0});
    Vector({1, 1, 1});
    // Vectors 1 and 3 and a number that names no vector.
    Cluster({3, 1, 7});
    ASSERT_TRUE(VectorDissimilaritiesPossible(s));
    VectorDissimilaritiesCommand(s, MeasureManhattan, true);
    const std::vector<std::tuple<vint, vint, double>> expected = {{1, 2, 1}, {2, 3, 2}};
    EXPECT_EQ(Lines(*s.CurrentNetwork), expected);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Manhattan dissimilarity among Vectors determined by Cluster1 in N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 DISSVEC 1 1 [8,1] (3)");
    Vector({1, 2});
    Cluster({4});
    EXPECT_FALSE(VectorDissimilaritiesPossible(s));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"All Vectors must be of the same dimension as Network."}));
}

} // namespace
} // namespace vanzo
