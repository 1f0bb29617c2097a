// Partitions computed from a network: greedy and influence expansion,
// refinement, p-cliques, R-enumeration, labels, shapes, modes, regular
// expressions and the bow-tie classes.
#include "partitionops/network_partitions.h"

#include "partition_ops_fixture.h"
#include "transform/network_command.h"

namespace vanzo {
namespace {

class NetworkPartitionsTest : public PartitionOpsTest {
protected:
    static Ints Of(const std::vector<vint>& r) { return {r.begin() + 1, r.end()}; }
    static void Edge(Session& s, net1& n, vint a, vint b) { AddLine(s, n, a, b, 1, 1, 1, true); }
    static void Arc(Session& s, net1& n, vint a, vint b) { AddLine(s, n, a, b, 1, 1, 1, false); }
};

TEST_F(NetworkPartitionsTest, GreedyExpansion) {
    net1& n = Network(2);
    Arc(s, n, 1, 2);
    const std::vector<vint> c{0, 1, 2};
    // Depth 0 copies; from 1 over its output line the whole cluster 1 joins 2.
    EXPECT_EQ(Of(ComputeGreedyPartition(n, c, 2, OutputMode, 0)), (Ints{1, 2}));
    EXPECT_EQ(Of(ComputeGreedyPartition(n, c, 2, OutputMode, 1)), (Ints{2, 2}));
    // A path 1-2-3-4 seeded at 1: an unclassified vertex spreads only in the
    // round after the one that reached it.
    net1& p = Network(4);
    Edge(s, p, 1, 2);
    Edge(s, p, 2, 3);
    Edge(s, p, 3, 4);
    EXPECT_EQ(Of(ComputeGreedyPartition(p, {0, 5, 0, 0, 0}, 4, AllMode, 1)), (Ints{5, 5, 0, 0}));
    EXPECT_EQ(Of(ComputeGreedyPartition(p, {0, 5, 0, 0, 0}, 4, AllMode, 2)), (Ints{5, 5, 5, 0}));
    // Clusters meeting merge, and every vertex of the merged cluster follows.
    EXPECT_EQ(Of(ComputeGreedyPartition(p, {0, 1, 1, 2, 3}, 4, AllMode, 1)), (Ints{3, 3, 3, 3}));
    // Stopped after the first of many rounds: nothing.
    EXPECT_TRUE(ComputeGreedyPartition(p, {0, 5, 0, 0, 0}, 4, AllMode, 1000000, [](vint) {
                    return false;
                }).empty());
    Partition({1, 0, 0, 0});
    s.DirectionMode = 2;
    GreedyPartition(s, 3);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. All Greedy partition of N2 according to C1 [3] (4)");
    EXPECT_EQ(LastLog(), "C 2 GREEDY 2 1 [2,3] (4)");
}

TEST_F(NetworkPartitionsTest, InfluenceFromTheNearestSeed) {
    // Path 1-2-3-4-5 with seeds 1 (cluster 4) and 5 (cluster 9): vertex 3 is
    // as near to both and takes the larger cluster, queued first.
    net1& n = Network(5);
    for (vint v = 1; v < 5; ++v)
        Edge(s, n, v, v + 1);
    EXPECT_EQ(Of(ComputeInfluencePartition(n, {0, 4, 0, 0, 0, 9}, AllMode)), (Ints{4, 4, 9, 9, 9}));
    // Negative values and 0 do not spread.
    EXPECT_EQ(Of(ComputeInfluencePartition(n, {0, -1, 0, 0, 0, 0}, AllMode)),
              (Ints{-1, 0, 0, 0, 0}));
    Partition({0, 0, 3, 0, 0});
    s.DirectionMode = 0;
    InfluencePartition(s);
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Input  Influence partition of N1 according to C1 (5)");
    EXPECT_EQ(LastLog(), "C 2 INFLUENCE 1 1 [0] (5)");
}

TEST_F(NetworkPartitionsTest, RefinementByComponentsInsideClusters) {
    net1& n = Network(4);
    Edge(s, n, 1, 2);
    Edge(s, n, 2, 3);
    Edge(s, n, 3, 4);
    Partition({1, 1, 2, 2});
    s.DirectionMode = 2;
    RefinePartition(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 2, 2}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Weak refinement of C1 according to N1 (4, comp=2)");
    EXPECT_EQ(LastLog(), "C 2 REFINE 1 1 [2] (4)");
    // One cluster: the components themselves; every mark is 1 again.
    Partition({1, 1, 1, 1});
    RefinePartition(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 1, 1}));
    ForEachLine(n, [](const lines& line) { EXPECT_EQ(line.k, 1); });
}

TEST_F(NetworkPartitionsTest, PCliquesClasses) {
    struct Case {
        const char* what;
        vint n;
        std::vector<std::pair<vint, vint>> edges, arcs;
        double t;
        Ints expected;
    };
    const std::vector<std::pair<vint, vint>> k4{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    std::vector<std::pair<vint, vint>> k4pendant = k4;
    k4pendant.emplace_back(1, 5);
    const Case cases[] = {
        {"path", 3, {{1, 2}, {2, 3}}, {}, 0.5, {2, 2, 2}},
        {"isolated", 1, {}, {}, 0.5, {1}},
        {"mutual pair", 2, {}, {{1, 2}, {2, 1}}, 0.5, {3, 3}},
        {"one edge", 2, {{1, 2}}, {}, 0.5, {2, 2}},
        {"clique", 5, k4pendant, {}, 0.5, {7, 7, 7, 7, 2}},
        // Above 1 every candidate fails and ends below the threshold.
        {"pruned", 5, k4pendant, {}, 1.5, {5, 5, 5, 5, 2}},
    };
    for (const Case& c : cases) {
        net1& n = Network(c.n);
        for (auto [a, b] : c.edges)
            Edge(s, n, a, b);
        for (auto [a, b] : c.arcs)
            Arc(s, n, a, b);
        EXPECT_EQ(Of(ComputePCliques(n, c.t, false)), c.expected) << c.what;
    }
    // One group of two strong components, {1,2} reaching {3,4}: numbered in
    // the order the search from 1 closes them; as weak ones, the group whole.
    net1& split = Network(4);
    for (auto [a, b] :
         std::vector<std::pair<vint, vint>>{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {2, 3}, {1, 4}})
        Arc(s, split, a, b);
    EXPECT_EQ(Of(ComputePCliques(split, 0.5, true)), (Ints{8, 8, 7, 7}));
    EXPECT_EQ(Of(ComputePCliques(split, 0.5, false)), (Ints{7, 7, 7, 7}));
}

TEST_F(NetworkPartitionsTest, PCliquesKeepsRelationNumbersAndLabels) {
    net1& n = Network(5);
    for (auto [a, b] :
         std::vector<std::pair<vint, vint>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {1, 5}})
        AddLine(s, n, a, b, 1, 4, 1, true);
    n.mulnet = "*4 \"friends\"";
    s.DirectionMode = 2;
    PCliquesPartition(s, 0.5);
    EXPECT_EQ(CurrentValues(), (Ints{7, 7, 7, 7, 2}));
    ForEachLine(n, [](const lines& line) {
        EXPECT_EQ(line.nnum, 4);
        EXPECT_EQ(line.k, 1);
    });
    EXPECT_EQ(n.mulnet, "*4 \"friends\"");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Weak  P-Cliques partition of N1 [ 0.50] (5)");
    EXPECT_EQ(LastLog(), "C 1 PCLIQUES 1  [2, 0.50] (5)");
}

TEST_F(NetworkPartitionsTest, REnumeration) {
    net1& n = Network(4);
    Edge(s, n, 1, 2);
    Edge(s, n, 2, 3);
    Edge(s, n, 3, 4);
    Permutation({1, 3, 2, 4});
    EXPECT_EQ(NumberingCriterion(n, s.CurrentPermutation->p), 4 + 1 + 4);
    NumberByREnumeration(s, 0, false);
    EXPECT_EQ(PermutationValues(), (Ints{1, 3, 2, 4}));
    EXPECT_TRUE(Reported("Step:       0                     9"));
    EXPECT_EQ(LastLog(), "P 2 RENUM 1 1 [0] (4)");
    s.CurrentPermutation = s.PermutationList;
    NumberByREnumeration(s, 50, true);
    // The first step makes it worse (11 against 9) and ends the search,
    // keeping that step's numbering.
    EXPECT_EQ(PermutationValues(), (Ints{2, 1, 4, 3}));
    EXPECT_TRUE(Reported("Step:       1                    11"));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "3. R-Enum (weighted) of N1 according to P1 [50] (4)");
    EXPECT_EQ(LastLog(), "P 3 RENUMW 1 1 [50] (4)");
}

TEST_F(NetworkPartitionsTest, LabelsShapesModesAndRegularExpressions) {
    net1& n = Network(3);
    n.vd[1]->id = "b";
    n.vd[2]->id = "a";
    n.vd[3]->id = "bab";
    n.vd[1]->opis = std::make_shared<std::string>("box");
    n.vd[2]->opis = std::make_shared<std::string>("ellipse");
    n.vd[3]->opis = std::make_shared<std::string>("box");
    PartitionByLabels(s);
    EXPECT_EQ(CurrentValues(), (Ints{2, 1, 3}));
    EXPECT_EQ(LastLog(), "C 1 NAMEC 1 (3)");
    PartitionByShapes(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 2, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Shapes partition of N1 (3)");
    // "a*" can match the empty text, which does not count.
    PartitionByRegularExpression(s, "a*");
    EXPECT_EQ(CurrentValues(), (Ints{0, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "3. Vertex Labels Matching Regular Expression \"a*\" in N1 (3)");
    EXPECT_EQ(LastLog(), "C 3 REGEXPC 1 a* (3)");
    // A search that backtracks beyond the limit counts as no match.
    n.vd[3]->id = std::string(40, 'a') + "bc";
    PartitionByRegularExpression(s, "^(a|a)*c");
    EXPECT_EQ(CurrentValues(), (Ints{0, 0, 0}));
    EXPECT_TRUE(Reported(
        "Search stopped at the match limit on 1 labels, which are taken as not matching."));
    net1& two = Network(3, 1);
    (void)two;
    PartitionByModes(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 2, 2}));
    EXPECT_EQ(LastLog(), "C 5 TWOMODEC 2 (3)");
}

TEST_F(NetworkPartitionsTest, BowTieClasses) {
    // 1 <-> 2 the core, 3 -> 1 in, 2 -> 4 out, 3 -> 5 -> 4 a tube, 6 -> 4 a
    // tendril, 7 apart.
    net1& n = Network(7);
    Arc(s, n, 1, 2);
    Arc(s, n, 2, 1);
    Arc(s, n, 3, 1);
    Arc(s, n, 2, 4);
    Arc(s, n, 3, 5);
    Arc(s, n, 5, 4);
    Arc(s, n, 6, 4);
    EXPECT_EQ(Of(ComputeBowTie(n)), (Ints{1, 1, 2, 3, 4, 5, 0}));
    // Edges only: the largest component, everything else 0.
    net1& e = Network(5);
    Edge(s, e, 1, 2);
    Edge(s, e, 3, 4);
    Edge(s, e, 4, 5);
    BowTiePartition(s);
    EXPECT_EQ(CurrentValues(), (Ints{0, 0, 1, 1, 1}));
    EXPECT_TRUE(Reported(" 1 - LSSC: Largest Strongly Connected Component"));
    EXPECT_EQ(LastLog(), "C 1 BOWTIE 2 (5)");
}

} // namespace
} // namespace vanzo
