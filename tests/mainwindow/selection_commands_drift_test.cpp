// Network + Partition > Extract (the union of the selected clusters, each
// of them apart) and Remove > Selected Vertices, and their EXT, EXTNETALL
// and REMVERT lines on the same states: the same messages and the same
// objects. The menu items ask the selection, proposing the one they kept.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

using Messages = std::vector<std::string>;

// 6 vertices on a path 1-2-3-4-5-6 and an arc 3->4, the partition 1 1 1 2 2 2.
void Fill(World& w, vint partitionSize = 6) {
    for (vint v = 1; v < 6; ++v)
        w.Edge(v, v + 1);
    w.Arc(3, 4, 2);
    w.Partition(partitionSize, 3);
}

TEST(SelectionCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        const char* item;
        vint partitionSize;
        vint largeLimit;     // of the menu's world
        const char* answers; // "|" between two
        const char* line;
        Messages messages; // of both paths
    };
    const Messages Sizes{"Network and Partition of equal size needed."};
    const Case Cases[] = {
        {"union, new", "Partition2", 6, 100000, "2", "N 2 EXT 1 1 [2] 1 (3)", {}},
        {"union above the limit, in place",
         "Partition2",
         6,
         5,
         "no|1,2",
         "N 1 EXT 1 1 [1,2] 0 (6)",
         {}},
        {"union above the limit, new", "Partition2", 6, 5, "yes|1", "N 2 EXT 1 1 [1] 1 (3)", {}},
        {"union, partition of another size", "Partition2", 5, 100000, "2", "N 2 EXT 1 1 [2] 1 (3)",
         Sizes},
        {"union, no cluster selected", "Partition2", 6, 100000, "7", "N 2 EXT 1 1 [7] 1 (0)", {}},
        {"each cluster",
         "ExtractSubNetworksintoSeparateNetworks1",
         6,
         100000,
         "1-2",
         "N 3 EXTNETALL 1 1 [1-2] (3)",
         {}},
        {"each cluster, partition of another size", "ExtractSubNetworksintoSeparateNetworks1", 7,
         100000, "1", "N 2 EXTNETALL 1 1 [1] (3)", Sizes},
        {"vertices removed, new",
         "selectedvertices1",
         6,
         100000,
         "2,4",
         "N 2 REMVERT 1 [2,4] 1 (4)",
         {}},
        {"vertices removed above the limit, in place",
         "selectedvertices1",
         6,
         5,
         "no|1-6",
         "N 1 REMVERT 1 [1-6] 0 (0)",
         {}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld})
            Fill(*w, c.partitionSize);
        menuWorld.s.Options.LargeNetworkLimit = c.largeLimit;
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(menu, macro);
        if (c.messages.empty()) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// Above the Limit for Large Network the question of a new network comes
// before the selection; below it only the selection is asked.
TEST(SelectionCommandsDrift, NewNetworkIsAskedBeforeTheSelection) {
    for (const char* item : {"Partition2", "selectedvertices1"}) {
        for (const vint limit : {5, 100000}) {
            World w;
            Fill(w);
            w.s.Options.LargeNetworkLimit = limit;
            w.Menu(item, limit == 5 ? "yes|1" : "1");
            std::vector<std::string> captions;
            for (const auto& r : w.d.Records())
                captions.push_back(r.kind == DialogKind::MessageBox ? r.text : r.caption);
            const std::string selection =
                std::string(item) == "Partition2" ? "Select clusters" : "Select vertices to remove";
            const std::vector<std::string> want =
                limit == 5
                    ? std::vector<std::string>{"Create a new Network as a result?", selection}
                    : std::vector<std::string>{selection};
            EXPECT_EQ(captions, want) << item << " " << limit;
        }
    }
}

// The accepted selection of either Extract item is the one both propose
// next; Remove > Selected Vertices keeps its own. A cancelled selection makes nothing, says nothing
// and keeps the selection.
TEST(SelectionCommandsDrift, SelectionIsKeptForTheNextCall) {
    World w;
    Fill(w);
    EXPECT_EQ(w.f.Remembered.ClusterSelection, "1-*");
    w.Menu("Partition2", "2");
    EXPECT_EQ(w.f.Remembered.ClusterSelection, "2");
    EXPECT_EQ(w.f.Remembered.RemovedVertices, "");

    World proposed, macro;
    for (World* x : {&proposed, &macro})
        Fill(*x);
    proposed.f.Remembered.ClusterSelection = "2";
    EXPECT_EQ(proposed.Menu("ExtractSubNetworksintoSeparateNetworks1", "<ok>"),
              macro.Macro("N 2 EXTNETALL 1 1 [2] (3)"));

    for (const char* item :
         {"Partition2", "ExtractSubNetworksintoSeparateNetworks1", "selectedvertices1"}) {
        World cancelled;
        Fill(cancelled);
        const Outcome before = cancelled.Result();
        EXPECT_EQ(cancelled.Menu(item, "<cancel>"), before) << item;
        EXPECT_EQ(cancelled.f.Remembered.ClusterSelection, "1-*") << item;
    }
    World removing;
    Fill(removing);
    removing.Menu("selectedvertices1", "5");
    EXPECT_EQ(removing.f.Remembered.RemovedVertices, "5");
    EXPECT_EQ(removing.f.Remembered.ClusterSelection, "1-*");
}

// Without a network or a partition the menu items end: Remove > Selected
// Vertices without a word, the Extract items with their warning.
TEST(SelectionCommandsDrift, MissingObjects) {
    World none(0);
    EXPECT_EQ(none.Menu("selectedvertices1").messages, Messages{});
    for (const char* item : {"Partition2", "ExtractSubNetworksintoSeparateNetworks1"})
        EXPECT_EQ(World().Menu(item).messages,
                  Messages{"Network and Partition of equal size needed."})
            << item;
}

} // namespace
} // namespace vanzo
