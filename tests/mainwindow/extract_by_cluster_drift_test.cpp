// Operations > Network + Cluster > Extract SubNetwork and its EXTS line, and
// Network + Partition > Extract > 2-Mode Network and its EXT2M line, on the
// same states: the same messages and the same networks. The subnetwork item
// asks for a new network only above the Limit for Large Network; the line
// tells it by its last number.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

TEST(ExtractByClusterDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        std::vector<vint> cluster;
        vint largeLimit;    // of the menu's world
        const char* answer; // to "Create a new Network as a result?"
        const char* line;
        const char* menuMessage; // "" when the subnetwork is made
    };
    const Case Cases[] = {
        {"new below the limit", {1, 2, 3}, 10000, "", "N 2 EXTS 1 1 1 (3)", ""},
        {"in place above the limit", {2, 3, 4}, 5, "no", "N 1 EXTS 1 1 0 (3)", ""},
        {"new above the limit", {2, 3, 4}, 5, "yes", "N 2 EXTS 1 1 1 (3)", ""},
        {"a member outside the network",
         {1, 9},
         10000,
         "",
         "N 2 EXTS 1 1 1 (1)",
         "Vertex number in Cluster too big."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            for (vint base : {0, 3}) {
                w->Edge(base + 1, base + 2);
                w->Edge(base + 2, base + 3);
            }
            w->Arc(3, 4, 2);
            w->Cluster(c.cluster);
        }
        menuWorld.s.Options.LargeNetworkLimit = c.largeLimit;
        const Outcome before = menuWorld.Result();
        Outcome menu = menuWorld.Menu("Cluster3", c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.menuMessage ? std::vector<std::string>{c.menuMessage} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_TRUE(macro.messages.empty()); // a line stops without a word
        menu.messages.clear();
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.lines != before.lines, !*c.menuMessage);
        if (!*c.menuMessage) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
    World w; // without a cluster
    EXPECT_EQ(w.Menu("Cluster3").messages, std::vector<std::string>{"Network and Cluster needed."});
}

// The form's two fields are the line's two selections; each field proposes
// its last text.
TEST(ExtractTwoModeDrift, MenuAndMacroAgree) {
    struct TwoModeCase {
        vint size;
        const char* answers; // rows, tab, columns
        const char* line;
        const char* message;
    };
    const TwoModeCase Cases[] = {
        {6, "1\t2", "N 2 EXT2M 1 1 [1] [2] (6)", ""},
        {6, "1 2\t2", "N 2 EXT2M 1 1 [1,2] [2] (6)", ""},
        {5, "1\t2", "N 2 EXT2M 1 1 [1] [2] (6)", "Network and Partition of equal size needed."},
    };
    for (const TwoModeCase& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Arc(1, 4);
            w->Arc(2, 5);
            w->Arc(4, 1);
            w->Partition(c.size, c.size == 6 ? 2 : 3);
        }
        const Outcome menu = menuWorld.Menu("asTwo1", c.answers);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, !*c.message);
    }
    World w;
    w.Arc(1, 4);
    w.Partition(6, 3);
    w.Menu("asTwo1", "1 3\t2");
    EXPECT_EQ(w.f.Remembered.TwoModeRows, "1,3");
    EXPECT_EQ(w.f.Remembered.TwoModeColumns, "2");
    w.Menu("asTwo1", "<cancel>");
    ASSERT_NE(w.s.NetworkList->nasl, nullptr);
    EXPECT_EQ(w.s.NetworkList->nasl->nasl, nullptr);
}

} // namespace
} // namespace vanzo
