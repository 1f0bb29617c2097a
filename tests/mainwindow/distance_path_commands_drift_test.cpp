// The standard global main path and the distributions of distances, from
// their menu items and from their macro lines on the same states: the same
// messages and the same networks, partitions and vectors.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

// An acyclic citation network of arcs, or a cycle of arcs 1 -> 2 -> 3 -> 1
// beside them.
void CitationArcs(World& w, bool withCycle) {
    for (const auto& [u, v, value] :
         {std::tuple{1, 2, 3.0}, {1, 4, 2.0}, {2, 3, 1.0}, {4, 3, 2.0}, {3, 5, 1.0}, {4, 6, 1.0}})
        w.Arc(u, v, value);
    if (withCycle)
        w.Arc(3, 1);
}

// The menu's marking is the check mark of Mark Main Paths as Multirelational
// Network, the line's last number. A cycle: the menu item warns, the macro
// line says it in a plain message of its own.
TEST(DistancePathCommandsDrift, GlobalMainPathMenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool cycle, marked;
        const char* line;
        const char* menuMessage; // "" when the search runs
        const char* lineMessage;
    };
    constexpr Case Cases[] = {
        {"marked", false, true, "N 2 GLOBALMAINPATH 1 1 (6)", "", ""},
        {"not marked", false, false, "N 2 GLOBALMAINPATH 1 0 (6)", "", ""},
        {"not acyclic", true, true, "N 2 GLOBALMAINPATH 1 1 (6)", "Network is not acyclic.",
         "Network is not acyclic!"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        CitationArcs(menuWorld, c.cycle);
        CitationArcs(macroWorld, c.cycle);
        menuWorld.f.Remembered.MarkMainPaths = c.marked;
        const Outcome before = menuWorld.Result();
        Outcome menu = menuWorld.Menu("Global2");
        Outcome macro = macroWorld.Macro(c.line);
        const auto only = [](const char* m) {
            return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
        };
        EXPECT_EQ(menu.messages, only(c.menuMessage));
        EXPECT_EQ(macro.messages, only(c.lineMessage));
        menu.messages.clear();
        macro.messages.clear();
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network, !*c.menuMessage);
        if (!*c.menuMessage) { // the path network and its partition are shown
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
    // Without lines the menu item ends without a word.
    World w;
    const Outcome o = w.Menu("Global2");
    EXPECT_TRUE(w.d.Records().empty());
    EXPECT_EQ(o, World().Result());
}

// Two triangles of edges joined by an arc 3 -> 4; the cluster's members are
// the sources of the distances from a cluster.
TEST(DistancePathCommandsDrift, DistanceDistributionsMenuAndMacroAgree) {
    struct Case {
        const char* what;
        std::vector<vint> cluster;
        vint largeLimit; // of the menu's world
        const char* item;
        const char* answer; // to the question on a large network
        const char* line;
        const char* message; // both paths'; "" when the vector is made
    };
    const Case Cases[] = {
        {"all vertices", {}, 10000, "AllVertices1", "", "V 1 DISTRDISTALL 1 (6)", ""},
        {"all vertices of a large network",
         {},
         5,
         "AllVertices1",
         "yes",
         "V 1 DISTRDISTALL 1 (6)",
         ""},
        {"from the cluster",
         {1, 4},
         10000,
         "FromVerticesinCluster1",
         "",
         "V 1 DISTRDISTCLS 1 1 (6)",
         ""},
        {"from an empty cluster",
         {},
         10000,
         "FromVerticesinCluster1",
         "",
         "V 1 DISTRDISTCLS 1 1 (6)",
         "Network and nonempty Cluster needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            for (vint base : {0, 3}) {
                w->Edge(base + 1, base + 2);
                w->Edge(base + 2, base + 3);
                w->Edge(base + 1, base + 3);
            }
            w->Arc(3, 4);
            w->Cluster(c.cluster);
        }
        menuWorld.s.Options.LargeNetworkLimit = c.largeLimit;
        Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        if (*c.answer) { // the question on the large network, which a line never asks
            ASSERT_FALSE(menu.messages.empty());
            EXPECT_EQ(menu.messages.front(), "The network has 6 vertices: computing all "
                                             "distances may take long. Continue?");
            menu.messages.erase(menu.messages.begin());
        }
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.vector.empty(), *c.message != '\0');
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
}

// The menu items without a network say so; declining the question on a
// large network makes nothing.
TEST(DistancePathCommandsDrift, DistanceDistributionsRefused) {
    for (const auto& [item, message] :
         {std::pair{"AllVertices1", "Network needed."},
          std::pair{"FromVerticesinCluster1", "Network and nonempty Cluster needed."}}) {
        World w(0);
        EXPECT_EQ(w.Menu(item).messages, std::vector<std::string>{message}) << item;
    }
    World w;
    w.Edge(1, 2);
    w.s.Options.LargeNetworkLimit = 5;
    const Outcome o = w.Menu("AllVertices1", "no");
    EXPECT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.vector.empty());
}

} // namespace
} // namespace vanzo
