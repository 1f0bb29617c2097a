// The Transform items of the Network menu: their questions, what they show
// in the network selector, and what they leave when there was nothing to do.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

class TransformMenus : public ::testing::Test {
protected:
    TransformMenus() : f(s, d) {}
    net1& Network(vint n) {
        NewCurrentNetwork(s, n, 0);
        s.CurrentNetwork->vsebina = std::to_string(s.CurrentNetwork->oznaka_tabele) + ". net";
        f.Relations.Items.push_back(s.CurrentNetwork->vsebina);
        f.Relations.Text = s.CurrentNetwork->vsebina;
        return *s.CurrentNetwork;
    }
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(TransformMenus, NoMultipleLinesLeavesTheNetworkAsItWas) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 2.5, false);
    const std::int32_t counter = s.NetworkCounter;
    for (const char* item : {"DonotSum1", "SingleLine1", "SumValues1"}) {
        SCOPED_TRACE(item);
        d.AddAnswer("yes"); // a new network
        f.Item(item).OnClick();
        EXPECT_EQ(s.CurrentNetwork, &net);
        EXPECT_EQ(s.NetworkCounter, counter);
        EXPECT_EQ(net.l->val, 2.5);
        EXPECT_EQ(d.MessageTexts().back(), "No multiple lines.");
    }
    d.AddAnswer("no"); // in place
    f.Item("Loops1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "No loops.");
    EXPECT_EQ(f.Relations.Items.size(), 1u);
}

TEST_F(TransformMenus, ArcsToEdgesAllMergesAndRetitles) {
    net1& net = Network(20);
    AddLine(net, 1, 2, 1, 1, 2, false);
    AddLine(net, 2, 1, 1, 1, 5, false);
    // New network, then "4" (Max) at the multiple-lines question.
    d.AddAnswers({"yes", "4"});
    f.Item("All6").OnClick();
    ASSERT_NE(s.CurrentNetwork, &net);
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.vsebina, std::to_string(made.oznaka_tabele) + ". Symmetrizing (MAX) of N" +
                                std::to_string(net.oznaka_tabele) + " (20)");
    ASSERT_NE(made.l, nullptr);
    EXPECT_EQ(made.l->nextl, made.l); // one edge
    EXPECT_EQ(made.l->val, 5);
    EXPECT_EQ(f.Relations.Text, made.vsebina);
}

TEST_F(TransformMenus, TransposeOneModeWarnsOnATwoModeNetwork) {
    NewCurrentNetwork(s, 5, 2);
    f.Item("N1Mode2").OnClick();
    ASSERT_FALSE(d.Records().empty());
    EXPECT_EQ(d.Records().back().text, "Selected network is not a 1-Mode network.");
    EXPECT_EQ(d.Records().size(), 1u); // and asks nothing
}

TEST_F(TransformMenus, LinesWithValueKeepsItsThreshold) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 1, false);
    d.AddAnswers({"2.5", "no"});
    f.Item("lowerthan1").OnClick();
    EXPECT_EQ(net.l, nullptr);
    EXPECT_EQ(f.Remembered.LineValueThreshold, "2.5000");
    // Within interval: an upper limit below the lower one is refused and the
    // dialog comes back with the texts as typed.
    d.AddAnswers({"3\t2", "<cancel>"});
    f.Item("withininterval1").OnClick();
    EXPECT_NE(d.MessageTexts().back().find("Input Upper Limit (larger or equal to Lower Limit)."),
              std::string::npos);
}

} // namespace
} // namespace vanzo
