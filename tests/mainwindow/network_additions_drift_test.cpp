// Normalize 1-Mode by the loops, the sibling edges, Add Source and Sink and
// the directions by a partition, from their menu items and from their macro
// lines on the same states: the same messages and the same networks.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

enum class Shape {
    Chain,  // arcs 1 -> 2, 1 -> 3, 2 -> 4, 3 -> 4 and an edge 5 - 6
    Looped, // the chain with a loop at each vertex, -2 at vertex 4
    Cycle,  // the chain with an arc 4 -> 1
};

// Network 1 of 6 vertices; a partition {1, 2, 3} / {4, 5, 6} of `parted`
// vertices (none for 0).
struct World : drift::World {
    World(Shape shape, vint parted) {
        for (const auto& [u, v] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}})
            Arc(u, v, u + v);
        Edge(5, 6, 2);
        if (shape == Shape::Looped)
            for (vint v = 1; v <= 6; ++v)
                Arc(v, v, v == 4 ? -2 : 3);
        if (shape == Shape::Cycle)
            Arc(4, 1, 1);
        if (parted > 0)
            Partition(parted, 3);
        answered.push_back("Delete lines within clusters?");
    }
};

std::vector<std::string> Messages(const char* m) {
    return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
}

TEST(NetworkAdditionsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        Shape shape;
        vint parted;
        const char* item;
        const char* answers;
        const char* line;
        const char* menuMessage; // "" when the command runs
        const char* lineMessage;
    };
    constexpr Case Cases[] = {
        {"normalize, input", Shape::Looped, 0, "Input20", "", "N 2 NORM12 1 2 (6)", "", ""},
        {"normalize, maxdir", Shape::Looped, 0, "MaxDir1", "", "N 2 NORM12 1 7 (6)", "", ""},
        {"normalize, geo of a negative loop", Shape::Looped, 0, "Geo1", "", "N 2 NORM12 1 1 (6)",
         "Diagonal elements should be positive.", "Diagonal elements should be positive."},
        {"normalize without loops", Shape::Chain, 0, "Min2", "", "N 2 NORM12 1 4 (6)",
         "Diagonal elements should not be 0.", "Diagonal elements should not be 0."},
        {"input siblings", Shape::Chain, 0, "Input18", "", "N 2 ADDSIBL1 1 (6)", "", ""},
        {"output siblings", Shape::Chain, 0, "Output19", "", "N 2 ADDSIBL0 1 (6)", "", ""},
        // A longer code: character 8 chooses, "1" for a common predecessor.
        {"output siblings, longer code", Shape::Chain, 0, "Output19", "", "N 2 ADDSIBLX 1 (6)", "",
         ""},
        {"source and sink", Shape::Chain, 0, "Addsourcesink1", "2.5", "N 2 ADDSS 1 2.5 (8)", "",
         ""},
        {"source and sink of a cycle", Shape::Cycle, 0, "Addsourcesink1", "1", "N 2 ADDSS 1 1 (8)",
         "Network is not acyclic.", "Cannot add source and sink!"},
        {"lower -> higher", Shape::Chain, 6, "EarlierLater1", "no", "N 2 ETOAINC 1 1 1 (6)", "",
         ""},
        {"higher -> lower, deleting inside", Shape::Chain, 6, "HigherLower1", "yes",
         "N 2 ETOADEC 1 1 1 del (6)", "", ""},
        {"direction by a short partition", Shape::Chain, 5, "EarlierLater1", "no",
         "N 2 ETOAINC 1 1 1 (6)", "Network and Partition of equal size needed.",
         "Network and Partition of equal size needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.shape, c.parted), macroWorld(c.shape, c.parted);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.lineMessage));
        macro.messages = menu.messages;
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.menuMessage == '\0');
        if (*c.menuMessage == '\0') {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// A kind of normalisation out of 1..7 is refused on the line; without a
// network the items end without a word.
TEST(NetworkAdditionsDrift, RefusalsAndNoNetwork) {
    World w(Shape::Looped, 0);
    EXPECT_EQ(w.Macro("N 2 NORM12 1 8 (6)").messages,
              std::vector<std::string>{"Kind of normalisation must be 1..7."});
    EXPECT_EQ(w.s.NetworkList->nasl, nullptr);
    for (const char* item : {"Geo1", "Input18", "Addsourcesink1", "All6", "SumValues1", "Loops1"}) {
        drift::World none(0);
        EXPECT_EQ(none.Menu(item, "1"), Outcome{}) << item;
    }
}

} // namespace
} // namespace vanzo
