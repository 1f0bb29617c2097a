// Identify, the removals of lines by clusters and the direction by a
// partition, with their titles and log lines.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/lines_by_partition.h"

namespace vanzo {
namespace {

using LinesByPartitionTest = SessionTest;

// Runs each partition-driven change on a small network and compares the lines left, the title and
// the log line. A call that copies makes its result the current network, so the tests set
// s.CurrentNetwork back to the source before the next call. Here the edge 1-2 falls inside cluster
// 1 and becomes the loop 1-1, while 2->3 becomes 1->2. New vertex 2 takes the record of old vertex
// 3, the lowest member of cluster 2.
TEST_F(LinesByPartitionTest, IdentifyJoinsClustersAndTakesLowestMembersRecords) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, true);
    AddLine(net, 2, 3, 1, 1, 2, false);
    Partition({1, 1, 2});
    ASSERT_TRUE(IdentifyVertices(s));
    net1& result = *s.CurrentNetwork;
    EXPECT_EQ(LineTexts(result), (Texts{"1-1 v=1.0000 r=1", "1->2 v=2.0000 r=1"}));
    EXPECT_EQ(result.vd[1], net.vd[1]);
    EXPECT_EQ(result.vd[2], net.vd[3]);
    EXPECT_EQ(result.vsebina, "2. Identifying N1 according to C1 (2)");
    EXPECT_EQ(LastLog(), "N 2 IDENT 1 1 (2)");
    // A cluster number nobody carries keeps the record of that vertex.
    s.CurrentNetwork = &net;
    // The highest cluster number gives the size, so there are three vertices although cluster 1 is
    // empty. Vertex 1 keeps its own record, and vertex 2 gets the same one because vertex 1 is the
    // lowest member of cluster 2.
    Partition({2, 2, 3});
    ASSERT_TRUE(IdentifyVertices(s));
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
    EXPECT_EQ(s.CurrentNetwork->vd[1], net.vd[1]);
    EXPECT_EQ(s.CurrentNetwork->vd[2], net.vd[1]);
}

TEST_F(LinesByPartitionTest, IdentifyRefusesNumbersThatAreNoVertex) {
    // Each partition has one bad number: 0, 4 in a network of 3 vertices, or a negative one.
    for (const std::vector<vint>& values : {std::vector<vint>{1, 0, 2}, {1, 4, 2}, {1, -2, 2}}) {
        Network(3);
        Partition(values);
        net1* before = s.CurrentNetwork;
        EXPECT_FALSE(IdentifyVertices(s));
        EXPECT_EQ(s.CurrentNetwork, before);
        // A null nasl shows that no copy was linked behind the source.
        EXPECT_EQ(before->nasl, nullptr);
    }
}

// (what, expected lines, log line) on the lines 1->2, 2->1, 1-2, 3->5,
// 5->3, 3-5, 4->4 with P = [1,1,1,2,2].
TEST_F(LinesByPartitionTest, Removals) {
    net1& net = Network(5);
    for (auto [a, b, e] : {std::tuple{1, 2, false},
                           {2, 1, false},
                           {1, 2, true},
                           {3, 5, false},
                           {5, 3, false},
                           {3, 5, true},
                           {4, 4, false}})
        AddLine(net, a, b, 1, 1, 1, e);
    Partition({1, 1, 1, 2, 2});
    // Only lines with both ends in the listed cluster 2 go. That is the loop 4->4; the lines
    // between 1 and 2 lie inside cluster 1 and stay.
    RemoveLinesInsideClusters(s, "[2]", true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=1", "2->1 v=1.0000 r=1", "1-2 v=1.0000 r=1",
                     "3->5 v=1.0000 r=1", "5->3 v=1.0000 r=1", "3-5 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 2 REMLINCLU 1 1 [2] 1 (5)");
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Removing lines inside clusters of N1 according to C1 [2] (5)");
    s.CurrentNetwork = &net;
    // With false only arcs in the given direction go: 3->5 runs from cluster 1 to 2, while 5->3
    // and the edge 3-5 stay.
    RemoveLinesBetweenTwoClusters(s, false, 1, 2, true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=1", "2->1 v=1.0000 r=1", "1-2 v=1.0000 r=1",
                     "5->3 v=1.0000 r=1", "3-5 v=1.0000 r=1", "4->4 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 3 REMBTW2CLUA 1 1  [1,2,1] (5)");
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "3. Removing arcs from cluster 1 to cluster 2 of N1 according to C1 [1,2] (5)");
    s.CurrentNetwork = &net;
    // With true only edges go, and the edge 3-5 is found although the clusters are given as 2, 1.
    RemoveLinesBetweenTwoClusters(s, true, 2, 1, true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork).size(), 6u);
    EXPECT_EQ(LastLog(), "N 4 REMBTW2CLUE 1 1  [2,1,1] (5)");
    s.CurrentNetwork = &net;
    // This call changes net itself, so it has to come last; the calls before it need all seven
    // lines.
    RemoveLinesBetweenClusters(s, false); // in place
    EXPECT_EQ(s.CurrentNetwork, &net);
    EXPECT_EQ(LineTexts(net), (Texts{"1->2 v=1.0000 r=1", "2->1 v=1.0000 r=1", "1-2 v=1.0000 r=1",
                                     "4->4 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 1 REMBETWCLU 1 1 0 (5)");
}

TEST_F(LinesByPartitionTest, DirectionTurnsEdgesIntoArcsAndKeepsOneWay) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, true);
    AddLine(net, 3, 3, 1, 1, 1, false);
    Partition({2, 1, 1});
    // Vertex 2 is in cluster 1 and vertex 1 in cluster 2, so the increasing direction makes the
    // edge 2->1. The loop joins no different clusters and stays.
    DirectByPartition(s, true, false, true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"3->3 v=1.0000 r=1", "2->1 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 2 ETOAINC 1 1 1 (3)");
    s.CurrentNetwork = &net;
    // The decreasing direction gives 1->2, and the deletion flag now removes the loop inside
    // cluster 1.
    DirectByPartition(s, false, true, true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->2 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 3 ETOADEC 1 1 1 DEL (3)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Directed Network [DEC DEL] of N1 according to C1 (3)");
}

} // namespace
} // namespace vanzo
