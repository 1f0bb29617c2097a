// The fragment search and the clustering with relational constraint from
// the Options window's buttons (Find, RUN) and from their macro lines (FRAG...,
// RELCONSTRAINT) on the same states: the same messages, the same partitions,
// networks and vectors.
#include "core/frame/command_frame.h"
#include "mainwindow/command_drift_world.h"
#include "mainwindow/menus/constraint_menu_handlers.h"
#include "mainwindow/menus/fragment_menu_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1, the searched one: a triangle 1 2 3 with a pendant vertex 4;
// network 2, the fragment: `fragmentSize` vertices, an edge 1-2 when
// `fragmentLine`; the fragment current and network 1 in the second network
// selector. Partitions 1 (of the fragment's size, or 3 when `wrongFirst`) and
// 2 (of 4) when `partitions`, partition 1 current and 2 in the second
// partition selector.
struct FragmentWorld : drift::World {
    FragmentWorld(vint fragmentSize, bool fragmentLine, bool partitions, bool wrongFirst = false)
        : drift::World(4) {
        net1* searched = s.CurrentNetwork;
        for (const auto& [u, v] : {std::pair{1, 2}, {2, 3}, {1, 3}, {3, 4}})
            Edge(u, v);
        searched->vsebina = "1. Searched (4)";
        NewCurrentNetwork(s, fragmentSize, 0);
        s.CurrentNetwork->vsebina = "2. Fragment";
        if (fragmentLine)
            Edge(1, 2);
        f.Druginet.Visible = true;
        f.Druginet.Text = searched->vsebina;
        if (partitions) {
            Partition(wrongFirst ? 3 : fragmentSize, 1);
            clu1* first = s.CurrentPartition;
            first->vsebina = "1. First";
            Partition(4, 2);
            s.CurrentPartition->vsebina = "2. Second";
            f.Drugipart.Visible = true;
            f.Drugipart.Text = s.CurrentPartition->vsebina;
            s.CurrentPartition = first;
        }
    }
};

// The options of the page as a line writes them.
std::string OptionWords(const OptionsModel& m) {
    const auto word = [](bool b) { return std::string(b ? " TRUE" : " FALSE"); };
    return word(m.CheckBox6) + word(m.CheckBox7) + word(m.CheckBox11) + word(m.CheckBox13) +
           word(m.CheckBox14) + word(m.CheckBox15) + " 1" + word(m.CheckBox16) + word(m.ProdHier) +
           word(m.CheckBox20);
}

TEST(FragmentConstraintDrift, FragmentFindAndLineAgree) {
    struct Case {
        const char* what;
        vint fragmentSize;
        bool fragmentLine, partitions, wrongFirst;
        void (*options)(OptionsModel&);
        const char* line;    // up to the options; " (4)" follows them
        const char* message; // both paths'; "" when the search runs
    };
    const auto keep = [](OptionsModel&) {};
    const Case Cases[] = {
        {"induced edges", 2, true, false, false, keep, "C 1 FRAGNSNL 2 1", ""},
        {"edges, not induced, no subnetwork", 2, true, false, false,
         [](OptionsModel& m) { m.CheckBox5 = m.CheckBox11 = false; }, "C 1 FRAGSNL 2 1", ""},
        {"labelled, induced", 2, true, true, false, [](OptionsModel& m) { m.CheckBox4 = true; },
         "C 3 FRAGNSL 2 1 1 2", ""},
        {"labelled, a first partition of another size", 2, true, true, true,
         [](OptionsModel& m) { m.CheckBox4 = m.CheckBox5 = true; }, "C 3 FRAGNSL 2 1 1 2",
         "First network and first partition must be of the same dimension!"},
        {"a fragment of one vertex", 1, false, false, false, keep, "C 1 FRAGNSNL 2 1",
         "Fragment must contain at least 2 vertices!"},
        {"a fragment without lines", 2, false, false, false, keep, "C 1 FRAGNSNL 2 1",
         "Fragment must contain at least 1 line!"},
        {"same vertices once without a hierarchy", 2, true, false, false,
         [](OptionsModel& m) { m.ProdHier = false; }, "C 1 FRAGNSNL 2 1",
         "Checking that \"Same vertices determine one fragment at most\"\n"
         "cannot be performed without creating Hieararchy as a result."},
        {"only the cluster, no cluster", 2, true, false, false,
         [](OptionsModel& m) { m.CheckBox7 = true; }, "C 1 FRAGNSNL 2 1", "Select Cluster first."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        FragmentWorld menuWorld(c.fragmentSize, c.fragmentLine, c.partitions, c.wrongFirst),
            macroWorld(c.fragmentSize, c.fragmentLine, c.partitions, c.wrongFirst);
        c.options(menuWorld.s.Options);
        c.options(macroWorld.s.Options);
        const Outcome before = menuWorld.Result();
        FragmentFindClick(menuWorld.f);
        const Outcome menu = menuWorld.Result();
        const Outcome macro = macroWorld.Macro(c.line + OptionWords(macroWorld.s.Options) + " (4)");
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.partition != before.partition, !*c.message);
        if (*c.message)
            continue;
        // The marking partition and what the search made are shown.
        EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        EXPECT_EQ(menuWorld.f.Hierarchy.Text, menuWorld.s.CurrentHierarchy->vsebina);
        if (menuWorld.s.Options.CheckBox11) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// The searched network's loops are refused by the search on both paths; the
// fragment stays current and nothing is made.
TEST(FragmentConstraintDrift, LoopsInTheSearchedNetwork) {
    FragmentWorld menuWorld(2, true, false), macroWorld(2, true, false);
    for (FragmentWorld* w : {&menuWorld, &macroWorld})
        AddLine(w->s, *w->s.NetworkList, 4, 4, 1, 1, 1, true);
    FragmentFindClick(menuWorld.f);
    const Outcome macro =
        macroWorld.Macro("C 1 FRAGNSNL 2 1" + OptionWords(macroWorld.s.Options) + " (4)");
    EXPECT_EQ(menuWorld.Result().messages,
              std::vector<std::string>{"In fragment searching loops are not allowed. Remove "
                                       "them first."});
    EXPECT_EQ(menuWorld.Result(), macro);
    EXPECT_EQ(menuWorld.s.PartitionList, nullptr);
}

// A path 1 - 2 - 3 (values 1 and 2), with a loop at 3 when `loop`, or no
// lines.
struct PathWorld : drift::World {
    PathWorld(bool lines, bool loop) : drift::World(3) {
        // The network checks warn through the session's hook.
        s.Hooks.ShowWarning = [this](const std::string& text) { ShowWarning(s, text); };
        if (lines) {
            Edge(1, 2, 1);
            Edge(2, 3, 2);
        }
        if (loop)
            Edge(3, 3, 2);
    }
};

TEST(FragmentConstraintDrift, RelationalConstraintRunAndLineAgree) {
    struct Case {
        const char* what;
        bool lines, loop;
        int method, strategy; // the page's radio groups
        const char* line;
        const char* message;
    };
    constexpr Case Cases[] = {
        {"maximum, tolerant", true, false, 1, 2, "C 1 RELCONSTRAINT 1 [2 3] (5)", ""},
        {"average, strict", true, false, 2, 0, "C 1 RELCONSTRAINT 1 [3 1] (5)", ""},
        {"no lines", false, false, 0, 0, "C 1 RELCONSTRAINT 1 [1 1] (5)", ""},
        {"a loop", true, true, 0, 1, "C 1 RELCONSTRAINT 1 [1 2] (5)",
         "There are loops in the network. Remove them first."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        PathWorld menuWorld(c.lines, c.loop), macroWorld(c.lines, c.loop);
        menuWorld.s.Options.method = c.method;
        menuWorld.s.Options.Strategy = c.strategy;
        RelationalConstraintRunClick(menuWorld.f);
        const Outcome menu = menuWorld.Result();
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        const bool made = c.lines && !*c.message;
        EXPECT_EQ(menuWorld.s.PartitionList != nullptr, made);
        if (made) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
            EXPECT_EQ(menuWorld.f.Permutation.Text, menuWorld.s.CurrentPermutation->vsebina);
        }
    }
}

// A line's linkage or strategy out of 1..3 is refused before its network is
// looked at, on a network without lines too.
TEST(FragmentConstraintDrift, RelationalConstraintLineRefusesItsNumbers) {
    for (const char* line : {"C 1 RELCONSTRAINT 1 [0 1] (5)", "C 1 RELCONSTRAINT 1 [1 4] (5)"}) {
        PathWorld w(false, false);
        EXPECT_EQ(w.Macro(line).messages,
                  std::vector<std::string>{"Linkage and strategy must be 1, 2 or 3."})
            << line;
        EXPECT_EQ(w.s.PartitionList, nullptr);
    }
}

} // namespace
} // namespace vanzo
