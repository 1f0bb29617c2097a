// Bi-Connected Components from its menu item and from its BIC and BIC1
// lines on the same states: the same messages, networks, partitions,
// vectors and hierarchies.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::World;

// A triangle 1-2-3 with a bridge 3-4 and a path 4-5-6.
void Triangle(World& w) {
    for (const auto& [u, v] : {std::pair{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}})
        w.Edge(u, v);
}

std::string Hierarchy(const World& w) {
    return w.s.CurrentHierarchy != nullptr ? w.s.CurrentHierarchy->vsebina : "";
}

TEST(BicomponentsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        vint n; // 0: no network
        bool lines;
        vint limit; // the Limit for Large Network
        const char* answers;
        const char* line; // empty: the line is not played
        bool made;
    };
    const Case Cases[] = {
        {"new network with a hierarchy", 6, true, 100, "2|yes", "N 2 BIC 1 [2] (6)", true},
        {"in place", 6, true, 100, "3|no", "N 1 BIC 1 [3] (6)", true},
        {"above the limit, a hierarchy asked for", 6, true, 5, "2|yes|yes", "N 2 BIC 1 [2] (6)",
         true},
        {"above the limit, no hierarchy", 6, true, 5, "2|no|no", "N 1 BIC1 1 [2] (6)", true},
        {"cancelled", 6, true, 100, "<cancel>", "", false},
        {"no network", 0, false, 100, "", "", false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(c.n), macroWorld(c.n);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->answered.push_back("Create also Hierarchy as a result?");
            w->s.Options.LargeNetworkLimit = c.limit;
            if (c.lines)
                Triangle(*w);
        }
        const drift::Outcome menu = menuWorld.Menu("Bicomponents2", c.answers);
        const drift::Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        EXPECT_EQ(menu, macro);
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(Hierarchy(menuWorld), Hierarchy(macroWorld));
        EXPECT_EQ(menuWorld.s.CurrentPartition != nullptr, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
            EXPECT_EQ(menuWorld.f.Hierarchy.Text, Hierarchy(menuWorld));
        }
    }
}

// Each path its own, as documented: the item ends without a word on a
// network without lines, a line numbers no bicomponent there.
TEST(BicomponentsDrift, WithoutLinesOnlyTheLineRuns) {
    World menuWorld, macroWorld;
    EXPECT_TRUE(menuWorld.Menu("Bicomponents2", "2|yes").messages.empty());
    EXPECT_EQ(menuWorld.s.CurrentNetwork->vsebina, macroWorld.s.CurrentNetwork->vsebina);
    EXPECT_TRUE(menuWorld.d.Records().empty());
    macroWorld.Macro("N 1 BIC1 1 [2] (6)");
    EXPECT_EQ(macroWorld.s.CurrentNetwork->vsebina,
              "1. Biconnected Components of N1 [>=2] (6, comp.=0)");
}

} // namespace
} // namespace vanzo
