// A source and a sink, duplicates in place of loops, and sibling edges.
#include "analysis/acyclic_order.h"
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/adding.h"

namespace vanzo {
namespace {

using AddingTest = SessionTest;

// The source becomes vertex 5 and the sink vertex 6, after the 4 old ones. Vertex 1 has no
// incoming arc and gets 5->1, vertex 3 has no outgoing one and gets 3->6, and the isolated vertex
// 4 gets both. The new arcs carry the value 5 passed in.
TEST_F(AddingTest, SourceAndSink) {
    net1& net = Network(4);
    AddLine(net, 1, 2, 1, 1, 1, false);
    AddLine(net, 2, 3, 1, 1, 1, false);
    ASSERT_TRUE(AddSourceAndSink(s, s.CurrentNetwork, 5));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=1", "2->3 v=1.0000 r=1", "5->1 v=5.0000 r=1",
                     "3->6 v=5.0000 r=1", "5->4 v=5.0000 r=1", "4->6 v=5.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Source/Sink added to N1 [5.000]  (6)");
    EXPECT_EQ(LastLog(), "N 2 ADDSS 1 [5.000]  (6)");
}

TEST_F(AddingTest, RefusedSourceAndSinkKeepsTheNetworkCurrent) {
    net1& cycle = Network(2);
    AddLine(cycle, 1, 2, 1, 1, 1, false);
    AddLine(cycle, 2, 1, 1, 1, 1, false);
    EXPECT_FALSE(AddSourceAndSink(s, s.CurrentNetwork, 1));
    EXPECT_EQ(s.CurrentNetwork, &cycle);
    EXPECT_EQ(cycle.nasl, nullptr);
    EXPECT_FALSE(IsAcyclic(cycle));
    // Edges are lines in and out: refused, and not acyclic either.
    net1& edge = Network(2);
    AddLine(edge, 1, 2, 1, 1, 1, true);
    EXPECT_FALSE(AddSourceAndSink(s, s.CurrentNetwork, 1));
    EXPECT_EQ(s.CurrentNetwork, &edge);
    EXPECT_FALSE(IsAcyclic(edge));
    net1& path = Network(3);
    AddLine(path, 1, 2, 1, 1, 1, false);
    AddLine(path, 3, 2, 1, 1, 1, false);
    EXPECT_TRUE(IsAcyclic(path));
    // A loop counts as a cycle, so the one at vertex 2 is enough to fail.
    net1& loop = Network(2);
    AddLine(loop, 1, 2, 1, 1, 1, false);
    AddLine(loop, 2, 2, 1, 1, 1, false);
    EXPECT_FALSE(IsAcyclic(loop));
}

TEST_F(AddingTest, LoopsToDuplicates) {
    net1& net = Network(6);
    AddLine(net, 2, 2, 1, 1, 1, false);
    AddLine(net, 5, 5, 1, 1, 1, true);
    // Vertices 2 and 5 get the duplicates 7 and 8, and their loops become lines to them. This arc
    // joins two duplicated vertices, so it ends up as 2 x 2 = 4 arcs of value 3.
    AddLine(net, 2, 5, 1, 1, 3, false);
    ReplaceLoopsWithDuplicates(s, 1);
    net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 8);
    EXPECT_EQ(LineTexts(made),
              (Texts{"2->7 v=1.0000 r=1", "5-8 v=1.0000 r=1", "2->5 v=3.0000 r=1",
                     "7->5 v=3.0000 r=1", "2->8 v=3.0000 r=1", "7->8 v=3.0000 r=1"}));
    EXPECT_EQ(made.vd[7]->id, "=v2");
    // Old vertices are in class 1 and duplicates in class 0; vertex 7 is the first duplicate.
    EXPECT_EQ(s.CurrentPartition->p[6], 1);
    EXPECT_EQ(s.CurrentPartition->p[7], 0);
    EXPECT_EQ(made.vsebina,
              "2. Loops in N1 replaced by Duplicates of Vertices and Incident Lines (8)");
    EXPECT_EQ(LastLog(), "N 2 LOOPSTODUPLICATES 1 1 (8)");
    // The call above made its result current, so the source has to be put back. With 0 the
    // incident arc is not copied, which leaves 2->7, 5-8 and 2->5.
    s.CurrentNetwork = &net;
    ReplaceLoopsWithDuplicates(s, 0);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork).size(), 3u);
}

TEST_F(AddingTest, SiblingEdges) {
    net1& net = Network(4);
    for (vint v : {2, 3, 4})
        AddLine(net, 1, v, 1, 1, 1, false);
    // Pairs in ring order from the entry (the newest line, 1->4).
    AddSiblingEdges(s, 1);
    // Read from 4 the ring is 4, 2, 3, so the pairs come as 4-2, 4-3 and 2-3.
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=1", "1->3 v=1.0000 r=1", "1->4 v=1.0000 r=1",
                     "2-4 v=1.0000 r=1", "3-4 v=1.0000 r=1", "2-3 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 2 ADDSIBL1 1 (4)");
    // No two arcs of the source share a head, so 0 finds no pair, yet a new network is still made.
    s.CurrentNetwork = &net;
    AddSiblingEdges(s, 0);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork).size(), 3u);
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Output Sibling edges added to N1 (4)");
}

} // namespace
} // namespace vanzo
