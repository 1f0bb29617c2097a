// The citation and cohesion items: the values their dialogs check and keep,
// and their refusals.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

// Fixture for the item tests: a session, scripted dialogs that stand in for the user, and the main
// window on top of both. Answers are queued before a click, a tab separating the fields of one
// dialog, and each test then reads the messages and the values kept in f.Remembered.
class CitationMenus : public ::testing::Test {
protected:
    CitationMenus() : f(s, d) {}
    // Makes a network of n vertices current and returns it. A non-zero rows makes it two-mode, the
    // first rows vertices being the first mode; the default 0 gives a one-mode network.
    net1& Net(vint n, vint rows = 0) {
        NewCurrentNetwork(s, n, rows);
        return *s.CurrentNetwork;
    }
    // s and d must stay declared before f: members are built in this order and f is constructed
    // from both, and they are destroyed in reverse, so f goes first.
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(CitationMenus, IslandSizesAreCheckedAndKept) {
    net1& net = Net(10);
    AddLine(s, net, 1, 2, 1, 1, 3, true);
    // The first answer fails the minimum (0 is below 1). The second passes it with 3 but fails the
    // maximum, whose lower bound is the minimum just typed, so 2 is outside [3..10]. The third, 3
    // and 4, is accepted and kept.
    d.AddAnswers({"0\t2", "3\t2", "3\t4"});
    f.Item("LineWeights1").OnClick();
    EXPECT_EQ(d.MessageTexts(),
              (std::vector<std::string>{"Input Minimum Size of Island [1..10].",
                                        "Input Maximum Size of Island [3..10]."}));
    EXPECT_EQ(f.Remembered.IslandMinimumSize, 3);
    EXPECT_EQ(f.Remembered.IslandMaximumSize, 4);
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
    // Vertex weights need a vector of the network's size (the heights have 10).
    Net(11);
    f.Item("VertexWeights1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Vector of equal size needed.");
}

TEST_F(CitationMenus, TwoModeCoreDialogs) {
    Net(4);
    f.Item("N2Mode6").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Selected network is not a 2-Mode network.");
    net1& net = Net(4, 2);
    AddLine(s, net, 1, 3, 1, 1, 1, true);
    // The x in the second field is no number, so the dialog complains about the second mode and
    // takes the next answer.
    d.AddAnswers({"1\tx", "1\t1"});
    f.Item("N2Mode6").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Input Min Degree in the Second Mode.");
    // Entry 0 is unused. The only line joins 1 and 3, so with both thresholds 1 they form the
    // core, while 2 and 4 have degree 0 and stay out.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 0, 1, 0}));
    EXPECT_EQ(f.Remembered.TwoModeCoreFirst, 1);
    EXPECT_EQ(f.Remembered.TwoModeCoreSecond, 1);
    // The valued core keeps both thresholds with 5 decimals and proposes them
    // with 6.
    d.AddAnswers({"0.5\t2"});
    f.Item("Value2Mode1").OnClick();
    EXPECT_EQ(f.Remembered.ValuedTwoModeCoreFirst, "0.50000");
    EXPECT_EQ(f.Remembered.ValuedTwoModeCoreSecond, "2.00000");
    d.AddAnswers({"<ok>"});
    f.Item("Value2Mode1").OnClick();
    EXPECT_EQ(d.Records().back().text,
              "Min Weighted Degree in the First Mode\nMin Weighted Degree in the Second Mode");
    EXPECT_EQ(s.DialogValues[0], "0.500000");
    EXPECT_EQ(s.DialogValues[1], "2.000000");
}

TEST_F(CitationMenus, MainPathRefusalsAndKeptValues) {
    net1& net = Net(3);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    // Together with the line above this closes the cycle 1 to 2 to 1, which makes the main path
    // item refuse.
    AddLine(s, net, 2, 1, 1, 1, 1, false);
    d.AddAnswers({"0.25"});
    f.Item("Forward1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network is not acyclic.");
    // The tolerance is kept even when the network is not acyclic.
    EXPECT_EQ(f.Remembered.LocalTolerance, "0.25000");
    f.Item("hroughVerticesinCluster2").OnClick();
    EXPECT_EQ(d.MessageTexts().back(),
              "Network and Cluster containing interesting vertices needed.");
    net1& dag = Net(3);
    AddLine(s, dag, 1, 2, 1, 1, 1, false);
    // Tolerance 2 lies outside 0 to 1, so the first answer is refused and the second has to repeat
    // the ranks as well.
    d.AddAnswers({"1 1\t2", "1 1\t0.5"});
    f.Item("Local1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Tolerance must be a real number between 0 and 1");
    // Done: the ranks (blanks made commas) and the tolerance are kept.
    EXPECT_EQ(f.Remembered.KeyRouteRanks, "1,1");
    EXPECT_EQ(f.Remembered.LocalTolerance, "0.50000");
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
    // Global1 works on the current network, so the one-arc network is selected again after Local1.
    s.CurrentNetwork = &dag;
    d.AddAnswers({"1-*"});
    f.Item("Global1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Sequential number of route larger than number of arcs.");
}

} // namespace
} // namespace vanzo
