// 2-Mode to 1-Mode from its menu items and from its macro lines (AFFILMULT,
// AFFIL, AFFILMRN) on the same states: the same messages and networks. The
// items take Include Loops and Multiple Lines from the remembered options.
// Multiply Networks (MULTIPLYNET) and its loops (MULTIPLYNETDIAG) likewise,
// the menu item's type worked out from the two networks' shapes.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1: two-mode, rows 1 and 2, columns 3 to 5, or one-mode of 5
// vertices; a partition of its size (clusters 1 1 1 2 2) when asked.
struct ProductWorld : drift::World {
    ProductWorld(bool twoMode, bool partition, bool loops, bool multiple) : drift::World(0) {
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
        ProductWorld menuWorld(c.twoMode, c.partition, c.loops, c.multiple);
        ProductWorld macroWorld(c.twoMode, c.partition, false, false);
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
    ProductWorld w(true, false, true, false);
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
    ProductWorld w(true, false, false, false);
    const Outcome o = w.Macro("N 2 AFFILMULT 1 TRUE FALSE 4");
    EXPECT_EQ(o.messages, std::vector<std::string>{"Combination must be 1, 2 or 3."});
    EXPECT_EQ(w.s.NetworkList->nasl, nullptr);
}

// Network 1 and network 2 of these sizes and first modes (0: one-mode),
// each with two lines; the second shown in the second selector when there is
// one, the first current.
struct ProductTwoNetworks : drift::World {
    ProductTwoNetworks(vint n, vint rows, vint m, vint secondRows) : drift::World(0) {
        answered.push_back("Result is a 1-Mode Network?");
        NewCurrentNetwork(s, n, rows);
        net1* first = s.CurrentNetwork;
        Arc(1, rows + 1, 2);
        Arc(2, n, 3);
        if (m > 0) {
            NewCurrentNetwork(s, m, secondRows);
            Arc(1, secondRows + 1, 5);
            Arc(secondRows > 0 ? secondRows : 2, m, 7);
            s.CurrentNetwork->vsebina = "2. Second";
            f.Druginet.Visible = true;
            f.Druginet.Text = s.CurrentNetwork->vsebina;
        }
        s.CurrentNetwork = first;
    }
};

TEST(ProductCommandsDrift, MultiplyMenuAndMacroAgree) {
    constexpr const char* Cannot = "Selected two Networks cannot be multiplied.";
    struct Case {
        const char* what;
        vint n, rows, m, secondRows;
        const char* item;
        const char* answer; // to "Result is a 1-Mode Network?"
        const char* line;
        const char* message; // both paths'; "" when the command runs
        bool vector;         // the result is a vector
    };
    constexpr Case Cases[] = {
        {"one-mode", 4, 0, 4, 0, "MultiplyFirstSecond1", "", "N 3 MULTIPLYNET 1 2 1 (4)", "",
         false},
        {"two-mode as one-mode", 7, 3, 7, 4, "MultiplyFirstSecond1", "yes",
         "N 3 MULTIPLYNET 1 2 21 (3)", "", false},
        {"two-mode as two-mode", 7, 3, 7, 4, "MultiplyFirstSecond1", "no",
         "N 3 MULTIPLYNET 1 2 22 (6)", "", false},
        {"two-mode of other sizes", 7, 3, 9, 4, "MultiplyFirstSecond1", "",
         "N 3 MULTIPLYNET 1 2 22 (8)", "", false},
        {"one-mode of other sizes", 4, 0, 3, 0, "MultiplyFirstSecond1", "",
         "N 3 MULTIPLYNET 1 2 1 (4)", Cannot, false},
        {"loops, one-mode", 4, 0, 4, 0, "MultiplyNetworksDiagonalOnly1", "",
         "V 1 MULTIPLYNETDIAG 1 2 (4)", "", true},
        {"loops, two-mode", 7, 3, 7, 4, "MultiplyNetworksDiagonalOnly1", "",
         "V 1 MULTIPLYNETDIAG 1 2 (3)", "", true},
        {"loops, one-mode and two-mode", 4, 0, 4, 2, "MultiplyNetworksDiagonalOnly1", "",
         "V 1 MULTIPLYNETDIAG 1 2 (4)", Cannot, true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        ProductTwoNetworks menuWorld(c.n, c.rows, c.m, c.secondRows);
        ProductTwoNetworks macroWorld(c.n, c.rows, c.m, c.secondRows);
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        const bool made = !*c.message;
        EXPECT_EQ((c.vector ? menu.vector : menu.network) !=
                      (c.vector ? before.vector : before.network),
                  made);
        if (made) {
            EXPECT_EQ(c.vector ? menuWorld.f.Vector.Text : menuWorld.f.Relations.Text,
                      c.vector ? menu.vector.substr(0, menu.vector.find(':')) : menu.network);
        }
    }
}

// Without a second network the items say so; a line naming a network that
// is not in memory fails in the mapping of its objects, before the needs.
TEST(ProductCommandsDrift, MultiplyWithoutSecondNetwork) {
    ProductTwoNetworks w(4, 0, 0, 0);
    w.Menu("MultiplyFirstSecond1");
    w.Menu("MultiplyNetworksDiagonalOnly1");
    EXPECT_EQ(w.d.MessageTexts(), std::vector<std::string>(2, "Select two Networks first."));
    for (const char* line : {"N 3 MULTIPLYNET 1 2 1 (4)", "V 1 MULTIPLYNETDIAG 1 2 (4)"}) {
        w.Macro(line);
        EXPECT_EQ(w.ctx.FailureReason, "There is no Network 2 in memory.");
    }
    EXPECT_EQ(w.s.NetworkList->nasl, nullptr);
    EXPECT_EQ(w.s.VectorList, nullptr);
}

// Each path its own: the menu item refuses the loops of two-mode networks
// that match only in the shared mode, and the line's type out of 1, 21, 22
// is refused before anything is made.
TEST(ProductCommandsDrift, MultiplyRefusals) {
    ProductTwoNetworks w(7, 3, 9, 4);
    EXPECT_EQ(w.Menu("MultiplyNetworksDiagonalOnly1").messages,
              std::vector<std::string>{"Result is not a 1-Mode Network."});
    EXPECT_EQ(w.Macro("N 3 MULTIPLYNET 1 2 7 (7)").messages,
              (std::vector<std::string>{"Result is not a 1-Mode Network.",
                                        "Selected two Networks cannot be multiplied."}));
    EXPECT_EQ(w.s.VectorList, nullptr);
    EXPECT_EQ(w.s.NetworkList->nasl->nasl, nullptr);
}

} // namespace
} // namespace vanzo
