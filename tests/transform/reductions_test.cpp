// Degree, subdivision and design reductions; reduction to a hierarchy, its
// expansion and the network of a hierarchy.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/hierarchy_reduction.h"
#include "transform/reductions.h"

#include "core/model/hierarchy_nodes.h"
#include "platform/random.h"

namespace vanzo {
namespace {

using ReductionsTest = SessionTest;

// On the chain 1->2->3 a single pass removes only vertex 3, the one with no output. Vertex 2 loses
// its last output by that but stays, since degrees are not looked at again.
TEST_F(ReductionsTest, DegreeReductionOnceOrRecursive) {
    net1& chain = Network(3);
    AddLine(chain, 1, 2, 1, 1, 1, false);
    AddLine(chain, 2, 3, 1, 1, 1, false);
    DegreeReduction(s, OutputMode, 1, false, true, false);
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(s.CurrentPartition->p[3], 0);
    EXPECT_EQ(LastLog(), "N 2 DEGRED 1 [1,1,1,1] (2)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Output degree reduction of N1 [1] (2)");
    // The previous result became current, so the chain must be selected again.
    s.CurrentNetwork = &chain;
    // Repeated passes take 3, then 2, then 1, until nothing is left.
    DegreeReduction(s, OutputMode, 1, true, true, false);
    EXPECT_EQ(s.CurrentNetwork->dimen, 0);
    EXPECT_EQ(LastLog(), "N 3 DEGRED 1 [1,1,0,1] (0)");
    // Only members of the cluster may go; in place.
    s.CurrentNetwork = &chain;
    Cluster({2, 3});
    // Vertex 1 ends without outputs as well, but it is outside the cluster and stays. This call
    // changes the chain itself, so it has to come after the uses that need it whole.
    DegreeReduction(s, OutputMode, 1, true, false, true);
    EXPECT_EQ(s.CurrentNetwork, &chain);
    EXPECT_EQ(chain.dimen, 1);
    EXPECT_EQ(LastLog(), "N 1 DEGREDCLS 1 1 [1,1,0,0] (1)");
    EXPECT_EQ(chain.vsebina,
              "1. Output (recursive)  degree reduction of N1 according to S1 [1] (1)");
}

TEST_F(ReductionsTest, Subdivisions) {
    net1& path = Network(4);
    AddLine(path, 1, 2, 1, 1, 1, true);
    AddLine(path, 2, 3, 1, 1, 2, true);
    AddLine(path, 3, 4, 1, 1, 4, true);
    // Vertices 2 and 3 each have exactly two lines and are merged away. The values of the joined
    // lines add up: 1 + 2 + 4 = 7.
    ReduceSubdivisions(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-2 v=7.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 2); // the working copy's number
    EXPECT_EQ(s.NetworkCounter, 3);
    EXPECT_EQ(LastLog(), "N 2 REDB 1  (2)");
    // A cycle ends as two vertices joined by two lines; w with three lines stays.
    Network(4);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}})
        AddLine(*s.CurrentNetwork, a, b, 1, 1, 1, true);
    // The merging stops at two vertices: both lines of each then lead to the same neighbour, and
    // joining them would make a loop.
    ReduceSubdivisions(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork).size(), 2u);
    Network(3);
    AddLine(*s.CurrentNetwork, 1, 2, 1, 1, 1, true);
    AddLine(*s.CurrentNetwork, 1, 2, 1, 1, 1, true);
    AddLine(*s.CurrentNetwork, 2, 3, 1, 1, 1, true);
    // Vertex 1 has two lines, but both go to vertex 2, so it is not a subdivision.
    ReduceSubdivisions(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
}

TEST_F(ReductionsTest, DesignReduction) {
    net1& seq = Network(4);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}})
        AddLine(seq, a, b, 1, 1, 1, false);
    // Value 0 leaves every vertex open to reduction. The remaining line has value 1, not a sum as
    // with subdivisions.
    Partition({0, 0, 0, 0});
    ReduceMcCabe(s);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->2 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 2 MCCABE 1 1 (2)");
    // An if-then and a loop at a reducible vertex.
    net1& ifThen = Network(4);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 4}, {3, 3}})
        AddLine(ifThen, a, b, 1, 1, 1, false);
    // The head of the list is the all-zero partition made above; it also fits this network of four
    // vertices.
    s.CurrentPartition = s.PartitionList;
    ReduceMcCabe(s);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->2 v=1.0000 r=1"}));
    // Cluster 1 keeps its vertices.
    s.CurrentNetwork = &seq;
    Partition({0, 1, 0, 0});
    ReduceMcCabe(s);
    // The same sequence gave two vertices with all zeros; the protected vertex 2 makes it three.
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
}

TEST_F(ReductionsTest, HierarchyOfAStarAndExpansion) {
    // A triangle 1-2-3 with the path 3-4-5 hanging on it.
    net1& net = Network(5);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}})
        AddLine(net, a, b, 1, 1, 1, true);
    // Vertices with one line are peeled from the outside in: 5, then 4. The triangle has no such
    // vertex and remains.
    ReduceByHierarchy(s);
    net1& reduced = *s.CurrentNetwork;
    EXPECT_EQ(reduced.dimen, 3);
    EXPECT_EQ(*reduced.vd[3]->opis, "  3");
    EXPECT_EQ(LastLog(), "N 2 RED 1 (3)");
    hier& h = *s.CurrentHierarchy;
    EXPECT_EQ(h.vsebina, "1. Tree in N2 (5)");
    // The tree keeps the path as nested nodes, 3 above 4 above 5, which is what the expansion
    // needs to restore it.
    ASSERT_NE(h.k->naprej, nullptr);
    EXPECT_EQ(h.k->naprej->id, 3); // the attachment vertex, without members
    EXPECT_EQ(h.k->naprej->cluster, nullptr);
    ASSERT_NE(h.k->naprej->naprej, nullptr);
    EXPECT_EQ(h.k->naprej->naprej->id, 4);
    EXPECT_EQ(h.k->naprej->naprej->naprej->id, 5);

    Random random(3);
    ExpandReduction(s, random);
    net1& expanded = *s.CurrentNetwork;
    EXPECT_EQ(expanded.dimen, 5);
    EXPECT_EQ(LineTexts(expanded).size(), 5u);
    EXPECT_NEAR(expanded.vd[5]->x, expanded.vd[3]->x, 1.0 / 60 + 1e-12);
    EXPECT_EQ(LastLog(), "N 3 INVRED 2 1 (5)");
}

TEST_F(ReductionsTest, StarAndSingleEdgePeelInTwoPasses) {
    net1& edge = Network(2);
    AddLine(edge, 1, 2, 1, 1, 1, true);
    // Vertex 1 is hung below 2, which then has no lines left and becomes the top node itself, so
    // the reduced network is empty.
    ReduceByHierarchy(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 0);
    const vozel* top = s.CurrentHierarchy->k->naprej;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->id, 2);
    EXPECT_EQ(top->naprej->id, 1);
    EXPECT_EQ(edge.l->k, 1); // marks put back
}

TEST_F(ReductionsTest, NetworkOfAHierarchy) {
    Network(3);
    hier& h = Hierarchy();
    h.dimen = 3;
    vozel* close = AddChildNode(h.k, "C", "", 7, 1.0, NodeClose, 1);
    AddChildNode(close, "hidden", "", 8, 1.0, NodePlain, 1);
    vozel* plain = AddChildNode(h.k, "P", "second", 9, 1.0, NodePlain, 1);
    AppendToRing(plain->cluster, 2);
    // The closed node C becomes one vertex with a plus sign before its label, and its child is
    // left out. With the root and P that makes 3.
    NetworkFromHierarchy(s, false, false, nullptr);
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
    EXPECT_EQ(s.CurrentNetwork->vd[2]->id, "+C");
    EXPECT_EQ(LastLog(), "N 2 HIERNET 1 [0] (3)");
    // Members are now included: vertex 2 in the ring of P becomes the fourth vertex, joined to P
    // by 3->4, and the network passed in is named in the log.
    NetworkFromHierarchy(s, true, true, s.NetworkList);
    EXPECT_EQ(s.CurrentNetwork->dimen, 4);
    EXPECT_EQ(s.CurrentNetwork->vd[4]->id, "v2");
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=1", "1->3 v=1.0000 r=1", "3->4 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 3 HIERNETUL 1 1 [1] (4)");
}

} // namespace
} // namespace vanzo
