// The community commands that have definitions, from their menu items and
// from their macro lines on the same states: the same messages and the same
// partitions (the two worlds' random generators start alike).
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1 of 6 vertices: two triangles joined by an edge, one of them
// negative when `negative`, or no lines; a partition (1 1 1 2 2 2) of
// `partitionSize` vertices, or none; `bad`: its first vertex in cluster 9.
struct World : drift::World {
    World(bool withLines, bool negative, vint partitionSize, bool bad = false) {
        if (withLines) {
            for (vint base : {0, 3}) {
                Edge(base + 1, base + 2);
                Edge(base + 2, base + 3);
                Edge(base + 1, base + 3);
            }
            Edge(3, 4, negative ? -1 : 1);
        }
        if (partitionSize != 0)
            Partition(partitionSize, 3);
        if (bad)
            s.CurrentPartition->p[1] = 9;
    }
};

TEST(CommunityCommandsDrift, LabelPropagationMenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool lines, negative;
        vint partition; // its size; 0: none
        bool bad;
        const char* item;
        const char* answer; // the dialog's, "|" between two
        const char* line;
        const char* message; // both paths'; "" when the command runs or ends without a word
        bool runs;
    };
    constexpr const char* TieRefusal =
        "In case of selecting between two clusters with equal sizes:\n 0: select one cluster by "
        "random\n 1: always select smaller cluster\n 2: always select larger cluster";
    constexpr const char* PartitionNeeded = "Network and Partition of equal size needed.";
    constexpr Case Cases[] = {
        {"standard", true, false, 0, false, "RandomStart1", "50\t1\t7",
         "C 1 LABPROP 1 [7 50 1] (6)", "", true},
        {"standard, no lines", false, false, 0, false, "RandomStart1", "",
         "C 1 LABPROP 1 [7 50 1] (6)", "", false},
        {"standard, tie rule 3", true, false, 0, false, "RandomStart1", "50\t3\t7|<cancel>",
         "C 1 LABPROP 1 [7 50 3] (6)", TieRefusal, false},
        {"standard, no iterations", true, false, 0, false, "RandomStart1", "0\t1\t7|<cancel>",
         "C 1 LABPROP 1 [7 0 1] (6)", "Input maximum number of iterations.", false},
        {"standard, loops from 0", true, false, 0, false, "RandomStart1", "5\t1\t0|<cancel>",
         "C 1 LABPROP 1 [0 5 1] (6)",
         "Input iteration number from which on loops are included in optimization.", false},
        {"standard optimizing", true, false, 6, false, "OptimizePartition1", "20\t2\t3",
         "C 2 LABPROPOPT 1 1 [3 20 2] (6)", "", true},
        {"optimizing a partition of another size", true, false, 5, false, "OptimizePartition1", "",
         "C 2 LABPROPOPT 1 1 [3 20 2] (6)", PartitionNeeded, false},
        {"optimizing without lines", false, false, 6, false, "OptimizePartition2", "",
         "C 2 FLABPROPOPT 1 1 20 (6)", PartitionNeeded, false},
        {"fast", true, false, 0, false, "RandomStart2", "4", "C 1 FLABPROP 1 4 (6)", "", true},
        {"fast optimizing", true, false, 6, false, "OptimizePartition2", "3",
         "C 2 FLABPROPOPT 1 1 3 (6)", "", true},
        {"fast optimizing a partition beyond the network", true, false, 6, true,
         "OptimizePartition2", "3", "C 2 FLABPROPOPT 1 1 3 (6)",
         "Values in Partition must be smaller than number of vertices.", false},
        {"signed", true, true, 0, false, "RandomStart3", "30\t0\t2",
         "C 1 LABPROPSIGNED 1 [2 30 0] (6)", "", true},
        {"signed optimizing", true, true, 6, false, "OptimizePartition3", "30\t1\t2",
         "C 2 LABPROPOPTSIGNED 1 1 [2 30 1] (6)", "", true},
        {"signed fast", true, true, 0, false, "RandomStart4", "9", "C 1 FLABPROPSIGNED 1 9 (6)", "",
         true},
        {"signed fast optimizing", true, true, 6, false, "OptimizePartition4", "9",
         "C 2 FLABPROPOPTSIGNED 1 1 9 (6)", "", true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.lines, c.negative, c.partition, c.bad);
        World macroWorld(c.lines, c.negative, c.partition, c.bad);
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.partition != before.partition, c.runs);
        if (c.runs) { // the new partition is shown
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
}

// Only the menu sends a network to the twin for its signs: a plain item
// refuses negative lines and a signed one their absence, while the lines run.
TEST(CommunityCommandsDrift, LabelPropagationMenuTestsTheSigns) {
    constexpr const char* Plain =
        "There are some negative lines in this network.\nUse special Label Propagation algorithm "
        "available for Signed networks:\nNetwork / Signed Network / Create Partition / Label "
        "Propagation.";
    constexpr const char* Signed =
        "There are no negative lines in this network.\nUse ordinary Label Propagation "
        "algorithm:\n Network / Create Partition / Label Propagation.";
    struct Case {
        bool negative;
        const char* item;
        const char* line;
        const char* message;
    };
    constexpr Case Cases[] = {
        {true, "RandomStart1", "C 1 LABPROP 1 [7 50 1] (6)", Plain},
        {true, "OptimizePartition2", "C 2 FLABPROPOPT 1 1 3 (6)", Plain},
        {false, "OptimizePartition3", "C 2 LABPROPOPTSIGNED 1 1 [2 30 1] (6)", Signed},
        {false, "RandomStart4", "C 1 FLABPROPSIGNED 1 9 (6)", Signed},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.item);
        World menuWorld(true, c.negative, 6), macroWorld(true, c.negative, 6);
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, "");
        EXPECT_EQ(menu.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(menu.partition, before.partition);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(macro.messages.empty());
        EXPECT_NE(macro.partition, before.partition);
    }
}

// VOS Quality: the same refusals, the same reported value from the menu's
// resolution and from the line's; the menu keeps the resolution.
TEST(CommunityCommandsDrift, VosQualityMenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool lines;
        vint partition;
        const char* answer;
        const char* line;
        const char* message;
    };
    constexpr const char* PartitionNeeded = "Network and Partition of equal size needed.";
    constexpr Case Cases[] = {
        {"resolution 2", true, 6, "2", "N 1 INFOVOSQUALITY 1 1 2 (6)", ""},
        {"a partition of another size", true, 5, "", "N 1 INFOVOSQUALITY 1 1 2 (6)",
         PartitionNeeded},
        {"no lines", false, 6, "", "N 1 INFOVOSQUALITY 1 1 2 (6)", PartitionNeeded},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(c.lines, false, c.partition), macroWorld(c.lines, false, c.partition);
        const Outcome menu = menuWorld.Menu("VOSQuality1", c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.s.ReportedConstant, macroWorld.s.ReportedConstant);
        EXPECT_EQ(menuWorld.f.Remembered.LouvainResolution, *c.message ? "1" : "2.0000000000");
    }
    // Out of range: the box asks again without a word, the line refuses.
    World menuWorld(true, false, 6), macroWorld(true, false, 6);
    EXPECT_TRUE(menuWorld.Menu("VOSQuality1", "2000000000|<cancel>").messages.empty());
    EXPECT_EQ(macroWorld.Macro("N 1 INFOVOSQUALITY 1 1 2000000000 (6)").messages,
              std::vector<std::string>{"Input Resolution Parameter [0.00..1000000000.00]"});
}

} // namespace
} // namespace vanzo
