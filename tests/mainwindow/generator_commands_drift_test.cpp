// The networks made from partitions and the reductions by a hierarchy, from
// their menu items and from their macro lines on the same states: the same
// messages and the same networks.
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::vector<std::string> Only(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

// A partition of these values, made current and titled by its number; the
// generators' clock seeds fixed.
void WithPartition(World& w, const std::vector<vint>& values) {
    const vint n = static_cast<vint>(values.size());
    w.f.Rng.FixClockSeeds(3);
    AppendPartitionNode(w.s, w.s.PartitionList, w.s.CurrentPartition, n, true);
    w.s.CurrentPartition->vsebina =
        std::to_string(w.s.CurrentPartition->oznaka_tabele) + ". (" + std::to_string(n) + ")";
    for (vint v = 1; v <= n; ++v)
        w.s.CurrentPartition->p[static_cast<std::size_t>(v)] =
            values[static_cast<std::size_t>(v) - 1];
}

// The random networks are drawn from the worlds' generators, seeded alike,
// so both paths draw the same network. A partition that cannot be degrees is
// refused by the procedure on both paths.
TEST(GeneratorCommandsDrift, NetworksFromOnePartitionMenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers; // the menu's
        const char* line;
        std::vector<vint> values; // none: no partition
        const char* message;      // both paths'
    };
    const std::vector<vint> degrees{1, 1, 2, 2, 0, 2};
    const std::vector<vint> negative{1, -1, 2, 2, 0, 2};
    const Case Cases[] = {
        {"Input4", "yes", "N 1 RNDNP 1 0 TRUE", degrees, ""},
        {"Output5", "no", "N 1 RNDNP 1 1 FALSE", degrees, ""},
        {"Output5", "yes", "N 1 RNDNP 1 1 true", negative,
         "Negative values cannot be degrees of vertices!"},
        {"Undirected4", "", "N 1 RNDNPUN 1", degrees, ""},
        {"Undirected4",
         "",
         "N 1 RNDNPUN 1",
         {1, 1, 1},
         "Partition cannot represent degrees of vertices!"},
        {"ExixtedClassesOnly1", "", "N 1 PART2MODE 1 1", {1, 4, 4, 2, 0, 2}, ""},
        {"All33", "", "N 1 PART2MODE 1 0", {1, 4, 4, 2, 0, 2}, ""},
        {"All33", "", "N 1 PART2MODE 1 0", negative, "Negative values cannot be cluster vertices!"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld(0), macroWorld(0);
        for (World* w : {&menuWorld, &macroWorld}) {
            WithPartition(*w, c.values);
            w->answered.push_back("Network without multiple lines?");
        }
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Only(c.message));
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network.empty(), *c.message != 0);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// The 2-mode line that names a network makes the same network; without a
// partition the menu items refuse in a plain message box, each in its words.
TEST(GeneratorCommandsDrift, TwoModeNetworkLineAndMissingPartition) {
    World menuWorld, macroWorld;
    for (World* w : {&menuWorld, &macroWorld})
        WithPartition(*w, {1, 4, 4, 2, 0, 2});
    EXPECT_EQ(menuWorld.Menu("ExixtedClassesOnly1"), macroWorld.Macro("N 2 PART2MODENET 1 1 1"));

    const std::pair<const char*, const char*> Items[] = {
        {"Input4", "Partition must be defined first."},
        {"Undirected4", "Partition must be defined first."},
        {"All33", "Partition must be selected first."},
    };
    for (const auto& [item, message] : Items) {
        World w;
        EXPECT_EQ(w.Menu(item).messages, Only(message)) << item;
        ASSERT_EQ(w.d.Records().size(), 1u);
        EXPECT_EQ(w.d.Records()[0].icon, MessageKind::Plain) << item;
        EXPECT_EQ(w.s.NetworkList->nasl, nullptr) << item;
    }
}

// Input degrees from the first partition, output degrees from the second:
// the menu's second selector, the line's second argument.
TEST(GeneratorCommandsDrift, InOutDegreesMenuAndMacroAgree) {
    struct Case {
        const char* what;
        std::vector<vint> in, out; // out empty: no second partition
        const char* message;
    };
    const Case Cases[] = {
        {"sums alike", {1, 0, 2, 1}, {0, 2, 1, 1}, ""},
        {"sums differ",
         {1, 0, 2, 1},
         {0, 2, 1, 2},
         "Partitions cannot represent input and output degrees of vertices!"},
        {"sizes differ",
         {1, 0, 2, 1},
         {0, 2, 2},
         "Select two partitions of same dimensions first!"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(0), macroWorld(0);
        for (World* w : {&menuWorld, &macroWorld}) {
            WithPartition(*w, c.in);
            WithPartition(*w, c.out);
        }
        menuWorld.f.Drugipart.Visible = true;
        menuWorld.f.Drugipart.Text = menuWorld.s.CurrentPartition->vsebina;
        menuWorld.s.CurrentPartition = menuWorld.s.PartitionList;
        const Outcome menu = menuWorld.Menu("MakeRandomNetwork2");
        const Outcome macro = macroWorld.Macro("N 1 RNDNPINOUT 1 2");
        EXPECT_EQ(menu.messages, Only(c.message));
        EXPECT_EQ(macro.messages, menu.messages);
        EXPECT_EQ(macro.network, menu.network);
        EXPECT_EQ(macro.lines, menu.lines);
        EXPECT_EQ(menu.network.empty(), *c.message != 0);
    }
    World w(0);
    WithPartition(w, {1, 0, 2, 1});
    EXPECT_EQ(w.Menu("MakeRandomNetwork2").messages,
              Only("Select two partitions of same dimensions first!"));
}

// A triangle 1 2 3 with the tree 3-4, 4-5, 4-6 hanging on it.
void TriangleWithTree(World& w) {
    for (const auto& [u, v] : {std::pair{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {4, 6}})
        w.Edge(u, v);
}

// The reduction peels the tree into a hierarchy; the expansion rebuilds the
// network from the two. A hierarchy smaller than the network: the menu item
// ends without a word, the line says why; one read from a file: the menu
// item refuses, the line expands it.
TEST(GeneratorCommandsDrift, HierarchyReductionMenuAndMacroAgree) {
    World menuWorld, macroWorld;
    for (World* w : {&menuWorld, &macroWorld})
        TriangleWithTree(*w);
    const Outcome reduced = menuWorld.Menu("Hierarchy3");
    EXPECT_EQ(reduced, macroWorld.Macro("N 2 RED 1 (3)"));
    EXPECT_TRUE(reduced.messages.empty());
    EXPECT_EQ(reduced.lines.size(), 3u);
    ASSERT_NE(menuWorld.s.CurrentHierarchy, nullptr);
    EXPECT_EQ(menuWorld.f.Hierarchy.Text, menuWorld.s.CurrentHierarchy->vsebina);
    EXPECT_EQ(menuWorld.f.Relations.Text, reduced.network);

    const Outcome expanded = menuWorld.Menu("Reduction1");
    EXPECT_EQ(expanded, macroWorld.Macro("N 3 INVRED 2 1 (6)"));
    EXPECT_TRUE(expanded.messages.empty());
    EXPECT_EQ(expanded.lines.size(), 6u);
    EXPECT_EQ(menuWorld.f.Relations.Text, expanded.network);

    struct Case {
        const char* what;
        bool larger;   // a network larger than the hierarchy made current
        bool fromFile; // the hierarchy's title names a file
        const char* menuMessage;
        const char* lineMessage;
    };
    const Case Cases[] = {
        {"smaller hierarchy", true, false, "", "Hierarchy smaller than the network."},
        {"read from a file", false, true, "Hierarchy must be built, not read from file.", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuSide, macroSide;
        for (World* w : {&menuSide, &macroSide}) {
            TriangleWithTree(*w);
            w->Menu("Hierarchy3");
            if (c.fromFile)
                w->s.CurrentHierarchy->vsebina += " C:\\tree.tre";
            if (c.larger)
                NewCurrentNetwork(w->s, 9, 0);
        }
        const std::string net = c.larger ? "3" : "2";
        const Outcome menu = menuSide.Menu("Reduction1");
        const Outcome macro = macroSide.Macro("N 4 INVRED " + net + " 1 (6)");
        EXPECT_EQ(menu.messages, Only(c.menuMessage));
        EXPECT_EQ(macro.messages, Only(c.lineMessage));
        EXPECT_EQ(macro.network == menu.network, !c.fromFile);
    }
    World empty(0);
    EXPECT_TRUE(empty.Menu("Hierarchy3").messages.empty());
    EXPECT_TRUE(empty.Menu("Reduction1").messages.empty());
    EXPECT_TRUE(empty.d.Records().empty());
}

} // namespace
} // namespace vanzo
