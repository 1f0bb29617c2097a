// Travelling Salesman from its menu item and from its macro line on the same
// states: the same messages and the same permutations. The options are the
// remembered values the Options items ask and show; the line carries them.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::string CurrentPermutation(const World& w) {
    const clu1* p = w.s.CurrentPermutation;
    if (p == nullptr)
        return "";
    std::string text = p->vsebina + ":";
    for (vint v = 1; v <= p->dimen; ++v)
        text += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
    return text;
}

// A ring of six vertices, its values the distances; a permutation given.
void Ring(World& w, const std::vector<vint>& permutation) {
    for (vint v = 1; v <= 6; ++v)
        w.Edge(v, v % 6 + 1, 1);
    w.Edge(1, 4, 5);
    if (permutation.empty())
        return;
    const vint n = static_cast<vint>(permutation.size());
    AppendPartitionNode(w.s, w.s.PermutationList, w.s.CurrentPermutation, n, false);
    for (vint v = 1; v <= n; ++v)
        w.s.CurrentPermutation->p[static_cast<std::size_t>(v)] =
            permutation[static_cast<std::size_t>(v) - 1];
}

TEST(TravellingSalesmanDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        std::vector<vint> permutation;
        const char* answers; // the repetitions asked; nothing more cancels
        const char* line;
        const char* message; // both paths'; "" when a permutation is made
    };
    const Case Cases[] = {
        {"a tour", {6, 5, 4, 3, 2, 1}, "3", "P 2 TSP 1 1 [3,10000,0,10000,0] (6)", ""},
        {"of another size",
         {5, 4, 3, 2, 1},
         "3",
         "P 2 TSP 1 1 [3,10000,0,10000,0] (6)",
         "Network and Permutation of equal size needed."},
        {"a vertex twice",
         {1, 1, 2, 3, 4, 5},
         "3",
         "P 2 TSP 1 1 [3,10000,0,10000,0] (6)",
         "This is not a valid Permutation."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld, macroWorld;
        Ring(menuWorld, c.permutation);
        Ring(macroWorld, c.permutation);
        const std::string before = CurrentPermutation(menuWorld);
        const Outcome menu = menuWorld.Menu("rUN3", c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(CurrentPermutation(menuWorld), CurrentPermutation(macroWorld));
        EXPECT_EQ(CurrentPermutation(menuWorld) != before, !*c.message);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Permutation.Text, menuWorld.s.CurrentPermutation->vsebina);
        }
    }
    // Without a permutation the menu item says so; a line naming none fails
    // in the mapping of its objects, without a word.
    World none;
    Ring(none, {});
    EXPECT_EQ(none.Menu("rUN3", "3").messages,
              std::vector<std::string>{"Network and Permutation of equal size needed."});
    World noneLine;
    Ring(noneLine, {});
    EXPECT_EQ(noneLine.Macro("P 2 TSP 1 1 [3,10000,0,10000,0] (6)").messages,
              std::vector<std::string>{});
    // A cancelled question makes nothing.
    World w;
    Ring(w, {1, 2, 3, 4, 5, 6});
    const std::string before = CurrentPermutation(w);
    EXPECT_EQ(w.Menu("rUN3").messages, std::vector<std::string>{});
    EXPECT_EQ(CurrentPermutation(w), before);
}

// The Options items keep their numbers in the remembered values and show
// them in their captions; the run takes them as a line carries them.
TEST(TravellingSalesmanDrift, TheOptionsAreTheLinesValues) {
    World menuWorld, macroWorld;
    Ring(menuWorld, {1, 2, 3, 4, 5, 6});
    Ring(macroWorld, {1, 2, 3, 4, 5, 6});
    struct Option {
        const char* item;
        const char* answer;
        std::string RememberedValues::*value;
        const char* caption;
    };
    const Option Options[] = {
        {"Diagonal1", "500", &RememberedValues::TspDiagonal, "Diagonal Value: 500"},
        {"AdditionalVertices01", "1", &RememberedValues::TspAdditionalVertices,
         "Number of Additional Vertices: 1"},
        {"ValueofAdditionalvertice1", "7", &RememberedValues::TspAdditionalValue,
         "Value of Additional Lines: 7"},
        {"ChangeLinrValue0to01", "9", &RememberedValues::TspZeroValue, "Change Line Value 0 to: 9"},
    };
    for (const Option& o : Options) {
        menuWorld.Menu(o.item, o.answer);
        EXPECT_EQ(menuWorld.f.Remembered.*o.value, o.answer);
        EXPECT_EQ(menuWorld.f.Item(o.item).Caption, o.caption);
    }
    // A cancelled option stays.
    menuWorld.Menu("Diagonal1");
    EXPECT_EQ(menuWorld.f.Item("Diagonal1").Caption, "Diagonal Value: 500");
    EXPECT_EQ(menuWorld.Menu("rUN3", "2"), macroWorld.Macro("P 2 TSP 1 1 [2,500,1,7,9] (6)"));
    EXPECT_EQ(CurrentPermutation(menuWorld), CurrentPermutation(macroWorld));
}

} // namespace
} // namespace vanzo
