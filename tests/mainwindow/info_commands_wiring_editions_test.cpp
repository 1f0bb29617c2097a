// The Info buttons of the main window's panels report on the current object
// of their kind and log the report's line; the permutation panel reports a
// VertexID object in the large editions.
#include "mainwindow/info_commands_wiring.h"

#include "core/base/edition.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

class InfoCommandsWiring : public TempFolderTest {
protected:
    // Returns the command lines of the log in the order they were written, so that comparing the
    // whole list also catches a missing, extra or misplaced line.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        std::istringstream in(Read(s.LogFileName));
        std::string line;
        while (std::getline(in, line)) {
            // The log's lines may end in CR LF, and getline removes only the LF.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The frame's comments and the lists' start lines left out.
            if (!line.empty() && line[0] != '%' && line.find("BEGIN") == std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
    Session s;
    ScriptedDialogs d;
};

TEST_F(InfoCommandsWiring, EachPanelReportsItsCurrentObject) {
    s.LogFileName = Root() + "/run.log";
    TForm1 f(s, d);
    f.Created();
    // The buttons are connected before any object exists, so the first round of clicks runs the
    // real handlers on an empty session.
    ConnectInfoCommands(f);

    // Without objects nothing is asked or logged.
    for (Image* b : {&f.NetInfo, &f.PartInfo, &f.VecInfo, &f.PermInfo, &f.ClsInfo, &f.HieInfo})
        b->OnClick();
    // This covers the dialogs only. That nothing was logged shows at the end, where the expected
    // list begins with the first report.
    EXPECT_TRUE(d.Records().empty());

    NewCurrentNetwork(s, 3, 0);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    // Index 0 is a filler, as vertices count from 1: vertices 1, 2 and 3 are in clusters 1, 2 and
    // 2. The permutation and the vector below are laid out the same way.
    s.CurrentPartition->p = {0, 1, 2, 2};
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
    s.CurrentPermutation->p = {0, 2, 3, 1};
    NewVector(s, s.VectorList, s.CurrentVector, 3);
    s.CurrentVector->p = {0, 1, 2, 4};
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    RingAddUnique(s.CurrentCluster->k, 2);
    // The size is set by hand beside the ring; it is the (1) that ends the INFOCLS line.
    s.CurrentCluster->dimen = 1;
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    AddChildNode(s.CurrentHierarchy->k, "1", "", 2, 0, NodePlain, 0)->num = 3;
    s.CurrentHierarchy->dimen = 3;

    // Answers are used up in the order of the clicks: the 2 returns in INFONET 1 2 1, and the pair
    // 1 and 2 in INFOCLU1 1 1 2 1 1. There are six answers for seven clicks, so not every button
    // asks something.
    d.AddAnswers({"2", "1\t2", "<ok>", "1", "0", "#1"});
    f.NetInfo.OnClick();
    f.PartInfo.OnClick();
    f.PartInfo.OnClick(); // proposes the answers accepted before
    f.HieInfo.OnClick();
    f.ClsInfo.OnClick();
    f.PermInfo.OnClick();
    f.VecInfo.OnClick();
    EXPECT_EQ(d.PendingAnswers(), 0u);
    // The same button and object give another command name in the large editions, so the expected
    // line is chosen by the edition the test is built for.
    const std::string permutationLine =
        LargeEdition ? "P 1 INFOVERTEXID 1 (3)" : "P 1 INFOPERM 1 (3)";
    // P 1 SELECT stands before the network, partition and vector reports, but not before those of
    // the hierarchy, cluster and permutation. The two INFOCLU1 lines are equal because the second
    // dialog was accepted as proposed.
    const std::vector<std::string> expected = {"P 1 SELECT",
                                               "N 1 INFONET 1 2 1 (3)",
                                               "P 1 SELECT",
                                               "C 1 INFOCLU1 1 1 2 1 1 (3)",
                                               "P 1 SELECT",
                                               "C 1 INFOCLU1 1 1 2 1 1 (3)",
                                               "H 1 INFOHIE 1 1 (3)",
                                               "S 1 INFOCLS 1 (1)",
                                               permutationLine,
                                               "P 1 SELECT",
                                               "V 1 INFOVEC1 1 1  0 1 #1"};
    EXPECT_EQ(LogLines(), expected);
}

} // namespace
} // namespace vanzo
