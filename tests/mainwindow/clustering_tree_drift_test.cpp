// The cuts of a clustering tree with relational constraint beside their
// macro lines: Make Partition using a threshold or a size of clusters and
// Extract Subtree as Hierarchy make the same object, log and words from the
// same tree; without the tree both paths say the same.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "objects/hierarchy_object.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

enum class TreeGiven { Nothing, Tree, TreeWithoutHeights };

struct TreeOutcome {
    drift::Outcome shared;
    std::string hierarchy;
    std::vector<std::string> log;
    bool operator==(const TreeOutcome&) const = default;
};

class ClusteringTreeDrift : public TempFolderTest {
protected:
    // A tree of 3 units: 1 and 2 merge into 4 at height 1, 4 and 3 into the
    // root 5 at height 2. The program's frame logs and warns.
    static void Give(drift::World& w, TreeGiven given) {
        Session& s = w.s;
        InstallFrameHooks(s);
        if (given == TreeGiven::Nothing)
            return;
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 5, false);
        s.CurrentPartition->vsebina = "1. Tree";
        s.CurrentPartition->p = {0, 4, 4, 5, 5, 0};
        NewVector(s, s.VectorList, s.CurrentVector, given == TreeGiven::Tree ? 5 : 4);
        s.CurrentVector->vsebina = "1. Heights";
        s.CurrentVector->p = given == TreeGiven::Tree ? std::vector<double>{0, -1, -1, -1, 1, 2}
                                                      : std::vector<double>{0, -1, -1, -1, 1};
    }

    TreeOutcome Result(drift::World& w) {
        TreeOutcome o;
        o.shared = w.Result();
        if (const hier* h = w.s.CurrentHierarchy)
            o.hierarchy = h->vsebina;
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }
};

TEST_F(ClusteringTreeDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers; // to the item's dialogs, "|" between two
        const char* line;
        TreeGiven given;
        const char* message; // shown by both paths, "" for none
        const char* logged;  // by both paths, "" for nothing
    };
    const char* const NoTree = "Select Partition with tree and Vector with heights/sizes.";
    const Case Cases[] = {
        {"Threshold1", "1.5", "C 2 CRCTHRES 1 1 1.5 (3)", TreeGiven::Tree, "",
         "C 1 CRCTHRES 1 1 1.5000 (3)"},
        {"SizeofCluster1", "2", "C 2 CRCNUM 1 2 (3)", TreeGiven::Tree, "", "C 1 CRCNUM 1 2 (3)"},
        {"MakeHierarchy2", "4", "H 1 CRCHIER 1 1 4 (3)", TreeGiven::Tree, "",
         "H 1 CRCHIER 1 1 4 (3)"},
        {"Threshold1", "1.5", "C 2 CRCTHRES 1 1 1.5 (3)", TreeGiven::TreeWithoutHeights, NoTree,
         ""},
        {"MakeHierarchy2", "4", "H 1 CRCHIER 1 1 4 (3)", TreeGiven::TreeWithoutHeights, NoTree, ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.given);
        Give(macroWorld, c.given);
        menuWorld.Menu(c.item, c.answers);
        macroWorld.Macro(c.line);
        const TreeOutcome menu = Result(menuWorld);
        const TreeOutcome macro = Result(macroWorld);
        EXPECT_EQ(menu.shared.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), std::string(c.logged));
    }
}

// The boxes: the size box asks again without a word until the size is in
// 2..units, while a line's size out of it is refused; the threshold box
// proposes the middle of the heights, then the threshold accepted last; the
// node box the root, then the node accepted last; Cancel makes nothing.
TEST_F(ClusteringTreeDrift, BoxesAskWithinTheTree) {
    drift::World w(0);
    w.s.LogFileName = Root() + "/boxes.log";
    Give(w, TreeGiven::Tree);
    w.Menu("SizeofCluster1", "4|1|3");
    EXPECT_EQ(w.d.PendingAnswers(), 0u);
    EXPECT_TRUE(w.Result().messages.empty());
    EXPECT_EQ(w.f.Remembered.ClusterTreeSize, 3);
    EXPECT_EQ(w.d.Records().back().text, "Number of vertices in cluster: [2..3]");

    w.s.CurrentPartition = w.s.PartitionList;
    w.Menu("Threshold1", "<ok>");
    EXPECT_NE(w.s.CurrentPartition->vsebina.find("[th=1.50]"), std::string::npos);
    w.s.CurrentPartition = w.s.PartitionList;
    w.Menu("Threshold1", "1.25");
    EXPECT_EQ(w.f.Remembered.ClusterTreeThreshold, "1.2500");
    w.s.CurrentPartition = w.s.PartitionList;
    w.Menu("MakeHierarchy2", "<ok>");
    EXPECT_NE(w.s.CurrentHierarchy->vsebina.find("[5]"), std::string::npos);
    const hier* made = w.s.CurrentHierarchy;
    w.Menu("MakeHierarchy2", "<cancel>");
    EXPECT_EQ(w.s.CurrentHierarchy, made);
    EXPECT_EQ(w.f.Remembered.ClusterTreeNode, 5);

    drift::World line(0);
    line.s.LogFileName = Root() + "/line.log";
    Give(line, TreeGiven::Tree);
    line.Macro("C 2 CRCNUM 1 4 (3)");
    EXPECT_EQ(line.Result().messages, std::vector<std::string>{"Cluster size out of range."});
    EXPECT_EQ(line.s.CurrentPartition, line.s.PartitionList);

    // Without a partition the item says why; a line whose partition names
    // none fails without a word, as every line whose object does not map.
    drift::World none(0);
    Give(none, TreeGiven::Nothing);
    EXPECT_EQ(none.Menu("SizeofCluster1").messages,
              std::vector<std::string>{"Select Partition with tree."});
    EXPECT_EQ(none.Macro("C 2 CRCNUM 1 2 (3)").messages.size(), 1u);
    EXPECT_EQ(none.s.PartitionList, nullptr);
}

} // namespace
} // namespace vanzo
