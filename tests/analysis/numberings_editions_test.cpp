// Search numberings, the Cuthill-McKee numbering and bicomponents: the
// permutations, relation numbers, hierarchy, partition and vector they
// make, with their titles and log lines.
#include "analysis/bicomponents.h"
#include "analysis/numberings.h"

#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <tuple>

namespace vanzo {
namespace {

// (from, to, edge)
using Line = std::tuple<vint, vint, bool>;

class NumberingsTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
    // The relation numbers in the order the lines were added.
    static std::vector<std::int32_t> Relations(const net1& net) {
        std::vector<std::int32_t> r;
        ForEachLine(net, [&](const lines& l) { r.push_back(l.nnum); });
        return r;
    }
};

TEST_F(NumberingsTest, SearchNumbersFollowTheOldestLineFirst) {
    struct Case {
        std::vector<Line> lines;
        SearchKind kind;
        SearchStrength strength;
        IntArray numbers;
    };
    const std::vector<Case> cases = {
        // The oldest line at 1 leads to 3.
        {{{1, 3, false}, {3, 2, false}, {1, 2, false}}, DepthFirst, StrongSearch, {0, 1, 3, 2}},
        {{{1, 3, false}, {3, 2, false}, {1, 2, false}}, BreadthFirst, StrongSearch, {0, 1, 3, 2}},
        {{{1, 2, false}, {1, 3, false}, {3, 2, false}}, DepthFirst, StrongSearch, {0, 1, 2, 3}},
        {{{1, 2, false}, {1, 3, false}, {3, 2, false}}, BreadthFirst, StrongSearch, {0, 1, 2, 3}},
        // Depth first goes down before it takes the next line; breadth first does not.
        {{{1, 2, false}, {1, 3, false}, {2, 4, false}}, DepthFirst, StrongSearch, {0, 1, 2, 4, 3}},
        {{{1, 2, false}, {1, 3, false}, {2, 4, false}},
         BreadthFirst,
         StrongSearch,
         {0, 1, 2, 3, 4}},
        // Strong: 2 only has an arc into 1 and starts a search of its own; 3 after it.
        {{{2, 1, false}, {1, 3, false}}, DepthFirst, StrongSearch, {0, 1, 3, 2}},
        {{{2, 1, false}, {1, 3, false}}, DepthFirst, WeakSearch, {0, 1, 2, 3}},
        // Edges pass both ways in a strong search.
        {{{2, 1, true}, {3, 2, false}}, BreadthFirst, StrongSearch, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        net1& net = Make(static_cast<vint>(c.numbers.size()) - 1, c.lines);
        EXPECT_EQ(SearchNumbers(net, c.kind, c.strength), c.numbers);
    }
}

TEST_F(NumberingsTest, SearchNumberingCommand) {
    Make(3, {{1, 3, false}, {3, 2, false}});
    MakeSearchNumbering(s, DepthFirst, WeakSearch);
    EXPECT_EQ(s.CurrentPermutation->p, (IntArray{0, 1, 3, 2}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. Weak depth first numbering of N1 (3)");
    EXPECT_EQ(LastLog(), "P 1 NUMB 1 [1 2] (3)");
    MakeSearchNumbering(s, BreadthFirst, StrongSearch);
    EXPECT_EQ(s.CurrentPermutation->vsebina, "2. Strong breadth first numbering of N1 (3)");
    EXPECT_EQ(LastLog(), "P 2 NUMB 1 [2 1] (3)");
}

TEST_F(NumberingsTest, CuthillMcKeeTakesNeighboursByDegreeLaterFoundFirst) {
    Random random;
    // The lines at 1 are met as 1-4, 1-2, 1-3; all of degree 1.
    net1& star = Make(4, {{1, 2, true}, {1, 3, true}, {1, 4, true}});
    EXPECT_EQ(CuthillMcKeeOrder(star, 1, random), (IntArray{0, 1, 3, 2, 4}));
    // 2 has degree 2 (it also meets 5), so 3 and 4 come before it.
    net1& net = Make(5, {{1, 2, true}, {1, 3, true}, {1, 4, true}, {2, 5, true}});
    EXPECT_EQ(CuthillMcKeeOrder(net, 1, random), (IntArray{0, 1, 3, 4, 2, 5}));
}

TEST_F(NumberingsTest, CuthillMcKeeRandomStartsNumberEveryVertexOnce) {
    Random random(7);
    net1& net = Make(9, {{1, 2, true}, {2, 3, true}, {4, 5, false}, {7, 8, true}});
    for (int round = 0; round < 20; ++round) {
        IntArray order = CuthillMcKeeOrder(net, 0, random);
        std::sort(order.begin() + 1, order.end());
        EXPECT_EQ(order, (IntArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(NumberingsTest, CuthillMcKeeCommand) {
    Random random;
    Make(4, {{1, 2, true}, {1, 3, true}, {1, 4, true}});
    MakeReverseCuthillMcKeeNumbering(s, random, 1);
    EXPECT_EQ(s.CurrentPermutation->p, (IntArray{0, 1, 3, 2, 4}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. RCM numbering of N1 [1] (4)");
    EXPECT_EQ(LastLog(), "P 1 RCM 1 1 (4)");
}

TEST_F(NumberingsTest, BicomponentsOfPathAreItsBridges) {
    // Searched from 1: the bridge 2-3 closes first.
    net1& net = Make(3, {{1, 2, true}, {2, 3, true}});
    EXPECT_EQ(BiconnectedComponentsCommand(s, true, true, true, 2, false), 2);
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, 1, 2, 1}));
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 2, MissingValue, 1}));
    EXPECT_EQ(Constant(1), 2);
    EXPECT_EQ(net.vsebina, "1. Biconnected Components of N1 [>=2] (3, comp.=2)");
    EXPECT_EQ(s.CurrentHierarchy->vsebina, "1. Biconnected Components of N1 [>=2] (3, comp.=2)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Vertices belonging to exactly one bicomponent of N1 (3)");
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Articulation points in N1 (3)");
    EXPECT_EQ(LastLog(), "N 1 BIC 1 [2] (3)");
    // The hierarchy: one child per bicomponent, members as recorded.
    const vozel* root = s.CurrentHierarchy->k;
    EXPECT_EQ(root->num, 4);
    const vozel* first = root->naprej;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ime, "1");
    EXPECT_EQ(first->num, 2);
    ASSERT_NE(first->desno, nullptr);
    EXPECT_EQ(first->desno->ime, "2");
    EXPECT_EQ(first->desno->desno, nullptr);
}

TEST_F(NumberingsTest, BicomponentRelationNumbers) {
    struct Case {
        vint n;
        std::vector<Line> lines;
        vint minSize;
        std::int64_t count;
        std::vector<std::int32_t> relations;
    };
    const std::vector<Case> cases = {
        // A triangle with a pendant edge: with minimum size 3 the edge 3-4 keeps 0.
        {4, {{1, 2, true}, {2, 3, true}, {3, 1, true}, {3, 4, true}}, 3, 1, {1, 1, 1, 0}},
        {4, {{1, 2, true}, {2, 3, true}, {3, 1, true}, {3, 4, true}}, 2, 2, {2, 2, 2, 1}},
        // Parallel edges form one bicomponent.
        {2, {{1, 2, true}, {1, 2, true}}, 2, 1, {1, 1}},
        // A loop goes with the bicomponent popped with it; at a root it keeps 0.
        {3, {{1, 2, true}, {2, 2, true}, {2, 3, true}, {3, 1, true}}, 2, 1, {1, 1, 1, 1}},
        {2, {{1, 1, true}, {1, 2, true}}, 2, 1, {0, 1}},
        {2, {{2, 2, false}}, 2, 0, {0}},
        // Arcs count as lines whatever their direction; two triangles share 3.
        {5,
         {{1, 2, false}, {3, 2, false}, {1, 3, false}, {3, 4, true}, {4, 5, true}, {5, 3, true}},
         3,
         2,
         {2, 2, 2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.relations));
        net1& net = Make(c.n, c.lines);
        net.mulnet = "*1 \"x\"";
        EXPECT_EQ(BiconnectedComponentsCommand(s, false, false, false, c.minSize, false), c.count);
        EXPECT_EQ(Relations(net), c.relations);
        EXPECT_EQ(net.mulnet, "");
    }
}

TEST_F(NumberingsTest, BicomponentsIntoANewNetwork) {
    net1& src = Make(3, {{1, 2, true}, {2, 3, true}, {3, 1, true}});
    BiconnectedComponentsCommand(s, false, true, true, 3, true);
    ASSERT_NE(s.CurrentNetwork, &src);
    EXPECT_EQ(Relations(src), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(Relations(*s.CurrentNetwork), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Biconnected Components of N1 [>=3] (3, comp.=1)");
    EXPECT_EQ(LastLog(), "N 2 BIC1 1 [3] (3)");
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 1, 1, 1}));
}

TEST_F(NumberingsTest, DeepBicomponentSearchNeedsNoRecursion) {
    const vint n = 300000;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1.0, true);
    AddLine(s, net, n, 1, 1, 1, 1.0, true);
    EXPECT_EQ(BiconnectedComponentsCommand(s, false, false, false, 3, false), 1);
}

} // namespace
} // namespace vanzo
