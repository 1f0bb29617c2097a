// The dissimilarity and index menu commands: the option that hides two
// others, the parameter p, the roads by cluster and by lines, and the E-I
// index's test of every line.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vanzo {
namespace {

// A network of three vertices with one positive and one negative line, all three vertices in the
// current cluster, and a partition of the same size.
class IndicesMenu : public ::testing::Test {
protected:
    void SetUp() override {
        f.Created();
        NewCurrentNetwork(s, 3, 0);
        // Commands may make another network current; src keeps the input, so a test can tell a new
        // network from a change in place and can start again from the same one.
        src = s.CurrentNetwork;
        AddLine(s, *src, 1, 2, 1, 1, 2.0, false);
        AddLine(s, *src, 2, 3, 1, 1, -1.0, true);
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        for (vint v : {1, 2, 3})
            AppendToRing(s.CurrentCluster->k, v);
        s.CurrentCluster->dimen = 3;
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    // The form is built with references to s and d, so both have to be declared before it.
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    net1* src = nullptr;
};

// The item is a toggle: the first click sets the remembered option and hides the two items, the
// second undoes both.
TEST_F(IndicesMenu, LinkedVerticesOnlyHidesTheClusterOptions) {
    Click("amongconn1");
    EXPECT_TRUE(f.Item("amongconn1").Checked);
    EXPECT_TRUE(f.Remembered.DissimilarityLinkedOnly);
    EXPECT_FALSE(f.Item("UpperTriangleonly1").Visible);
    EXPECT_FALSE(f.Item("ReportMatrix1").Visible);
    Click("amongconn1");
    EXPECT_FALSE(f.Item("amongconn1").Checked || f.Remembered.DissimilarityLinkedOnly);
    EXPECT_TRUE(f.Item("UpperTriangleonly1").Visible);
    EXPECT_TRUE(f.Item("ReportMatrix1").Visible);
}

// The cluster road's options are remembered values that the items show
// and change.
TEST_F(IndicesMenu, OptionItemsShowTheRememberedOptions) {
    // Each item name is paired with a pointer to the remembered field it has to change. The two
    // clicks in the loop leave every option off again, which the line count below relies on as its
    // starting state.
    const std::pair<const char*, bool RememberedValues::*> options[] = {
        {"Includevertexinitsneighourhood1", &RememberedValues::DissimilarityIncludeVertex},
        {"UpperTriangleonly1", &RememberedValues::DissimilarityUndirected},
        {"ReportMatrix1", &RememberedValues::DissimilarityReportMatrix},
        {"Normalized4d51", &RememberedValues::DissimilarityNormalized},
    };
    for (const auto& [item, field] : options) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(f.Remembered.*field);
        Click(item);
        EXPECT_TRUE(f.Remembered.*field);
        EXPECT_TRUE(f.Item(item).Checked);
        Click(item);
        EXPECT_FALSE(f.Remembered.*field);
        EXPECT_FALSE(f.Item(item).Checked);
    }
    // The cluster road reads them when it runs: Undirected keeps one line
    // of each pair.
    const auto linesOfD1 = [this] {
        // Each run makes its result current. Without going back to src, the second run would
        // measure the first run's dissimilarities instead of the same input.
        s.CurrentNetwork = src;
        d.AddAnswers({"<cancel>"}); // the clustering's file that follows
        Click("All14");
        std::size_t n = 0;
        ForEachLine(*s.CurrentNetwork, [&n](const lines&) { ++n; });
        return n;
    };
    // Counted with Undirected still off; the click that follows turns it on, so the second count
    // has to be smaller.
    const std::size_t directed = linesOfD1();
    Click("UpperTriangleonly1");
    EXPECT_LT(linesOfD1(), directed);
    EXPECT_EQ(d.PendingAnswers(), 0u);
}

// Cancelling the question for p leaves src current. With p = 2 a second network is made, and p
// shows in its title and in the network combo.
TEST_F(IndicesMenu, CorrectedMeasuresAskP) {
    d.AddAnswers({"<cancel>"});
    Click("d51");
    EXPECT_EQ(s.CurrentNetwork, src);
    d.AddAnswers({"2"});
    Click("d51");
    ASSERT_NE(s.CurrentNetwork, src);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Dissimilarity d5 [p=2] among vertices in Cluster1 according to N1 (3)");
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
}

// With linked vertices only switched on, the measures run over the existing lines. Answering no to
// a new network writes d2 into src itself: the pointer stays the same and only the title changes.
TEST_F(IndicesMenu, LineRoadAsksForANewNetworkExceptForD5AndD6) {
    Click("amongconn1");
    d.AddAnswers({"no"});
    Click("Input12");
    EXPECT_EQ(s.CurrentNetwork, src);
    EXPECT_EQ(s.DirectionMode, 0);
    EXPECT_EQ(src->vsebina, "1. Dissimilarity d2 [Input]  in N1 (3)");
    // The single answer here is p, not a yes or no, and a new network still becomes current.
    d.AddAnswers({"1"});
    Click("CorrectedManhattan1");
    EXPECT_NE(s.CurrentNetwork, src);
}

// A negative line anywhere stops the plain index with a message, even though the line before it is
// positive. The signed command accepts the same network.
TEST_F(IndicesMenu, EIIndexLooksAtEveryLine) {
    // The first line is positive, the second negative.
    Click("EIIndex1");
    ASSERT_EQ(d.MessageTexts().size(), 1u);
    EXPECT_EQ(
        d.MessageTexts()[0],
        "There are some negative lines in a network.\nUse Info available for Signed networks.");
    d.AddAnswers({"yes"});
    Click("SeignedEIIndices1");
    // The E-I index is (external - internal) / (external + internal), so -1 means that no counted
    // line leaves its cluster: one internal line and no external gives (0 - 1) / (0 + 1).
    EXPECT_DOUBLE_EQ(s.ReportedConstants[0], -1);
}

// The GEDCOM path is taken from the network's title, between the leading number and the vertex
// count in brackets. The space in "my tree.ged" checks that a blank does not end the name.
TEST_F(IndicesMenu, ExtractToGedcomReadsTheFileNameFromTheTitle) {
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-test-");
    const std::string in = JoinPath(folder, "my tree.ged");
    std::ofstream(in) << "0 HEAD\n0 @I1@ INDI\n1 NAME A\n0 TRLR\n";
    // Not a full path: refused before any dialog.
    src->vsebina = "1. my tree.ged (3)";
    Click("toGEDCOM1");
    EXPECT_EQ(d.MessageTexts().back(),
              "You can extract to GEDCOM only using original GEDCOM file.");
    src->vsebina = "1. " + in + " (3)";
    // The name is given without an extension, and the file is expected as part.ged.
    d.AddAnswers({JoinPath(folder, "part"), "0"});
    Click("toGEDCOM1");
    EXPECT_TRUE(FileExists(JoinPath(folder, "part.ged")));
    EXPECT_EQ(s.Net_Dir, folder);
    // Cancel of the file dialog clears the folder.
    d.AddAnswers({"<cancel>"});
    Click("toGEDCOM1");
    EXPECT_EQ(s.Net_Dir, "");
    DeleteFolderTree(folder);
}

} // namespace
} // namespace vanzo
