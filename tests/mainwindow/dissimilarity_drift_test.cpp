// The network-based dissimilarities from their menu items and from their
// DISS and DISSIMLINE lines on the same states: the same messages and the
// same networks, by the cluster's vertices or, with Among all linked
// Vertices only, by the lines; where the two paths keep their own checks,
// what each does. The cluster's items go on to hierarchical clustering.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "core/model/degree_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

constexpr const char* ClusterNeeded = "Network and Cluster with Vertices numbers needed.";

// Network 1 of 5 vertices: arcs 1->2 (1), 2->3 (2), 3->1 (1), 3->4 (3) and
// the edge 4-5 (2); no network for `vertices` 0. A cluster of `members`
// unless `cluster` is false.
struct World : drift::World {
    World(vint vertices, bool cluster, std::vector<vint> members) : drift::World(vertices) {
        if (vertices > 0) {
            Arc(1, 2, 1);
            Arc(2, 3, 2);
            Arc(3, 1, 1);
            Arc(3, 4, 3);
            Edge(4, 5, 2);
        }
        if (cluster)
            Cluster(members);
    }
};

struct Case {
    const char* what;
    vint vertices;
    bool cluster;
    std::vector<vint> members;
    bool linkedOnly; // Among all linked Vertices only
    bool options;    // the four option marks on (the line's TRUE TRUE ...)
    const char* item;
    const char* answers; // the menu's dialogs in turn, "|" between two
    const char* line;
    std::vector<std::string> messages; // both paths'
    bool made;                         // a network is made or changed
    // The line names an object that is not in memory: it fails when its
    // objects are mapped; the menu says `messages`.
    const char* unmapped = "";
};

void ExpectAgreement(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.vertices, c.cluster, c.members);
        World macroWorld(c.vertices, c.cluster, c.members);
        if (c.linkedOnly)
            menuWorld.f.Item("amongconn1").OnClick();
        if (c.options)
            for (const char* option : {"Includevertexinitsneighourhood1", "UpperTriangleonly1",
                                       "ReportMatrix1", "Normalized4d51"})
                menuWorld.f.Item(option).OnClick();
        menuWorld.s.DirectionMode = macroWorld.s.DirectionMode = AllMode;
        const Outcome before = macroWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(menu.network != before.network || menu.lines != before.lines, c.made);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(macroWorld.ctx.FailureReason, c.unmapped);
        if (*c.unmapped != '\0') {
            EXPECT_EQ(macro, before);
            continue;
        }
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.s.DirectionMode, macroWorld.s.DirectionMode);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// The items of the cluster end with the dendrogram's save dialog, cancelled
// here.
TEST(DissimilarityDrift, ByTheClusterMenuAndMacroAgree) {
    const Case Cases[] = {
        {"d2 Input",
         5,
         true,
         {1, 2, 3, 4},
         false,
         false,
         "Input12",
         "<cancel>",
         "N 2 DISS 1 1 [2 0 FALSE FALSE FALSE FALSE 1] (5)",
         {},
         true},
        {"d4 Output",
         5,
         true,
         {2, 3, 5},
         false,
         false,
         "Output14",
         "<cancel>",
         "N 2 DISS 1 1 [4 1 FALSE FALSE FALSE FALSE 1] (5)",
         {},
         true},
        {"d5 with p 2",
         5,
         true,
         {1, 3, 4, 5},
         false,
         false,
         "d51",
         "2|<cancel>",
         "N 2 DISS 1 1 [5 2 FALSE FALSE FALSE FALSE 2] (5)",
         {},
         true},
        {"d6 with the options on",
         5,
         true,
         {1, 2, 3, 4, 5},
         false,
         true,
         "CorrectedManhattan1",
         "0|<cancel>",
         "N 2 DISS 1 1 [6 2 TRUE TRUE TRUE TRUE 0] (5)",
         {},
         true},
        {"d1 with the options on",
         5,
         true,
         {1, 2, 4},
         false,
         true,
         "All14",
         "<cancel>",
         "N 2 DISS 1 1 [1 2 TRUE TRUE TRUE TRUE 1] (5)",
         {},
         true},
        {"a cluster member beyond the network",
         5,
         true,
         {1, 9},
         false,
         false,
         "Input11",
         "",
         "N 2 DISS 1 1 [1 0 FALSE FALSE FALSE FALSE 1] (5)",
         {"Error: Number in cluster larger than dimension of network!"},
         false},
        {"no network",
         0,
         true,
         {1, 2},
         false,
         false,
         "All15",
         "",
         "N 2 DISS 1 1 [2 2 FALSE FALSE FALSE FALSE 1] (5)",
         {ClusterNeeded},
         false,
         "There is no Network 1 in memory."},
        {"no cluster",
         5,
         false,
         {},
         false,
         false,
         "Input14",
         "",
         "N 2 DISS 1 1 [3 0 FALSE FALSE FALSE FALSE 1] (5)",
         {ClusterNeeded},
         false,
         "There is no Cluster 1 in memory."},
        // p is asked before the objects are looked at: its Cancel ends the
        // item without a word.
        {"no network, p cancelled",
         0,
         true,
         {1},
         false,
         false,
         "d51",
         "<cancel>",
         "N 2 DISS 1 1 [5 2 FALSE FALSE FALSE FALSE 1] (5)",
         {},
         false,
         "There is no Network 1 in memory."},
        {"no network, p given",
         0,
         true,
         {1},
         false,
         false,
         "CorrectedManhattan1",
         "1",
         "N 2 DISS 1 1 [6 2 FALSE FALSE FALSE FALSE 1] (5)",
         {ClusterNeeded},
         false,
         "There is no Network 1 in memory."},
    };
    ExpectAgreement(Cases);
}

TEST(DissimilarityDrift, ByTheLinesMenuAndMacroAgree) {
    const Case Cases[] = {
        // Without a cluster; d1 to d4 ask whether to make a new network.
        {"d3 Output in place",
         5,
         false,
         {},
         true,
         false,
         "Output15",
         "no",
         "N 1 DISSIMLINE 1 [3 1 FALSE FALSE 1 0] (5)",
         {},
         true},
        {"d2 Input, new, the options on",
         5,
         false,
         {},
         true,
         true,
         "Input12",
         "yes",
         "N 2 DISSIMLINE 1 [2 0 TRUE TRUE 1 1] (5)",
         {},
         true},
        // d5 and d6 make a new network without asking.
        {"d6 with p 0",
         5,
         true,
         {1},
         true,
         false,
         "CorrectedManhattan1",
         "0",
         "N 2 DISSIMLINE 1 [6 2 FALSE FALSE 0 1] (5)",
         {},
         true},
        {"d5 normalized",
         5,
         false,
         {},
         true,
         true,
         "d51",
         "2",
         "N 2 DISSIMLINE 1 [5 2 FALSE TRUE 2 1] (5)",
         {},
         true},
        // Without a network the item ends without a word.
        {"no network",
         0,
         false,
         {},
         true,
         false,
         "Input13",
         "",
         "N 1 DISSIMLINE 1 [4 0 FALSE FALSE 1 0] (5)",
         {},
         false,
         "There is no Network 1 in memory."},
        {"no network, p asked first",
         0,
         false,
         {},
         true,
         false,
         "d51",
         "1",
         "N 2 DISSIMLINE 1 [5 2 FALSE FALSE 1 1] (5)",
         {},
         false,
         "There is no Network 1 in memory."},
    };
    ExpectAgreement(Cases);
}

// Each path as documented: the dialog asks p again until it is 0, 1 or 2,
// while a line runs with the p it carries; the items need vertex records and
// a cluster with a member, while a line on an empty cluster does nothing and
// holds; only a line can name a measure out of d1..d6, refused before its
// objects are looked at, leaving the direction mode as it was.
TEST(DissimilarityDrift, EachPathsOwnChecks) {
    World menu(5, true, {1, 2, 3});
    EXPECT_TRUE(menu.Menu("d51", "3|-1|<cancel>").messages.empty());
    EXPECT_EQ(menu.d.PendingAnswers(), 0u);
    EXPECT_EQ(menu.s.NetworkList->nasl, nullptr);
    World line(5, true, {1, 2, 3});
    EXPECT_TRUE(line.Macro("N 2 DISS 1 1 [5 2 FALSE FALSE FALSE FALSE 3] (5)").messages.empty());
    EXPECT_EQ(line.s.CurrentNetwork->vsebina,
              "2. Dissimilarity d5 [p=3] among vertices in Cluster1 according to N1 (3)");

    World emptyMenu(5, true, {});
    EXPECT_EQ(emptyMenu.Menu("Input11").messages, std::vector<std::string>{ClusterNeeded});
    World emptyLine(5, true, {});
    const std::string line2 = "N 2 DISS 1 1 [1 0 FALSE FALSE FALSE FALSE 1] (5)";
    EXPECT_TRUE(DispatchMacroLine(emptyLine.ctx, CommandRowsOfKind('N'), line2, {}));
    EXPECT_TRUE(emptyLine.Result().messages.empty());
    EXPECT_EQ(emptyLine.s.NetworkList->nasl, nullptr);

    for (const char* refused : {"N 2 DISS 1 1 [7 1 FALSE FALSE FALSE FALSE 1] (5)",
                                "N 2 DISSIMLINE 1 [0 1 FALSE FALSE 1 1] (5)"}) {
        SCOPED_TRACE(refused);
        World w(5, true, {});
        w.s.DirectionMode = AllMode;
        const std::string measure = std::string(refused).find("DISSIMLINE") != std::string::npos
                                        ? "Dissimilarity measure 0 not known."
                                        : "Dissimilarity measure 7 not known.";
        EXPECT_EQ(w.Macro(refused).messages, std::vector<std::string>{measure});
        EXPECT_EQ(w.s.NetworkList->nasl, nullptr);
        EXPECT_EQ(w.s.DirectionMode, AllMode);
    }
}

// The cluster's items go on to hierarchical clustering of the new network;
// the line does not. Cancelling the clustering keeps the new network.
class DissimilarityClustering : public TempFolderTest {};

TEST_F(DissimilarityClustering, ClusterItemsGoOnToHierarchicalClustering) {
    World menu(5, true, {1, 2, 3, 4});
    InstallFrameHooks(menu.s);
    menu.s.LogFileName = Root() + "/menu.log";
    menu.Menu("All15", "d.eps\t1");
    ASSERT_NE(menu.s.CurrentHierarchy, nullptr);
    EXPECT_TRUE(std::filesystem::exists("d.eps"));
    EXPECT_EQ(menu.s.CurrentNetwork->oznaka_tabele, 2);
    EXPECT_EQ(menu.f.Hierarchy.Text, menu.s.CurrentHierarchy->vsebina);
    const std::string log = Read(menu.s.LogFileName);
    EXPECT_NE(log.find("N 2 DISS 1 1 [2 2 FALSE FALSE FALSE FALSE 1] (5)"), std::string::npos);
    EXPECT_NE(log.find(" HIERCLEPS 2 "), std::string::npos);

    World line(5, true, {1, 2, 3, 4});
    line.Macro("N 2 DISS 1 1 [2 2 FALSE FALSE FALSE FALSE 1] (5)");
    EXPECT_EQ(line.s.CurrentHierarchy, nullptr);
    EXPECT_EQ(line.d.Records().size(), 0u);
}

} // namespace
} // namespace vanzo
