// Unions, intersections, differences and the extended network of two
// networks.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/two_networks.h"

namespace vanzo {
namespace {

// Builds pairs of small networks, runs TwoNetworksCommand on them and compares the lines of the
// result as texts. Net makes a source; Run makes the first source current, calls the command and
// reads the network that is current afterwards. Sources and results share one numbering, and an
// empty result uses up a number too, so the numbers in the expected logs depend on the order of
// the calls.
class TwoNetworksTest : public SessionTest {
protected:
    // A tuple holds tail, head, edge flag, relation and value, while AddLine takes the value
    // before the edge flag.
    net1& Net(vint n, std::initializer_list<std::tuple<vint, vint, bool, int, double>> lines) {
        net1& net = Network(n);
        for (auto [a, b, edge, relation, value] : lines)
            AddLine(net, a, b, 1, relation, value, edge);
        return net;
    }
    Texts Run(net1& first, net1& second, int operation, int combine = 0) {
        s.CurrentNetwork = &first;
        EXPECT_TRUE(TwoNetworksCommand(s, operation, &second, combine, nullptr));
        return LineTexts(*s.CurrentNetwork);
    }
};

TEST_F(TwoNetworksTest, IntersectionsMatchEndsKindAndRelation) {
    net1& a = Net(5, {{1, 2, false, 1, 2}, {1, 3, true, 1, 1}, {2, 4, false, 1, 6}});
    net1& b = Net(
        3, {{1, 2, false, 1, 3}, {1, 3, false, 1, 1}, {2, 1, false, 1, 1}, {2, 3, false, 2, 0}});
    // One line survives, with 2 + 3 = 5: 1-3 is an edge in a but an arc in b, and 2->4 has no
    // counterpart in b.
    EXPECT_EQ(Run(a, b, RelationIntersection, 1), (Texts{"1->2 v=5.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->dimen, 5);
    EXPECT_EQ(LastLog(), "N 3 INTERSECT 1 2 1 (5)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Intersection of Relations of N1 and N2 [Add] (5)");
    // Relations apart, unless across them; division by 0.
    net1& c = Net(3, {{1, 2, false, 1, 4}});
    net1& d = Net(3, {{1, 2, false, 2, 0}});
    EXPECT_EQ(Run(c, d, RelationIntersection, 4), Texts{});
    EXPECT_EQ(Run(c, d, CrossIntersection, 4), (Texts{"1->2 v=999999999999999.8750 r=1"}));
    EXPECT_EQ(LastLog(), "N 7 CROSSINTERSECT 4 5 4 (3)");
    // Two parallel lines of the first matched by one line of the second.
    net1& e = Net(2, {{1, 2, false, 1, 1}, {1, 2, false, 1, 2}});
    net1& f = Net(2, {{1, 2, false, 1, 10}});
    // The count follows the first network: both of its lines find the same match, while with the
    // operands swapped a single line gives a single result.
    EXPECT_EQ(Run(e, f, CrossIntersection, 8), (Texts{"1->2 v=10.0000 r=1", "1->2 v=10.0000 r=1"}));
    EXPECT_EQ(Run(f, e, CrossIntersection, 7), (Texts{"1->2 v=10.0000 r=1"}));
    // The sources keep their rings.
    EXPECT_EQ(LineTexts(b), (Texts{"1->2 v=3.0000 r=1", "1->3 v=1.0000 r=1", "2->1 v=1.0000 r=1",
                                   "2->3 v=0.0000 r=2"}));
    EXPECT_EQ(b.vl[1]->j, 2);
}

TEST_F(TwoNetworksTest, Differences) {
    net1& a = Net(3, {{1, 2, false, 1, 2}, {1, 2, true, 1, 1}, {3, 1, false, 2, 5}});
    net1& b = Net(3, {{1, 2, false, 1, 3}, {3, 1, false, 1, 0}});
    // The arc 1->2 goes although its values differ, 2 against 3; the edge 1-2 stays, and 3->1
    // stays because its relation is 2 in a but 1 in b.
    EXPECT_EQ(Run(a, b, RelationDifference), (Texts{"1-2 v=1.0000 r=1", "3->1 v=5.0000 r=2"}));
    EXPECT_EQ(LastLog(), "N 3 DIFFERENCE 1 2 (3)");
    EXPECT_EQ(Run(a, b, CrossDifference), (Texts{"1-2 v=1.0000 r=1"}));
    EXPECT_EQ(Run(a, a, CrossDifference), Texts{});
    net1& empty = Net(2, {});
    EXPECT_EQ(Run(a, empty, RelationDifference), LineTexts(a));
}

TEST_F(TwoNetworksTest, Unions) {
    net1& three = Net(3, {{1, 2, false, 1, 1}});
    net1& five = Net(5, {{4, 5, true, 1, 2}});
    EXPECT_EQ(Run(three, five, UnionOfLines), (Texts{"4-5 v=2.0000 r=1", "1->2 v=1.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->dimen, 5);
    EXPECT_EQ(LastLog(), "N 3 FUSE 1 2 (5)");
    net1& two = Net(2, {{1, 2, false, 1, 1}});
    // Gives the second source two modes, to check below that the union still comes out with dimen2
    // = 0.
    two.dimen2 = 1;
    // The second network's vertices move up by 3, so its 1->2 becomes 4->5.
    EXPECT_EQ(Run(three, two, UnionOfTheVertices),
              (Texts{"1->2 v=1.0000 r=1", "4->5 v=1.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->dimen2, 0);
    EXPECT_EQ(s.CurrentNetwork->vsebina, "5. Adding N1 and N4 (5)");
    EXPECT_EQ(LastLog(), "N 5 ADDNET 1 4 (5)");
}

TEST_F(TwoNetworksTest, ExtendedNetwork) {
    net1& first = Net(4, {{1, 2, true, 1, 1}, {2, 3, true, 1, 1}});
    net1& shrunk = Net(2, {{1, 2, true, 1, 7}});
    Partition({1, 1, 2, 2});
    // Cluster k becomes vertex 4 + k. Edge 2-3 crosses the clusters, so it ties 3 to 5 and 2 to 6
    // with value 2; edge 1-2 lies within cluster 1 and adds no tie. The shrunk edge enters as 5-6
    // with value 3 instead of its own 7.
    EXPECT_EQ(Run(first, shrunk, ExtendedNetwork),
              (Texts{"1-2 v=1.0000 r=1", "2-3 v=1.0000 r=1", "5-6 v=3.0000 r=1", "3-5 v=2.0000 r=1",
                     "2-6 v=2.0000 r=1"}));
    // The added vertices get classes above the partition's highest: 2 + 1 and 2 + 2.
    EXPECT_EQ(s.CurrentPartition->p[5], 3);
    EXPECT_EQ(s.CurrentPartition->p[6], 4);
    EXPECT_EQ(LastLog(), "N 3 ADDEXP 1 2 1 (6)");
    EXPECT_EQ(LineTexts(shrunk), (Texts{"1-2 v=7.0000 r=1"})); // unchanged
}

TEST_F(TwoNetworksTest, ExtendedNetworkRefusals) {
    struct Case {
        std::vector<vint> partition; // empty: none
        bool secondLines;
        vint secondSize;
        const char* message;
    };
    // The last case also fixes the order of the checks: its two clusters are too few for four
    // vertices, yet the message about original and shrunk networks is the one expected.
    const Case cases[] = {
        {{1, 1, 2}, true, 2, "First network must match in size with selected partition"},
        {{}, true, 2, "First network must match in size with selected partition"},
        {{1, 1, 2, 2}, false, 2, "Second network has no lines."},
        {{1, 1, 1, 1},
         true,
         2,
         "Partition has fewer clusters than the second network has vertices."},
        {{1, 1, 2, 2}, true, 4, "First network must be original, second shrunk!"},
    };
    for (const Case& c : cases) {
        net1& first = Net(4, {{1, 2, true, 1, 1}});
        net1& second = Network(c.secondSize);
        if (c.secondLines)
            AddLine(second, 1, 2, 1, 1, 1, true);
        // Drops the partition of the round before, which the case without one would otherwise
        // still find selected.
        s.CurrentPartition = nullptr;
        if (!c.partition.empty())
            Partition(c.partition);
        s.CurrentNetwork = &first;
        dialogs.ClearRecords();
        EXPECT_FALSE(TwoNetworksCommand(s, ExtendedNetwork, &second, 0, nullptr));
        ASSERT_EQ(Messages().size(), 1u) << c.message;
        EXPECT_EQ(Messages()[0], c.message);
        EXPECT_EQ(second.nasl, nullptr);
    }
    EXPECT_FALSE(TwoNetworksCommand(s, UnionOfLines, nullptr, 0, nullptr));
    // The last round's message is still recorded, so the newest one is looked at.
    EXPECT_EQ(Messages().back(), "Select two networks first!");
}

} // namespace
} // namespace vanzo
