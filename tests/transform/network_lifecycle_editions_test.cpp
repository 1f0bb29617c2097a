// Copying and disposing networks in every edition (the large ones keep no
// vertex records, so a deep copy there is an enlargement alone).
#include "transform/network_lifecycle.h"

#include "core/session.h"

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

} // namespace
} // namespace vanzo
