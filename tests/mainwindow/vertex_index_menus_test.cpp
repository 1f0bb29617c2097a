// The vertex-index items: the Hubs-Authorities dialog asks again after a
// bad value and keeps the accepted values; CC1 leaves its
// first vector current; Brokerage Roles needs a partition of the network's
// size.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

// The form is built on the session and the dialogs, so both must stay declared before it: members
// are constructed in order of declaration.
class VertexIndexMenus : public ::testing::Test {
protected:
    VertexIndexMenus() : f(s, d) {}
    // The name starts with the network's own number, as in "1. net", and the reference stays
    // usable only while the session keeps the network.
    net1& Network(vint n) {
        NewCurrentNetwork(s, n, 0);
        s.CurrentNetwork->vsebina = std::to_string(s.CurrentNetwork->oznaka_tabele) + ". net";
        return *s.CurrentNetwork;
    }
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(VertexIndexMenus, HubsAuthoritiesAsksAgainAndKeepsTheValues) {
    net1& net = Network(4);
    AddLine(net, 1, 2, 1, 1, 1, false);
    AddLine(net, 1, 3, 1, 1, 1, false);
    // Too many hubs first; then 1 hub, 2 authorities, loops, 8 decimals.
    d.AddAnswers({"5\t2\t0\t6", "1\t2\t1\t8"});
    // One click uses both answers: 5 hubs exceed the 4 vertices and bring the message, then the
    // second set is accepted.
    f.Item("HubsAuyhorities1").OnClick();
    ASSERT_FALSE(d.MessageTexts().empty());
    EXPECT_EQ(d.MessageTexts()[0], "Input Number of Hubs [1..4].");
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(s.CurrentPartition->vsebina, std::to_string(s.CurrentPartition->oznaka_tabele) +
                                               ". Hubs and Authorities of N1 [hubs=1, auth=2] (4)");
    // The remembered values are those of the accepted answer; the refused 5 hubs and 6 decimals
    // must not remain.
    EXPECT_EQ(f.Remembered.HubsCount, 1);
    EXPECT_EQ(f.Remembered.AuthoritiesCount, 2);
    EXPECT_EQ(f.Remembered.CentralityDecimals, 8);
    EXPECT_EQ(f.Remembered.HubsLoops, 1);
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
}

TEST_F(VertexIndexMenus, ClusteringLeavesTheFirstVectorCurrent) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, true);
    AddLine(net, 2, 3, 1, 1, 1, true);
    AddLine(net, 1, 3, 1, 1, 1, true);
    f.Item("C11").OnClick();
    ASSERT_NE(s.CurrentVector, nullptr);
    // The list's head is the first vector made, so this fails if a later one were left current.
    EXPECT_EQ(s.CurrentVector, s.VectorList);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Clustering Coefficients CC1 in N1 (3)");
    EXPECT_EQ(f.Vector.Text, s.CurrentVector->vsebina);
    f.Item("C21").OnClick();
    // Number 4 shows that three vectors came before it; unlike CC1, this item does not return to
    // an earlier one.
    EXPECT_EQ(s.CurrentVector->vsebina, "4. Clustering Coefficients CC2' in N1 (3)");
}

TEST_F(VertexIndexMenus, BrokerageNeedsAPartitionOfTheNetworksSize) {
    Network(3);
    // Four entries against three vertices, so a partition exists but does not fit.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    f.Item("BrokerageRoles1").OnClick();
    ASSERT_FALSE(d.MessageTexts().empty());
    EXPECT_EQ(d.MessageTexts().back(), "Network and Partition of equal size needed.");
    // The refusal must come before any result is made.
    EXPECT_EQ(s.VectorList, nullptr);
}

} // namespace
} // namespace vanzo
