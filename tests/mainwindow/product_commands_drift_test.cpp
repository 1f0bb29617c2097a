// 2-Mode to 1-Mode from its menu items and from its macro lines (AFFILMULT,
// AFFIL, AFFILMRN) on the same states: the same messages and networks. The
// items take Include Loops and Multiple Lines from the remembered options.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1: two-mode, rows 1 and 2, columns 3 to 5, or one-mode of 5
// vertices; a partition of its size (clusters 1 1 1 2 2) when asked.
struct World : drift::World {
    World(bool twoMode, bool partition, bool loops, bool multiple) : drift::World(0) {
        answered.push_back("Generate Multi Relational Network?");
        NewCurrentNetwork(s, 5, twoMode ? 2 : 0);
        for (vint row : {1, 2})
            for (vint column : {3, 4, 5})
                if (row != 2 || column != 5)
                    AddLine(s, *s.CurrentNetwork, row, column, 1, 1, row + column, false);
        if (partition)
            Partition(5, 3);
        if (loops)
            f.Item("IncludeLoops1").OnClick();
        if (multiple)
            f.Item("MultipleLines2").OnClick();
    }
};

TEST(ProductCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool twoMode, partition, loops, multiple;
        const char* item;
        const char* answer; // to "Generate Multi Relational Network?"
        const char* line;
        const char* message; // both paths'; "" when the command runs
    };
    constexpr Case Cases[] = {
        {"rows, products", true, false, false, false, "Rows1", "", "N 2 AFFILMULT 1 TRUE FALSE 1",
         ""},
        {"columns, minimum, with loops", true, false, true, false, "Columnsmin1", "",
         "N 2 AFFILMULT 1 FALSE TRUE 2", ""},
        {"rows, maximum, partition unused", true, true, false, false, "Rowsmax1", "",
         "N 2 AFFILMULT 1 TRUE FALSE 3", ""},
        {"multiple lines of the columns", true, false, false, true, "Columns1", "",
         "N 2 AFFIL 1 FALSE FALSE TRUE", ""},
        {"multiple lines, the partition declined", true, true, true, true, "Rowsmin1", "no",
         "N 2 AFFIL 1 TRUE TRUE TRUE", ""},
        {"multiple lines with relations", true, true, false, true, "Columnmax1", "yes",
         "N 2 AFFILMRN 1 1 FALSE FALSE TRUE", ""},
        {"one-mode, valued", false, false, false, false, "Rows1", "",
         "N 2 AFFILMULT 1 TRUE FALSE 1", "Selected Network is not a 2-Mode Network."},
        {"one-mode, multiple lines", false, false, false, true, "Columns1", "",
         "N 2 AFFIL 1 FALSE FALSE TRUE", "Selected network is not a 2-Mode network."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.twoMode, c.partition, c.loops, c.multiple);
        World macroWorld(c.twoMode, c.partition, false, false);
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network, !*c.message);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// The check items show the remembered options and change them; the menu
// never asks without a network.
TEST(ProductCommandsDrift, OptionsAreRememberedAndShown) {
    World w(true, false, true, false);
    EXPECT_TRUE(w.f.Remembered.TwoModeIncludeLoops);
    EXPECT_TRUE(w.f.Item("IncludeLoops1").Checked);
    w.f.Item("IncludeLoops1").OnClick();
    EXPECT_FALSE(w.f.Remembered.TwoModeIncludeLoops);
    EXPECT_FALSE(w.f.Item("IncludeLoops1").Checked);
    drift::World none(0);
    none.f.Item("MultipleLines2").OnClick();
    const Outcome o = none.Menu("Rows1");
    EXPECT_TRUE(none.d.Records().empty());
    EXPECT_EQ(o, drift::World(0).Result());
}

// A line's combination beyond 1..3 is refused before anything is made.
TEST(ProductCommandsDrift, LineRefusesUnknownCombination) {
    World w(true, false, false, false);
    const Outcome o = w.Macro("N 2 AFFILMULT 1 TRUE FALSE 4");
    EXPECT_EQ(o.messages, std::vector<std::string>{"Combination must be 1, 2 or 3."});
    EXPECT_EQ(w.s.NetworkList->nasl, nullptr);
}

} // namespace
} // namespace vanzo
