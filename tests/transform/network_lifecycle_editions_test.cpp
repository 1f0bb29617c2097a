// Copying and disposing networks in every edition (the large ones keep no
// vertex records, so a deep copy there is an enlargement alone).
#include "transform/network_lifecycle.h"

#include "core/frame/session.h"
#include "network_window_fixture.h"
#include "objects/partition_object.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(NetworkLifecycleEditions, CopyThenDispose) {
    Session s;
    NewCurrentNetwork(s, 3, 1);
    AddLine(*s.CurrentNetwork, 1, 3, 1, 2, 4.0, false);
    net1* copy = s.CurrentNetwork;
    CopyNetworkDeep(s, copy, 2);
    EXPECT_EQ(copy->dimen, 5);
    EXPECT_EQ(copy->dimen2, 1);
    EXPECT_EQ(copy->vd.empty(), !FullVertexData);
    ASSERT_NE(copy->l, nullptr);
    EXPECT_EQ(copy->l->i, 1);
    EXPECT_EQ(copy->l->j, 3);
    EXPECT_EQ(copy->l->val, 4.0);
    DisposeNetwork(s, s.CurrentNetwork, false, true);
    EXPECT_EQ(s.CurrentNetwork, copy);
    EXPECT_EQ(s.NetworkCounter, 2);
    DisposeNetwork(s, s.CurrentNetwork, false, false);
    EXPECT_EQ(s.NetworkList, nullptr);
}

class CopyEditionsTest : public NetworkWindowTest {};

// The large editions give a copy with added vertices a VertexID of its own:
// old vertices keep their VertexIDs when the current one fits.
TEST_F(CopyEditionsTest, AddedVerticesGetVertexIdsInTheLargeEditions) {
    net1* net = &AddNetwork(3);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
    clu1* ids = s.CurrentPermutation;
    ids->p = {0, 70, 80, 90};
    ASSERT_TRUE(CopyNetworkAddingVertices(s, net, 2));
    if (LargeEdition) {
        ASSERT_NE(s.CurrentPermutation, ids);
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 70, 80, 90, 4, 5}));
        EXPECT_EQ(s.CurrentPermutation->vsebina, "2. VertexID of N2 (5)");
        EXPECT_EQ(log, (std::vector<std::string>{"P 1 SELECT", "N 2 NCOPY 1 [2]  (5)"}));
        // A VertexID of another size does not fit: own numbers.
        s.CurrentPermutation = ids;
        ASSERT_TRUE(CopyNetworkAddingVertices(s, net, 1));
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 1, 2, 3, 4, 5, 6}));
    } else {
        EXPECT_EQ(s.CurrentPermutation, ids);
        EXPECT_EQ(log, std::vector<std::string>{"N 2 NCOPY 1 [2]  (5)"});
        EXPECT_EQ(net->vd[5]->id, "v5");
    }
    // Without added vertices no VertexID is made.
    clu1* before = s.CurrentPermutation;
    ASSERT_TRUE(CopyNetworkAddingVertices(s, net, 0));
    EXPECT_EQ(s.CurrentPermutation, before);
}

} // namespace
} // namespace vanzo
