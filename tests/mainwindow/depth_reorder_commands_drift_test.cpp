// The depth partition of an acyclic network and Reorder Network, from their
// menu items and from their macro lines on the same states: the same
// messages and the same networks and partitions.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::vector<std::string> Only(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

// A cycle: the menu item warns, the macro line says it in a plain message of
// its own. Without a network the menu item ends without a word.
TEST(DepthReorderCommandsDrift, DepthPartitionMenuAndMacroAgree) {
    for (const bool cycle : {false, true}) {
        SCOPED_TRACE(cycle ? "with a cycle" : "acyclic");
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            for (const auto& [u, v] : {std::pair{1, 2}, {1, 4}, {2, 3}, {4, 3}, {3, 5}})
                w->Arc(u, v);
            if (cycle)
                w->Arc(5, 1);
        }
        Outcome menu = menuWorld.Menu("Acyclic1");
        Outcome macro = macroWorld.Macro("C 1 DEP 1 (6)");
        EXPECT_EQ(menu.messages, Only(cycle ? "Network is not acyclic." : ""));
        EXPECT_EQ(macro.messages, Only(cycle ? "Depth partition not possible!" : ""));
        menu.messages.clear();
        macro.messages.clear();
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.partition.empty(), cycle);
        if (!cycle) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
    World w(0);
    EXPECT_TRUE(w.Menu("Acyclic1").messages.empty());
    EXPECT_TRUE(w.d.Records().empty());
}

TEST(DepthReorderCommandsDrift, ReorderMenuAndMacroAgree) {
    struct Case {
        const char* what;
        std::vector<vint> permutation;
        const char* message; // both paths'; "" when the network is reordered
    };
    const Case Cases[] = {
        {"reversed", {6, 5, 4, 3, 2, 1}, ""},
        {"of another size", {5, 4, 3, 2, 1}, "Cannot Reorder."},
        {"a vertex twice", {1, 1, 2, 3, 4, 5}, "This is not a valid Permutation."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Arc(1, 2, 3);
            w->Edge(2, 6, 2);
            const vint n = static_cast<vint>(c.permutation.size());
            AppendPartitionNode(w->s, w->s.PermutationList, w->s.CurrentPermutation, n, false);
            for (vint v = 1; v <= n; ++v)
                w->s.CurrentPermutation->p[static_cast<std::size_t>(v)] =
                    c.permutation[static_cast<std::size_t>(v) - 1];
        }
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu("Network2");
        const Outcome macro = macroWorld.Macro("N 2 REOR 1 1 (6)");
        EXPECT_EQ(menu.messages, Only(c.message));
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network, !*c.message);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
    // Without a permutation the menu item cannot reorder either.
    World w;
    EXPECT_EQ(w.Menu("Network2").messages, Only("Cannot Reorder."));
}

} // namespace
} // namespace vanzo
