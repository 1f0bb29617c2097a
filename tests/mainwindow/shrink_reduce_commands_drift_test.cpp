// Shrink Cooordinates (First to Second) by a partition and by a hierarchy,
// Reduction > Degree, Hierarchy > Make Network and Symmetric-Acyclic: menu
// item and macro line
// side by side on the same states, the same message and the same current
// objects.
#include "mainwindow/command_drift_world.h"

#include "core/model/hierarchy_nodes.h"
#include "objects/hierarchy_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

constexpr const char* NoPartition = "Select shrunken Network, original Network and corresponding "
                                    "Partition first.\nDimension of Partition must match "
                                    "dimension of second Network.";
constexpr const char* NoHierarchy =
    "Select shrunken Network, original Network and corresponding Hierarchy first.";

std::vector<std::string> Messages(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

// The titles of the networks in memory, in their order.
std::vector<std::string> Networks(const Session& s) {
    std::vector<std::string> titles;
    for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        titles.push_back(n->vsebina);
    return titles;
}

// A hierarchy of 6 vertices that closes {1,2,3} and {4,5,6}.
void GiveHierarchy(Session& s) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    h.dimen = 6;
    for (vint first : {1, 4}) {
        vozel* closed = AddChildNode(h.k, "c", "", first, 1, NodeClose, 0);
        for (vint v = first; v < first + 3; ++v)
            AppendToRing(closed->cluster, v);
    }
}

// Network 1 of 6 vertices with edges 1-2 and 4-5, the original; network 2
// of `shrunk` vertices with one edge, the shrunk one, current, network 1
// shown in the second selector. The partition (when `partition` is not 0)
// has clusters 1 and 2 of three vertices each, or `clusters` clusters in
// turn; the hierarchy (when asked) closes {1,2,3} and {4,5,6}.
void GiveShrunk(World& w, vint shrunk, vint partition, vint clusters, bool hierarchy) {
    Session& s = w.s;
    net1* original = s.CurrentNetwork;
    w.Edge(1, 2);
    w.Edge(4, 5);
    if (partition > 0) {
        w.Partition(partition, 3);
        for (vint v = 1; clusters > 2 && v <= partition; ++v)
            s.CurrentPartition->p[static_cast<std::size_t>(v)] = (v - 1) % clusters + 1;
    }
    if (hierarchy)
        GiveHierarchy(s);
    NewCurrentNetwork(s, shrunk, 0);
    w.Edge(1, 2);
    w.f.Druginet.Visible = true;
    w.f.Druginet.Text = original->vsebina;
}

TEST(ShrinkCoordinatesDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        vint shrunk, partition, clusters;
        bool hierarchy;
        const char* answers; // the menu's
        const char* line;
        const char* message; // "" when it runs
    };
    const Case Cases[] = {
        {"Partition4", 2, 6, 2, false, "0", "N 3 SHRCOORC 2 1 1 0 (6)", ""},
        {"Partition4", 2, 5, 2, false, "0", "N 3 SHRCOORC 2 1 1 0 (6)", NoPartition},
        {"Partition4", 2, 6, 3, false, "0", "N 3 SHRCOORC 2 1 1 0 (6)",
         "Partition/Hierarchy does not match!"},
        {"Partition4", 8, 6, 2, false, "0", "N 3 SHRCOORC 2 1 1 0 (6)",
         "First network must be of lower dimension!"},
        {"Hierarchy5", 2, 0, 0, true, "", "N 3 SHRCOORH 2 1 1 (6)", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld, macroWorld;
        GiveShrunk(menuWorld, c.shrunk, c.partition, c.clusters, c.hierarchy);
        GiveShrunk(macroWorld, c.shrunk, c.partition, c.clusters, c.hierarchy);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(Networks(menuWorld.s), Networks(macroWorld.s));
        // Refused before the run, the line leaves the networks it mapped
        // current, the second one last.
        if (std::string(c.message) == NoPartition) {
            EXPECT_EQ(macro.messages, menu.messages);
            EXPECT_EQ(macro.network, Networks(macroWorld.s).front());
            continue;
        }
        EXPECT_EQ(menu, macro);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// Without the hierarchy, the partition or the networks the menu item says
// what it needs; Cancel on the kept cluster ends it. Nothing is made.
TEST(ShrinkCoordinatesDrift, MenuRefusals) {
    World w;
    GiveShrunk(w, 2, 6, 2, false);
    const Outcome before = w.Result();
    EXPECT_EQ(w.Menu("Partition4", "<cancel>"), before);
    EXPECT_EQ(w.Menu("Hierarchy5").messages, Messages(NoHierarchy));
    w.f.Druginet.Visible = false;
    EXPECT_EQ(w.Menu("Partition4").messages, (std::vector<std::string>{NoHierarchy, NoPartition}));
    World none(0);
    EXPECT_EQ(none.Menu("Partition4").messages, Messages(NoPartition));
    EXPECT_EQ(none.Menu("Hierarchy5").messages,
              (std::vector<std::string>{NoPartition, NoHierarchy}));
    EXPECT_EQ(none.s.CurrentNetwork, nullptr);
}

// The questions the reductions' cases answer.
void AnswersQuestions(World& w) {
    w.answered.insert(w.answered.end(), {"Repeat recursively - as long as possible?",
                                         "Export also units not only clusters?",
                                         "Use labels of vertices from network?"});
}

// Network 1: the triangle 1-2-3, the arc 4->5 and vertex 6 alone; the
// cluster {1, 6} when asked.
void GiveDegrees(World& w, bool cluster) {
    AnswersQuestions(w);
    w.Edge(1, 2);
    w.Edge(2, 3);
    w.Edge(1, 3);
    w.Arc(4, 5);
    if (cluster)
        w.Cluster({1, 6});
}

TEST(DegreeReductionDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        bool inCluster, cluster, lines;
        const char* answers; // the menu's
        const char* line;
        const char* message; // "" when it runs
    };
    const Case Cases[] = {
        {"Input3", false, false, true, "2|yes", "N 2 DEGRED 1 [0,2,0,1] (0)", ""},
        {"Output4", false, false, true, "1|no", "N 2 DEGRED 1 [1,1,1,1] (0)", ""},
        {"All5", false, false, true, "2|no", "N 2 DEGRED 1 [2,2,1,1] (0)", ""},
        {"All5", false, false, false, "1|yes", "N 2 DEGRED 1 [2,1,0,1] (0)", ""},
        {"All5", true, true, true, "2|yes", "N 2 DEGREDCLS 1 1 [2,2,0,1] (0)", ""},
        {"Input3", true, true, true, "1|no", "N 2 DEGREDCLS 1 1 [0,1,1,1] (0)", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            AnswersQuestions(*w);
            if (c.lines)
                GiveDegrees(*w, c.cluster);
            else if (c.cluster)
                w->Cluster({1, 6});
        }
        menuWorld.f.Remembered.DegreeReductionInClusterOnly = c.inCluster;
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        EXPECT_EQ(menuWorld.f.Clustering.Text, macroWorld.s.CurrentPartition->vsebina);
    }
}

// Each item proposes its own minimum, kept for the next time; Vertices in
// Cluster only is shown by its item. Without a cluster the menu says so,
// without a network it ends without a word, as on Cancel; a line's
// direction beyond 2 is refused.
TEST(DegreeReductionDrift, RemembersAndRefuses) {
    World w;
    GiveDegrees(w, false);
    const Outcome before = w.Result();
    EXPECT_EQ(w.Menu("Output4", "<cancel>"), before);
    w.Menu("Output4", "3|no");
    EXPECT_EQ(w.f.Remembered.DegreeReductionOutput, 3);
    EXPECT_EQ(w.f.Remembered.DegreeReductionInput, 2);
    w.f.Item("VerticesinClusteronly1").OnClick();
    EXPECT_TRUE(w.f.Remembered.DegreeReductionInClusterOnly);
    EXPECT_TRUE(w.f.Item("VerticesinClusteronly1").Checked);
    const Outcome reduced = w.Result();
    EXPECT_EQ(w.Menu("Input3").messages, Messages("Network and Cluster needed."));
    EXPECT_EQ(
        w.Macro("N 3 DEGRED 2 [3,1,1,1] (0)").messages,
        (std::vector<std::string>{"Network and Cluster needed.", "Direction must be 0, 1 or 2."}));
    EXPECT_EQ(w.Result().network, reduced.network);
    World none(0);
    EXPECT_TRUE(none.Menu("All5", "1|no").messages.empty());
    EXPECT_EQ(none.s.CurrentNetwork, nullptr);
}

TEST(HierarchyNetworkDrift, MenuAndMacroAgree) {
    struct Case {
        const char* answers;
        const char* line;
    };
    const Case Cases[] = {
        {"no", "N 2 HIERNET 1 0 (3)"},
        {"yes|no", "N 2 HIERNET 1 1 (9)"},
        {"yes|yes", "N 2 HIERNETUL 1 1 1 (9)"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            AnswersQuestions(*w);
            GiveHierarchy(w->s);
        }
        const Outcome menu = menuWorld.Menu("MakeNetwork1", c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.f.Relations.Text, FullVertexData ? menu.network : "");
    }
    // Without a hierarchy the item ends without a word.
    World w;
    AnswersQuestions(w);
    const Outcome before = w.Result();
    EXPECT_EQ(w.Menu("MakeNetwork1", "yes|yes"), before);
}

// The decomposition of the same network on both paths: the same networks
// and hierarchy; without bidirected arcs or edges no hierarchy, the menu
// item warns and the line holds. The menu item refills the selectors,
// which show the last network made.
TEST(SymmetricAcyclicDrift, MenuAndMacroAgree) {
    constexpr const char* None = "There are no bidirected arcs or edges in Network.";
    struct Case {
        bool edges, arcs;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.edges) + " " + std::to_string(c.arcs));
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            if (c.edges) {
                w->Edge(1, 2);
                w->Edge(2, 3);
            }
            if (c.arcs) {
                w->Arc(3, 4);
                w->Arc(4, 5);
            }
        }
        const Outcome menu = menuWorld.Menu("AcyclicSymmetric1");
        const Outcome macro = macroWorld.Macro("H 1 SYMACIKL 1 (6)");
        const bool made = FullVertexData && c.edges;
        EXPECT_EQ(menu.messages, Messages(FullVertexData && !made ? None : ""));
        EXPECT_TRUE(macro.messages.empty());
        EXPECT_EQ(Networks(menuWorld.s), Networks(macroWorld.s));
        EXPECT_EQ(menu.partition, macro.partition);
        ASSERT_EQ(menuWorld.s.CurrentHierarchy != nullptr, made);
        ASSERT_EQ(macroWorld.s.CurrentHierarchy != nullptr, made);
        if (made) {
            EXPECT_EQ(menuWorld.s.CurrentHierarchy->vsebina,
                      macroWorld.s.CurrentHierarchy->vsebina);
            EXPECT_EQ(menuWorld.f.Hierarchy.Text, menuWorld.s.CurrentHierarchy->vsebina);
        }
    }
    World none(0);
    EXPECT_TRUE(none.Menu("AcyclicSymmetric1").messages.empty());
}

} // namespace
} // namespace vanzo
