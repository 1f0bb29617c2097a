// Topological order, depth levels, longest-path times and the commands of
// Network > Acyclic Network.
#include "analysis/acyclic.h"

#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge, value)
using Line = std::tuple<vint, vint, bool, double>;

class AcyclicTest : public SessionTest {
protected:
    // Lines are added in the order given. The tuple holds the edge flag before the value, while
    // AddLine takes the value first.
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
};

// Slot 0 is filler, as vertices count from 1: Values({1, 3, 2}) is {0, 1, 3, 2}. An expected array
// therefore also fixes the size at n + 1.
IntArray Values(std::initializer_list<vint> v) {
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

TEST_F(AcyclicTest, OrderAndLevels) {
    // Arcs 1->2, 1->3, 3->2: order 1, 3, 2; levels 1, 3, 2.
    net1& net = Make(3, {{1, 2, false, 1}, {1, 3, false, 1}, {3, 2, false, 1}});
    IntArray order(4, 0);
    ASSERT_TRUE(ComputeTopologicalOrder(net, order));
    EXPECT_EQ(order, Values({1, 3, 2}));
    IntArray level;
    // A level is one more than the longest chain of arcs leading in: 1->3->2 puts vertex 2 on
    // level 3, though the arc 1->2 alone would give 2. The deepest level is returned.
    EXPECT_EQ(ComputeDepthLevels(net, order, level), 3);
    EXPECT_EQ(level, Values({1, 3, 2}));
}

TEST_F(AcyclicTest, QueueTakesSourcesFirstThenFirstInFirstOut) {
    // Two sources feeding one vertex; 4 waits for 3.
    net1& net = Make(4, {{2, 3, false, 1}, {1, 3, false, 1}, {3, 4, false, 1}});
    IntArray order(5, 0);
    ASSERT_TRUE(ComputeTopologicalOrder(net, order));
    // Vertex 1 precedes 2 although the arc from 2 was added first, so sources enter by number.
    // Vertex 3 has to wait for both of them.
    EXPECT_EQ(order, Values({1, 2, 3, 4}));
    IntArray level;
    ComputeDepthLevels(net, order, level);
    EXPECT_EQ(level, Values({1, 1, 2, 3}));
}

TEST_F(AcyclicTest, EdgesAndLoopsAreCycles) {
    // An edge runs both ways, so neither end can come first, and a loop makes a vertex wait for
    // itself.
    for (const Line& line : {Line{1, 2, true, 1}, Line{1, 1, false, 1}}) {
        Session fresh;
        NewCurrentNetwork(fresh, 2, 0);
        const auto& [from, to, edge, value] = line;
        AddLine(fresh, *fresh.CurrentNetwork, from, to, 1, 1, value, edge);
        IntArray order(3, 7);
        EXPECT_FALSE(ComputeTopologicalOrder(*fresh.CurrentNetwork, order));
    }
}

TEST_F(AcyclicTest, LongestPathTimesAndCriticalVertices) {
    net1& net = Make(3, {{1, 2, false, 2}, {1, 3, false, 1}, {3, 2, false, 2}});
    RealArray earliest;
    RealArray latest;
    IntArray work;
    vint critical = 0;
    ASSERT_TRUE(ComputeLongestPathDepths(net, earliest, latest, work, true, critical));
    // Vertex 3 is reached at 0 + 1 = 1, and vertex 2 at the larger of 0 + 2 and 1 + 2, which is 3.
    EXPECT_EQ(earliest, (RealArray{0, 0, 3, 1}));
    // Counted back from 3: vertex 3 at 3 - 2 = 1, vertex 1 at the smaller of 3 - 2 and 1 - 1,
    // which is 0. Earliest and latest agree at all three vertices, hence critical is 3.
    EXPECT_EQ(latest, (RealArray{0, 0, 3, 1}));
    EXPECT_EQ(work, Values({3, 1, 2}));
    EXPECT_EQ(critical, 3);
    // Without values every line lasts 1.
    ASSERT_TRUE(ComputeLongestPathDepths(net, earliest, latest, work, false, critical));
    EXPECT_EQ(earliest, (RealArray{0, 0, 2, 1}));
}

TEST_F(AcyclicTest, LongestPathFailsOnACycle) {
    net1& net = Make(2, {{1, 2, false, 1}, {2, 1, false, 1}});
    RealArray earliest;
    RealArray latest;
    IntArray work;
    vint critical = 0;
    EXPECT_FALSE(ComputeLongestPathDepths(net, earliest, latest, work, true, critical));
}

TEST_F(AcyclicTest, DepthPartitionCommand) {
    Make(3, {});
    // With no lines each vertex is a source, so one level holds them all.
    EXPECT_EQ(MakeDepthPartition(s), 1);
    EXPECT_EQ(s.CurrentPartition->p, Values({1, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Depth partition of N1, depth=1 (3)");
    EXPECT_EQ(LastLog(), "C 1 DEP 1 (3)");
    EXPECT_EQ(Constant(1), 1);
}

TEST_F(AcyclicTest, CyclicNetworkMakesNothing) {
    Make(2, {{1, 2, true, 1}});
    EXPECT_EQ(MakeDepthPartition(s), 0);
    EXPECT_FALSE(MakeTopologicalOrdering(s));
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.PermutationList, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AcyclicTest, TopologicalOrderingCommand) {
    Make(3, {{3, 1, false, 1}});
    ASSERT_TRUE(MakeTopologicalOrdering(s));
    // The permutation lists vertices by position, not positions by vertex: sources 2 and 3 by
    // number, then 1. The inverse would read 3, 1, 2.
    EXPECT_EQ(s.CurrentPermutation->p, Values({2, 3, 1}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. Topological ordering of N1 (3)");
    EXPECT_EQ(LastLog(), "P 1 TOPSORT 1 (3)");
}

TEST_F(AcyclicTest, FirstAndLastVertices) {
    // An edge counts as entering and as leaving.
    Make(4, {{1, 2, false, 1}, {3, 4, true, 1}});
    // Vertices 3 and 4 are neither first nor last, because their edge enters and leaves both.
    SelectFirstVertices(s);
    EXPECT_EQ(s.CurrentPartition->p, Values({1, 0, 0, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. First Vertices in N1 (4)");
    EXPECT_EQ(LastLog(), "C 1 SELSOURCES 1 (4)");
    SelectLastVertices(s);
    EXPECT_EQ(s.CurrentPartition->p, Values({0, 1, 0, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Last Vertices in N1 (4)");
    EXPECT_EQ(LastLog(), "C 2 SELSINKS 1 (4)");
}

} // namespace
} // namespace vanzo
