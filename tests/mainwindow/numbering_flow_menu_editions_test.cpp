// The dialogs of the numbering, bicomponent, flow and distance commands:
// what they ask, propose and keep, and what they refuse.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class NumberingFlowMenu : public ::testing::Test {
protected:
    void SetUp() override {
        f.Created();
        NewCurrentNetwork(s, 3, 0);
        src = s.CurrentNetwork;
        AddLine(s, *src, 1, 2, 1, 1, 5.0, false);
        AddLine(s, *src, 2, 3, 1, 1, 2.0, false);
        AddLine(s, *src, 1, 3, 1, 1, 1.0, false);
    }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    void MakeCluster(const std::vector<vint>& members) {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        for (const vint v : members)
            AppendToRing(s.CurrentCluster->k, v);
        // Appending sees only the ring, so the count is set separately.
        s.CurrentCluster->dimen = static_cast<vint>(members.size());
    }
    Session s;
    ScriptedDialogs d{{}};
    // Built from s and d, so it has to be declared after them.
    TForm1 f{s, d};
    net1* src = nullptr;
};

TEST_F(NumberingFlowMenu, MaximumFlowKeepsTheVerticesAndAsksTwoQuestions) {
    // Forget values: no; identify: yes.
    d.AddAnswers({"1\t3", "no", "yes"});
    Click("SelectedPair1");
    ASSERT_NE(s.CurrentNetwork, src);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Maximum flow (values) in N1 from 1 to 3 (3, Flow=3.0000)");
    EXPECT_EQ(f.Remembered.FlowSourceVertex, 1);
    EXPECT_EQ(f.Remembered.FlowSinkVertex, 3);
    ASSERT_NE(s.CurrentPartition, nullptr);
}

TEST_F(NumberingFlowMenu, ClusterFlowsRefuseAMemberOutsideTheNetwork) {
    MakeCluster({12, 1});
    Click("PairsinCluster1");
    EXPECT_EQ(s.CurrentNetwork, src);
    ASSERT_FALSE(d.MessageTexts().empty());
    EXPECT_EQ(d.MessageTexts().back(), "Value in Cluster: 12 larger than dimension of Network.");
    // The refused cluster stays in the list, so this one is Cluster2 in the title.
    MakeCluster({1, 3});
    d.AddAnswers({"yes"});
    Click("PairsinCluster1");
    ASSERT_NE(s.CurrentNetwork, src);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Maximum flow (lines) in N1 among vertices in Cluster2 (2)");
}

TEST_F(NumberingFlowMenu, BicomponentsKeepTheMinimumSize) {
    // Minimum size 2, a new network; the hierarchy is made without asking.
    d.AddAnswers({"2", "yes"});
    Click("Bicomponents2");
    EXPECT_EQ(f.Remembered.BicomponentsMinimumSize, 2);
    ASSERT_NE(s.CurrentNetwork, src);
    ASSERT_NE(s.CurrentHierarchy, nullptr);
    // The three lines close a triangle, which no single vertex can disconnect: one component.
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Biconnected Components of N1 [>=2] (3, comp.=1)");
    // Above the large-network limit the hierarchy is asked for.
    s.Options.LargeNetworkLimit = 2;
    // Three vertices exceed the limit of 2; an unchanged pointer shows that the last "no" made no
    // hierarchy.
    hier* before = s.CurrentHierarchy;
    d.AddAnswers({"<ok>", "no", "no"});
    Click("Bicomponents2");
    EXPECT_EQ(s.CurrentHierarchy, before);
}

TEST_F(NumberingFlowMenu, DistancesNeedANetworkAndAskOnLargeOnes) {
    s.Options.LargeNetworkLimit = 2;
    d.AddAnswers({"no"});
    Click("AllVertices1");
    EXPECT_EQ(s.VectorList, nullptr);
    d.AddAnswers({"yes"});
    Click("AllVertices1");
    ASSERT_NE(s.CurrentVector, nullptr);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Distribution of Distances in N1 (1)");
    // No cluster exists in this test, so the item refuses although the network is there.
    Click("FromVerticesinCluster1");
    EXPECT_EQ(d.MessageTexts().back(), "Network and nonempty Cluster needed.");
}

TEST_F(NumberingFlowMenu, ReverseCuthillMcKeeAsksTheStart) {
    d.AddAnswers({"4"});
    Click("ReverseCuthillMcKee1");
    d.AddAnswers({"2"});
    Click("ReverseCuthillMcKee1");
    ASSERT_NE(s.CurrentPermutation, nullptr);
    // Number 1 shows that the first click, with start 4 in a network of 3, made no permutation.
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. RCM numbering of N1 [2] (3)");
    Click("Weak5");
    EXPECT_EQ(s.CurrentPermutation->vsebina, "2. Weak breadth first numbering of N1 (3)");
}

} // namespace
} // namespace vanzo
