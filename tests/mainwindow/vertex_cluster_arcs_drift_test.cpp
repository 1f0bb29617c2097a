// Operations > Network + Cluster > Transform > Add Arcs from Vertex to
// Cluster / from Cluster to Vertex and their VERTCLUST and CLUSTVERT lines
// on the same states: the same messages and the same networks.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

struct ArcsCase {
    const char* what;
    const char* item;
    std::vector<vint> cluster;
    const char* answers; // the menu's
    const char* line;
    bool played;         // the line is played in a macro and answers too
    const char* message; // the menu's, "" for none
    bool made;           // a new network with the arcs
};

TEST(VertexClusterArcsDrift, MenuAndMacroAgree) {
    const ArcsCase Cases[] = {
        {"from the vertex",
         "ArcsfromVertextoCluster1",
         {2, 3},
         "5",
         "N 2 VERTCLUST 1 1 [5] (6)",
         false,
         "",
         true},
        {"to the vertex",
         "ArcsfromClustertoVertex1",
         {1, 6},
         "4",
         "N 2 CLUSTVERT 1 1 [4] (6)",
         false,
         "",
         true},
        {"a played line asks again",
         "ArcsfromVertextoCluster1",
         {2, 3},
         "6",
         "N 2 VERTCLUST 1 1 [1] (6)",
         true,
         "",
         true},
        {"a vertex beyond the network, then Cancel",
         "ArcsfromVertextoCluster1",
         {2, 3},
         "9|<cancel>",
         "N 2 VERTCLUST 1 1 [9] (6)",
         false,
         "",
         false},
        {"an empty cluster",
         "ArcsfromClustertoVertex1",
         {},
         "4",
         "N 2 CLUSTVERT 1 1 [4] (6)",
         false,
         "Network and Cluster needed.",
         false},
    };
    for (const ArcsCase& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Arc(1, 2);
            w->Cluster(c.cluster);
        }
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        if (c.played) {
            macroWorld.s.MacroMode = true;
            macroWorld.d.AddAnswer(c.answers);
        }
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.lines != before.lines, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

TEST(VertexClusterArcsDrift, WithoutANetworkOrCluster) {
    World noCluster;
    EXPECT_EQ(noCluster.Menu("ArcsfromVertextoCluster1").messages,
              std::vector<std::string>{"Network and Cluster needed."});
    World noNetwork(0);
    EXPECT_EQ(noNetwork.Menu("ArcsfromClustertoVertex1").messages,
              std::vector<std::string>{"Network and Cluster needed."});
}

} // namespace
} // namespace vanzo
