// The community and signed-network items: their refusals, the dialogs'
// checks and the values they keep for the next run.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Clicks menu items of a real main window whose dialogs are scripted, then reads what the click
// left in the session, the window's remembered values and the message list. Answers are queued
// before the click that consumes them, one per showing, with tabs between fields. State carries
// over from click to click within a test, so a partition made by one item serves the next, and the
// order of the clicks matters.
class CommunitiesMenu : public ::testing::Test {
protected:
    void SetUp() override {
        f.Created();
        NewCurrentNetwork(s, 6, 0);
        net = s.CurrentNetwork;
        // Edges 1-2-3 and 4-5-6 form two triangles, and 3-4 joins them. All values are positive,
        // so a test of the signed items has to add its own negative line.
        for (vint base : {0, 3}) {
            AddLine(s, *net, base + 1, base + 2, 1, 1, 1.0, true);
            AddLine(s, *net, base + 2, base + 3, 1, 1, 1.0, true);
            AddLine(s, *net, base + 1, base + 3, 1, 1, 1.0, true);
        }
        AddLine(s, *net, 3, 4, 1, 1, 1.0, true);
    }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    std::vector<std::string> Messages() const { return d.MessageTexts(); }
    Session s;
    // Declared before the window, which is constructed from the session and these dialogs.
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    net1* net = nullptr;
};

TEST_F(CommunitiesMenu, LouvainChecksItsFieldsAndKeepsThem) {
    // A resolution below 0 is asked again; the accepted texts are kept.
    d.AddAnswers({"-0.5\t2\t5\t7", "1.5e0\t2\t5\t7"});
    Click("LouvainCommunityDetectionAllPasses1");
    EXPECT_EQ(Messages().at(0), "Input Resolution Parameter [0.00..1000000000.00]");
    ASSERT_NE(s.CurrentPartition, nullptr);
    // The text is kept as typed, not rewritten as 1.5.
    EXPECT_EQ(f.Remembered.LouvainResolution, "1.5e0");
    EXPECT_EQ(f.Remembered.LouvainRestarts, 2);
    EXPECT_EQ(f.Remembered.LouvainLevels, 5);
    EXPECT_EQ(f.Remembered.LevelRepetitions, 7);
    EXPECT_EQ(f.Clustering.Items.back(), s.CurrentPartition->vsebina);
    // Levels 0 in multi-level VOS clustering.
    d.AddAnswers({"1\t1\t3\t0\t50", "<cancel>"});
    // The 0 in the fourth field is below the minimum of 1, so the dialog shows again and needs the
    // second answer to end.
    Click("MultiLevelCoarseningMultiLevelRefinement1");
    EXPECT_EQ(Messages().back(), "Input Maximum Number of Levels in each Iteration [1..10000]");
}

TEST_F(CommunitiesMenu, OrdinaryAndSignedItemsTestTheSigns) {
    AddLine(s, *net, 1, 6, 1, 1, -1.0, true);
    // No answer is queued for the two plain items: the sign test refuses before their dialogs need
    // one, and no partition is made.
    Click("LouvainCommunityDetectionAllPasses1");
    EXPECT_EQ(Messages().back(), "There are some negative lines in a network.\nUse special "
                                 "Louvain method available for Signed networks.");
    Click("RandomStart1");
    EXPECT_EQ(Messages().back(),
              "There are some negative lines in this network.\nUse special Label Propagation "
              "algorithm available for Signed networks:\nNetwork / Signed Network / Create "
              "Partition / Label Propagation.");
    EXPECT_EQ(s.CurrentPartition, nullptr);
    // The signed Louvain keeps alpha, which structural balance proposes next.
    d.AddAnswers({"1\t1\t20\t20\t50\t0.25"});
    // The sixth field is alpha; it goes to the session's options, not to the window's remembered
    // values.
    Click("MultiLevelCoarseningMultiLevelRefinement2");
    EXPECT_EQ(s.Options.alpha, "0.25");
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_NE(s.CurrentPartition->vsebina.find("alpha=0.25"), std::string::npos);
}

TEST_F(CommunitiesMenu, LabelPropagationDialogsAndTheirItems) {
    // A tie rule of 3 is refused; the values are kept for the next run.
    d.AddAnswers({"50\t3\t7", "50\t1\t7"});
    Click("RandomStart1");
    EXPECT_EQ(Messages().at(0).rfind("In case of selecting between two clusters", 0), 0u);
    EXPECT_EQ(f.Remembered.LabelPropagationIterations, 50);
    EXPECT_EQ(f.Remembered.LabelPropagationTie, "1");
    EXPECT_EQ(f.Remembered.LabelPropagationLoops, "7");
    // The optimizing item has a loops value of its own, so the 7 entered above leaves it at 999.
    EXPECT_EQ(f.Remembered.LabelPropagationOptimizeLoops, 999);
    ASSERT_NE(s.CurrentPartition, nullptr);
    d.AddAnswers({"33"});
    // Works on the partition the previous click made. Its 33 iterations are kept apart from the
    // 100 of the fast item that starts at random.
    Click("OptimizePartition2");
    EXPECT_EQ(f.Remembered.FastLabelPropagationOptimizeIterations, 33);
    EXPECT_EQ(f.Remembered.FastLabelPropagationIterations, 100);
    EXPECT_NE(s.CurrentPartition->vsebina.find("Optimized with Fast Label Propagation"),
              std::string::npos);
    // The signed items need a negative line.
    Click("RandomStart4");
    EXPECT_EQ(Messages().back(),
              "There are no negative lines in this network.\nUse ordinary Label Propagation "
              "algorithm:\n Network / Create Partition / Label Propagation.");
}

TEST_F(CommunitiesMenu, InfoItemsNeedAPartitionAndKeepTheResolution) {
    // No partition exists yet, so the item refuses; the Louvain run below supplies the one that
    // the later items need.
    Click("Modularity1");
    EXPECT_EQ(Messages().back(), "Network and Partition of equal size needed.");
    d.AddAnswers({"1\t1\t20\t50"});
    Click("LouvainCommunityDetectionAllPasses1");
    d.AddAnswers({"0.5"});
    Click("VOSQuality1");
    // This item shares the remembered resolution with Louvain and replaces its 1, but stores the
    // number with ten decimals instead of the typed text.
    EXPECT_EQ(f.Remembered.LouvainResolution, "0.5000000000");
    d.AddAnswers({"0.75"});
    Click("Str1");
    EXPECT_EQ(s.Options.alpha, "0.75");
}

} // namespace
} // namespace vanzo
