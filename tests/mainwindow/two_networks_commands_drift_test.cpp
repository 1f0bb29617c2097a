// The Networks menu's items on the first and the second network and their
// macro lines, side by side: the same new network from the same two, the
// same refusals, and the menu shows what was made.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

// Network 1 of 4 vertices with arcs 1->2 (2) and 2->3 (3), network 2 of
// `second` vertices with arcs 1->2 (5) and 3->1 (1) where it has 3; the
// first current, the second shown in the second selector, and a partition
// of `partition` vertices when not 0.
void TwoNetworksGiven(World& w, vint second, vint partition, bool shown = true) {
    net1* first = w.s.CurrentNetwork;
    w.Arc(1, 2, 2);
    w.Arc(2, 3, 3);
    NewCurrentNetwork(w.s, second, 0);
    w.Arc(1, 2, 5);
    if (second >= 3)
        w.Arc(3, 1, 1);
    w.s.CurrentNetwork->vsebina = "2. Second";
    w.f.Druginet.Visible = shown;
    w.f.Druginet.Text = w.s.CurrentNetwork->vsebina;
    w.s.CurrentNetwork = first;
    if (partition > 0)
        w.Partition(partition, 2);
}

std::vector<std::string> TwoNetworksMessages(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

int TwoNetworksNetworks(const Session& s) {
    int count = 0;
    for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        ++count;
    return count;
}

TEST(TwoNetworksCommandsDrift, MenuAndMacroAgree) {
    constexpr const char* NotShrunk = "First network must be original, second shrunk!";
    struct Case {
        const char* item;
        vint second, partition;
        const char* line;
        const char* message; // "" when it runs
    };
    const Case Cases[] = {
        {"Fuse1", 4, 0, "N 3 FUSE 1 2 (4)", ""},
        {"Add1", 3, 0, "N 3 ADDNET 1 2 (7)", ""},
        {"Add6", 4, 0, "N 3 INTERSECT 1 2 1 (4)", ""},
        {"Min8", 4, 0, "N 3 INTERSECT 1 2 5 (4)", ""},
        {"Second1", 4, 0, "N 3 CROSSINTERSECT 1 2 8 (4)", ""},
        {"Divide2", 4, 0, "N 3 CROSSINTERSECT 1 2 4 (4)", ""},
        {"Difference1", 4, 0, "N 3 DIFFERENCE 1 2 (4)", ""},
        {"CrossDifference1", 4, 0, "N 3 CROSSDIFFERENCE 1 2 (4)", ""},
        {"NetworkShrink1", 2, 4, "N 3 ADDEXP 1 2 1 (6)", ""},
        {"NetworkShrink1", 2, 3, "N 3 ADDEXP 1 2 1 (6)",
         "First network must match in size with selected partition"},
        {"NetworkShrink1", 4, 4, "N 3 ADDEXP 1 2 1 (8)", NotShrunk},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(4), macroWorld(4);
        TwoNetworksGiven(menuWorld, c.second, c.partition);
        TwoNetworksGiven(macroWorld, c.second, c.partition);
        const Outcome menu = menuWorld.Menu(c.item);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, TwoNetworksMessages(c.message));
        EXPECT_EQ(menu, macro);
        const int made = *c.message ? 0 : 1;
        EXPECT_EQ(TwoNetworksNetworks(menuWorld.s), 2 + made);
        EXPECT_EQ(TwoNetworksNetworks(macroWorld.s), 2 + made);
        // The menu shows the new network, and the extended network's partition.
        EXPECT_EQ(menuWorld.f.Relations.Text, made ? menu.network : "");
        if (made && c.partition > 0) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
}

// A hidden second selector names no network; a line's combination of values
// outside 1..8 is refused. Neither makes a network.
TEST(TwoNetworksCommandsDrift, Refusals) {
    World w(4);
    TwoNetworksGiven(w, 4, 0, false);
    for (const char* item : {"Fuse1", "Add1", "Add5", "Second2", "Difference1", "NetworkShrink1"})
        w.f.Item(item).OnClick();
    EXPECT_EQ(w.d.MessageTexts(), std::vector<std::string>(6, "Select two networks first!"));
    for (const char* line : {"N 3 INTERSECT 1 2 9 (4)", "N 3 CROSSINTERSECT 1 2 0 (4)"})
        w.Macro(line);
    EXPECT_EQ(w.d.MessageTexts().size(), 8u);
    EXPECT_EQ(w.d.MessageTexts().back(), "Combination of values must be 1..8.");
    EXPECT_EQ(TwoNetworksNetworks(w.s), 2);
}

} // namespace
} // namespace vanzo
