// Clustering with relational constraint: the trees of small networks under
// each linkage and strategy, the four objects and their titles, and the
// three cuts of a tree.
#include "partitionops/relational_constraint.h"

#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, double>;

class RelationalConstraintTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines, bool edges = true) {
        net1& net = Network(n);
        for (const auto& [u, v, d] : lines)
            AddLine(s, net, u, v, 1, 1, d, edges);
        return net;
    }
    ConstraintTree Tree(const net1& net, int linkage, int strategy = StrategyTolerant,
                        bool undirected = true) {
        return ClusterWithRelationalConstraint(net, undirected, linkage, strategy, {});
    }
    static std::vector<vint> Tail(const std::vector<vint>& v) {
        return std::vector<vint>(v.begin() + 1, v.end());
    }
    static std::vector<double> Tail(const std::vector<double>& v) {
        return std::vector<double>(v.begin() + 1, v.end());
    }
};

TEST_F(RelationalConstraintTest, PathUnderMaximumMakesAllFourObjects) {
    Make(3, {{1, 2, 1}, {2, 3, 2}});
    ASSERT_TRUE(RelationalConstraintClustering(s, true, LinkMaximum, StrategyTolerant));
    const clu1& perm = *s.CurrentPermutation;
    EXPECT_EQ(Tail(perm.p), (std::vector<vint>{1, 2, 3}));
    EXPECT_EQ(perm.vsebina, "1. Clustering with relational constraint [Max/Tolerant] of N1 (3)");
    const clu1& tree = *s.CurrentPartition;
    EXPECT_EQ(Tail(tree.p), (std::vector<vint>{4, 4, 5, 5, 0}));
    EXPECT_EQ(tree.vsebina,
              "1. Clustering with relational constraint (tree) [Max/Tolerant] of N1 (5)");
    const vec& size = *s.CurrentVector;
    EXPECT_EQ(Tail(size.p), (std::vector<double>{1, 1, 1, 2, 3}));
    EXPECT_EQ(size.vsebina,
              "2. Clustering with relational constraint (size) [Max/Tolerant] of N1 (5)");
    const vec& heights = *s.VectorList;
    EXPECT_EQ(Tail(heights.p), (std::vector<double>{-1, -1, -1, 1, 2}));
    EXPECT_EQ(LastLog(), "C 1 RELCONSTRAINT 1 [2 3] (3)");
    // The clustered network is current again and no working network is left.
    EXPECT_EQ(s.CurrentNetwork, s.NetworkList);
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
}

TEST_F(RelationalConstraintTest, ComponentsAndIsolatedVertices) {
    const ConstraintTree t = Tree(Make(5, {{1, 2, 3}, {4, 5, 1}}), LinkMinimum);
    // Two trees (6 and 7, the scan meets 1 first), vertex 3 never merged;
    // 8 and 9 never made.
    EXPECT_EQ(Tail(t.parent), (std::vector<vint>{6, 6, 0, 7, 7, 0, 0, 0, 0}));
    EXPECT_EQ(Tail(t.height), (std::vector<double>{-1, -1, -1, -1, -1, 3, 1, -1, -1}));
    EXPECT_EQ(t.order, (std::vector<vint>{1, 2, 4, 5, 3}));
}

TEST_F(RelationalConstraintTest, LinkageCombinesTheLinesOfAMergedPair) {
    // A triangle: 1 and 2 first; the two lines to 3 become one.
    struct Case {
        int linkage;
        double height;
    };
    for (const Case c : {Case{LinkMinimum, 2}, Case{LinkMaximum, 4}, Case{LinkAverage, 3}}) {
        const ConstraintTree t = Tree(Make(3, {{1, 2, 1}, {1, 3, 2}, {2, 3, 4}}), c.linkage);
        EXPECT_EQ(t.height[5], c.height) << c.linkage;
        EXPECT_EQ(t.parent[3], 5) << c.linkage;
    }
    // Directed, mutual pair: the opposite arcs to 3 end with one value.
    for (const Case c : {Case{LinkMinimum, 2}, Case{LinkMaximum, 6}, Case{LinkAverage, 4}}) {
        const ConstraintTree t = Tree(Make(3, {{1, 2, 1}, {2, 1, 1}, {1, 3, 2}, {3, 2, 6}}, false),
                                      c.linkage, StrategyStrict, false);
        EXPECT_EQ(t.height[5], c.height) << c.linkage;
    }
}

TEST_F(RelationalConstraintTest, StrategiesKeepTheArcsOfAOneWayPair) {
    // 1 -> 2 merges first. Leaving 1: 1 -> 3; entering 1: 4 -> 1; leaving
    // 2: 2 -> 5; entering 2: 6 -> 2. The vertices whose arc the new cluster
    // drops are never merged.
    const std::vector<Line> arcs = {{1, 2, 1}, {1, 3, 5}, {4, 1, 5}, {2, 5, 5}, {6, 2, 5}};
    struct Case {
        int strategy;
        std::vector<vint> unmerged;
    };
    for (const Case& c :
         {Case{StrategyStrict, {3, 6}}, Case{StrategyLeader, {3}}, Case{StrategyTolerant, {}}}) {
        const ConstraintTree t = Tree(Make(6, arcs, false), LinkMaximum, c.strategy, false);
        std::vector<vint> unmerged;
        for (vint v = 1; v <= 6; ++v)
            if (t.parent[static_cast<std::size_t>(v)] == 0)
                unmerged.push_back(v);
        // The top of the tree has no parent either.
        EXPECT_EQ(unmerged, c.unmerged) << c.strategy;
    }
    // 1 -> 2, 1 -> 3, 4 -> 2: Strict drops both arcs of the pair's first
    // merge; with the opposite arc 2 -> 1 the pair is mutual and keeps them.
    const std::vector<Line> small = {{1, 2, 1}, {1, 3, 5}, {4, 2, 5}};
    const ConstraintTree oneWay = Tree(Make(4, small, false), LinkMaximum, StrategyStrict, false);
    EXPECT_EQ(oneWay.parent[3], 0);
    EXPECT_EQ(oneWay.parent[4], 0);
    std::vector<Line> mutual = small;
    mutual.emplace_back(2, 1, 1);
    const ConstraintTree both = Tree(Make(4, mutual, false), LinkMaximum, StrategyStrict, false);
    EXPECT_EQ(Tail(both.parent), (std::vector<vint>{5, 5, 7, 6, 6, 7, 0}));
}

TEST_F(RelationalConstraintTest, CutsOfTheTree) {
    Make(3, {{1, 2, 1}, {2, 3, 2}});
    ASSERT_TRUE(RelationalConstraintClustering(s, true, LinkMaximum, StrategyTolerant));
    clu1* tree = s.CurrentPartition;
    vec* heights = s.VectorList;
    struct Case {
        double threshold;
        std::vector<vint> values;
    };
    for (const Case& c : {Case{1, {1, 1, 0}}, Case{2, {1, 1, 1}}}) {
        s.CurrentPartition = tree;
        s.CurrentVector = heights;
        PartitionFromClusteringThreshold(s, c.threshold);
        EXPECT_EQ(Tail(s.CurrentPartition->p), c.values) << c.threshold;
    }
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Partition from C1 and V1 [th=2.00] (3)");
    EXPECT_EQ(LastLog(), "C 3 CRCTHRES 1 1 2.0000 (3)");
    EXPECT_EQ(ReportLines()[ReportLines().size() - 2], " Number of clusters: 1");
    for (const Case& c : {Case{2, {1, 1, 0}}, Case{3, {1, 1, 1}}}) {
        s.CurrentPartition = tree;
        PartitionFromClusteringSize(s, static_cast<vint>(c.threshold));
        EXPECT_EQ(Tail(s.CurrentPartition->p), c.values) << c.threshold;
    }
    EXPECT_EQ(LastLog(), "C 5 CRCNUM 1 3 (3)");
    s.CurrentPartition = tree;
    s.CurrentVector = heights;
    ExtractSubtreeAsHierarchy(s, 5);
    const hier& h = *s.CurrentHierarchy;
    EXPECT_EQ(h.vsebina, "1. Hierarchy from C1 and V1 [5] (3)");
    EXPECT_EQ(LastLog(), "H 1 CRCHIER 1 1 5 (3)");
    // The cluster child comes first.
    const vozel* root = h.k;
    EXPECT_EQ(root->ime, "Root [2.00]");
    ASSERT_NE(root->naprej, nullptr);
    EXPECT_EQ(root->naprej->ime, "4 [1.00]");
    EXPECT_EQ(root->naprej->desno->ime, "v3");
    EXPECT_EQ(root->naprej->naprej->ime, "v1");
    EXPECT_EQ(root->naprej->naprej->desno->ime, "v2");
    EXPECT_EQ(root->num, 3);
}

} // namespace
} // namespace vanzo
