// The handlers of k-neighbours, geodesics, ring counts, Pathfinder and
// degree assortativity: their checks, questions and remembered values.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Each test builds networks in a bare session, queues dialog answers where needed and clicks items
// by component name, then reads the new object's label, whose leading number shows how many
// objects were made.
class DistancesMenu : public ::testing::Test {
protected:
    void SetUp() override { f.Created(); }
    net1* Make(vint n, bool withLine) {
        NewCurrentNetwork(s, n, 0);
        if (withLine)
            AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 1.0, false);
        return s.CurrentNetwork;
    }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    // Declaration order matters: f is built from s and d, so both must come before it.
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
};

TEST_F(DistancesMenu, GeodesicsRefuseFiveThousandVertices) {
    // 5000 is the smallest size refused, as the limit is exclusive; the refusal leaves the current
    // network in place.
    net1* net = Make(5000, false);
    Click("GeodesicsMatrix1");
    ASSERT_EQ(d.MessageTexts().size(), 1u);
    EXPECT_EQ(d.MessageTexts()[0],
              "Option can be used for networks with less than 5000 vertices only.");
    EXPECT_EQ(s.CurrentNetwork, net);
    Make(3, true);
    Click("GeodesicsMatrix1");
    // The input is network 2 and this label says 4, so the click uses two numbers and leaves the
    // count matrix current.
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Geodesics Count Matrix of N2 (3)");
}

TEST_F(DistancesMenu, PathfinderProposesAndKeepsR) {
    Make(3, false);
    Click("Pathfinder1"); // no lines: nothing asked
    EXPECT_TRUE(d.Records().empty());
    Make(3, true);
    // Accepting the proposed value keeps r as 0.00000, which the label shows as Inf.
    d.AddAnswer("<ok>");
    Click("Pathfinder1");
    EXPECT_EQ(f.Remembered.PathfinderR, "0.00000");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Pathfinder of N2 [Inf] (3)");
    d.AddAnswer("2.5");
    // The first run left its result current, so step back to network 2, second in the list.
    s.CurrentNetwork = s.NetworkList->nasl;
    Click("Pathfinder1");
    EXPECT_EQ(f.Remembered.PathfinderR, "2.50000");
}

TEST_F(DistancesMenu, KNeighboursFromClusterAsksTheQuestionFirst) {
    Make(3, true);
    Click("Input29");
    EXPECT_EQ(d.MessageTexts().back(), "Network and nonempty Cluster needed.");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    AppendToRing(s.CurrentCluster->k, 1);
    s.CurrentCluster->dimen = 1;
    // Cancelling the second dialog makes no vector, yet the direction mode must read 1 afterwards.
    d.AddAnswers({"yes", "<cancel>"});
    Click("Output31");
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(s.DirectionMode, 1);
    d.AddAnswers({"yes", "0"});
    Click("All35");
    ASSERT_NE(s.CurrentVector, nullptr);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Complete-All neighbours of vertex 1 in N1 (3)");
}

TEST_F(DistancesMenu, KNeighboursOfAVertexKeepsIt) {
    Make(3, true);
    // The tab separates the dialog's two fields; the first is the vertex, remembered and named in
    // the label.
    d.AddAnswer("2\t0");
    Click("All3");
    EXPECT_EQ(f.Remembered.KNeighboursVertex, 2);
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Complete-All neighbours of vertex 2 in N1 (3)");
}

TEST_F(DistancesMenu, RingCountsAndAssortativityNeedLines) {
    net1* net = Make(4, false);
    Click("Cyclic1");
    Click("InIn1");
    EXPECT_EQ(s.CurrentNetwork, net);
    Click("Undirected5"); // 4-rings need no lines: a new network of zero counts
    // Number 2 also proves that the two clicks before made no network.
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Undirected 4-rings count of N1 (4)");
    Make(4, true);
    Click("Cyclic1");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Cyclic 3-rings count of N3 (4)");
    // This runs on the ring count network, current since the last click, not on network 3.
    Click("OutputInput1");
    EXPECT_EQ(s.ReportedConstants[0], static_cast<double>(Infinity));
}

} // namespace
} // namespace vanzo
