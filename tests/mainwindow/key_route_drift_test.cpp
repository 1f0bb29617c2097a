// The key-route main paths, local and global, from their menu items and from
// their macro lines on the same states: the same messages and the same
// networks and partitions; the ranks are kept only after a search made one.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

// An acyclic citation network of six arcs, or a cycle 3 -> 1 beside them.
void CitationArcs(World& w, bool withCycle) {
    for (const auto& [u, v, value] :
         {std::tuple{1, 2, 3.0}, {1, 4, 2.0}, {2, 3, 1.0}, {4, 3, 2.0}, {3, 5, 1.0}, {4, 6, 1.0}})
        w.Arc(u, v, value);
    if (withCycle)
        w.Arc(3, 1);
}

constexpr const char* Invalid = "0\n is not a valid input.\n Routes or intervals of routes "
                                "should be delimited with one space or one comma.";

TEST(KeyRouteDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool cycle;
        const char* item;
        const char* answers; // the menu's; nothing more cancels
        const char* line;
        const char* message; // both paths'; "" when the path is made
    };
    const Case Cases[] = {
        {"local", false, "Local1", "1 2\t0.5", "N 2 LOCALKEYROUTE 1 [1,2] 0.50000 1 (6)", ""},
        {"local, a rank beyond the arcs", false, "Local1", "7\t0",
         "N 2 LOCALKEYROUTE 1 [7] 0.00000 1 (6)",
         "Sequential number of route larger than number of arcs."},
        {"local, rank 0", false, "Local1", "0\t0", "N 2 LOCALKEYROUTE 1 [0] 0.00000 1 (6)",
         Invalid},
        {"local, a tolerance out of range", false, "Local1", "1\t2",
         "N 2 LOCALKEYROUTE 1 [1] 2.00000 1 (6)",
         "Tolerance must be a real number between 0 and 1"},
        {"local, a cycle", true, "Local1", "1\t0", "N 2 LOCALKEYROUTE 1 [1] 0.00000 1 (7)",
         "Network is not acyclic."},
        {"global", false, "Global1", "1-3", "N 2 GLOBALKEYROUTE 1 [1-3] 1 (6)", ""},
        {"global, a rank beyond the arcs", false, "Global1", "1-*",
         "N 2 GLOBALKEYROUTE 1 [1-*] 1 (6)",
         "Sequential number of route larger than number of arcs."},
        {"global, rank 0", false, "Global1", "0", "N 2 GLOBALKEYROUTE 1 [0] 1 (6)", Invalid},
        {"global, a cycle", true, "Global1", "1", "N 2 GLOBALKEYROUTE 1 [1] 1 (7)",
         "Network is not acyclic."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld, macroWorld;
        CitationArcs(menuWorld, c.cycle);
        CitationArcs(macroWorld, c.cycle);
        const auto networksBefore = menuWorld.s.NetworkCounter;
        Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        const bool made = !*c.message;
        EXPECT_EQ(menuWorld.s.NetworkCounter, networksBefore + (made ? 1 : 0));
        // The ranks, blanks made commas, are kept only after a path was made.
        const std::string ranks =
            std::string(c.answers).substr(0, std::string(c.answers).find('\t'));
        EXPECT_EQ(menuWorld.f.Remembered.KeyRouteRanks,
                  made ? (ranks == "1 2" ? "1,2" : ranks) : "1-10");
        if (made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
}

// Without the check mark the menu does not mark the relations, as a line's 0.
TEST(KeyRouteDrift, TheCheckMarkIsTheLinesMarking) {
    World menuWorld, macroWorld;
    CitationArcs(menuWorld, false);
    CitationArcs(macroWorld, false);
    menuWorld.f.Item("MarkMainMulti1").OnClick();
    EXPECT_FALSE(menuWorld.f.Remembered.MarkMainPaths);
    EXPECT_FALSE(menuWorld.f.Item("MarkMainMulti1").Checked);
    EXPECT_EQ(menuWorld.Menu("Global1", "1"), macroWorld.Macro("N 2 GLOBALKEYROUTE 1 [1] 0 (6)"));
}

// Without lines the menu items end without a word; a line runs and finds no
// arc of its rank.
TEST(KeyRouteDrift, WithoutLinesTheMenuEndsSilently) {
    for (const char* item : {"Local1", "Global1"}) {
        World w;
        EXPECT_EQ(w.Menu(item, "1\t0"), World().Result());
        EXPECT_TRUE(w.d.Records().empty());
    }
    World w;
    EXPECT_EQ(w.Macro("N 2 GLOBALKEYROUTE 1 [1] 1 (6)").messages,
              std::vector<std::string>{"Sequential number of route larger than number of arcs."});
}

} // namespace
} // namespace vanzo
