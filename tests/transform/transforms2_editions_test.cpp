// What differs in the large editions: the commands whose results have other
// vertices than their sources make a VertexID object of the result.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/adding.h"
#include "transform/lines_by_partition.h"
#include "transform/shrink.h"
#include "transform/two_networks.h"

namespace vanzo {
namespace {

// Runs commands that renumber, merge or add vertices and checks the VertexID they leave current in
// the session. Each test keeps the address of the current VertexID, runs a command and hands that
// address to MadeIds, which shows whether another object has taken its place. LargeEdition then
// decides what to expect. The commands change what is current, so a test that runs several must
// select its sources again in between.
class Transforms2EditionsTest : public SessionTest {
protected:
    // The VertexID made last, or nullptr when the command made none.
    const clu1* MadeIds(const clu1* before) const {
        // Compares addresses, not contents, so before must be the object that was current just
        // before the command; selecting another one in between would look like a new one.
        return s.CurrentPermutation != before ? s.CurrentPermutation : nullptr;
    }
};

TEST_F(Transforms2EditionsTest, ShrinkGivesClustersTheirFirstMembersIds) {
    net1& net = Network(4);
    AddLine(net, 1, 3, 1, 1, 1, false);
    // New vertices follow the first members: vertex 1 stands for cluster 2, vertex 2 for cluster
    // 1, and old vertex 4, in cluster 0, stays single as vertex 3. The arc 1->3 lies inside
    // cluster 2 and becomes the loop 1->1.
    Partition({2, 1, 2, 0});
    const clu1* ids = &Permutation({40, 30, 20, 10});
    net1* result = &net;
    ASSERT_TRUE(ShrinkByPartition(s, result, 1, 0.5, 0, true, true, true));
    EXPECT_EQ(LineTexts(*result), (Texts{"1->1 v=1.0000 r=1"}));
    const clu1* made = MadeIds(ids);
    if (LargeEdition) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->dimen, 3);
        EXPECT_EQ(made->p[1], 40);
        EXPECT_EQ(made->p[2], 30);
        EXPECT_EQ(made->p[3], 10);
        EXPECT_EQ(made->vsebina, "2. VertexID of N2 (3)");
        const std::vector<std::string> log = LogLines();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "P 1 SELECT");
    } else {
        EXPECT_EQ(made, nullptr);
    }
    EXPECT_EQ(LastLog(), "N 2 SHR 1 1 [1 ,0,1] (3)");
    // The building block makes no VertexID.
    s.CurrentNetwork = &net;
    s.CurrentPartition = s.PartitionList;
    // Read afresh, because in large editions the first shrink has already replaced ids as the
    // current VertexID.
    const clu1* before = s.CurrentPermutation;
    result = &net;
    ASSERT_TRUE(ShrinkByPartition(s, result, 1, 0.5, 0, false, false, false));
    EXPECT_EQ(MadeIds(before), nullptr);
}

TEST_F(Transforms2EditionsTest, ShrinkByVertexIdLogsItsOwnCode) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, false);
    // Vertices 1 and 2 share id 5 and merge, which leaves the 2 vertices given in the result's
    // name.
    const clu1* ids = &Permutation({5, 5, 6});
    s.CurrentPartition = s.CurrentPermutation; // the VertexID stands as the partition
    net1* result = &net;
    ASSERT_TRUE(ShrinkByPartition(s, result, 1, 0.5, 0, false, true, true, true));
    EXPECT_EQ(result->vsebina, "2. Shrinking N1 according to ID1 [1,0] (2)");
    if (LargeEdition) {
        EXPECT_EQ(LastLog(), "N 2 SHRID 1 [1 ,0,2] (2)");
        ASSERT_NE(MadeIds(ids), nullptr);
    } else {
        EXPECT_EQ(LastLog(), "N 2 SHR 1 1 [1 ,0,2] (2)");
    }
}

TEST_F(Transforms2EditionsTest, IdentifyUnionAndSourceSinkMakeVertexIds) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, false);
    Partition({2, 1, 2});
    const clu1* ids = &Permutation({7, 8, 9});
    // Here the cluster number becomes the new vertex number: cluster 1 holds vertex 2 with id 8,
    // cluster 2 holds vertices 1 and 3 with ids 7 and 9.
    ASSERT_TRUE(IdentifyVertices(s));
    const clu1* made = MadeIds(ids);
    if (LargeEdition) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->p[1], 8);
        EXPECT_EQ(made->p[2], 7); // the lowest member's
    } else {
        EXPECT_EQ(made, nullptr);
    }

    s.CurrentNetwork = &net;
    s.CurrentPermutation = const_cast<clu1*>(ids);
    net1& other = *s.CurrentNetwork;
    const clu1* second = &Permutation({1, 2, 3});
    // Permutation made its object current, so the first network's VertexID is selected again; the
    // second is passed as an argument.
    s.CurrentPermutation = const_cast<clu1*>(ids);
    ASSERT_TRUE(TwoNetworksCommand(s, UnionOfTheVertices, &other, 0, second));
    made = MadeIds(ids);
    if (LargeEdition) {
        ASSERT_NE(made, nullptr);
        // The network is joined to itself, 3 + 3 vertices: vertex 1 keeps 7 from ids, vertex 6
        // takes the third id of second.
        EXPECT_EQ(made->p[1], 7);
        EXPECT_EQ(made->p[6], 3);
        const std::vector<std::string> log = LogLines();
        EXPECT_EQ(log[log.size() - 3], "P 1 SELECT");
        EXPECT_EQ(log[log.size() - 2], "P 3 SELECT2"); // Identify made VertexID 2
    }

    s.CurrentNetwork = &net;
    s.CurrentPermutation = const_cast<clu1*>(ids);
    ASSERT_TRUE(AddSourceAndSink(s, s.CurrentNetwork, 1));
    made = MadeIds(ids);
    if (LargeEdition) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->p[3], 9);
        EXPECT_EQ(made->p[5], 5); // the sink: its own number
    } else {
        EXPECT_EQ(made, nullptr);
    }
}

} // namespace
} // namespace vanzo
