// What networks keep in each edition, and the ring behaviour common to all.
#include "core/frame/session.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

using testing::Pairs;

TEST(NetworkEditions, RecordsAndSizes) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.vd.empty(), !FullVertexData);
    EXPECT_EQ(net.vl.size(), 4u);
    EXPECT_EQ(net.oznaka_tabele, 1);
    EXPECT_EQ(s.NetworkCounter, 2);
    EXPECT_EQ(net.vsebina, std::string(12, ' '));
    if (FullVertexData) {
        EXPECT_EQ(net.vd[3]->id, "v3");
        EXPECT_EQ(net.vd[1]->opis, net.vd[3]->opis); // one shared description
        EXPECT_EQ(VertexIndexByLabel(net, "v2"), 2);
    } else {
        EXPECT_EQ(VertexIndexByLabel(net, "v2"), 0);
    }
    // The line record: pointers for the rings; labels are kept beside the records.
    const std::size_t expected = Edition == 3 ? 56 : 48;
    EXPECT_EQ(LineRecordSize(), expected);
    EXPECT_EQ(sizeof(lines::i), sizeof(vint));
}

TEST(NetworkEditions, LabelsOnlyInTheStandardEdition) {
    Session s;
    NewCurrentNetwork(s, 2, 0);
    linesp a = AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 1.0, false, "x");
    linesp b = AddLine(s, *s.CurrentNetwork, 2, 1, 1, 1, 1.0, false, "x");
    if (FullVertexData) {
        ASSERT_NE(LineLabel(a), nullptr);
        EXPECT_EQ(LineLabel(a), LineLabel(b));
    } else {
        EXPECT_EQ(LineLabel(a), nullptr);
        EXPECT_EQ(s.LineLabelList, nullptr);
    }
}

TEST(NetworkEditions, LargeVertexNumbers) {
    // VanzoTox keeps vertex numbers in 64 bits; the others in 32.
    Session s;
    NewCurrentNetwork(s, 5, 0);
    linesp l = AddLine(*s.CurrentNetwork, 5, 2, 1, 7, 2.5, false);
    EXPECT_EQ(l->i, 2);
    EXPECT_EQ(l->j, 5);
    EXPECT_FALSE(RunsFromI(*s.CurrentNetwork, l));
    EXPECT_EQ(testing::FromEntry(*s.CurrentNetwork, 5), (Pairs{{5, 2}}));
    if (Edition == 3) {
        EXPECT_GT(static_cast<long long>(Infinity), 1LL << 32);
    }
}

} // namespace
} // namespace vanzo
