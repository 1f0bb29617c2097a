// Scale-free random networks from their menu items and from their macro
// lines: the same networks from the same values, the dialog's values kept
// whatever the run made.
#include "core/base/edition.h"
#include "core/text/number_text.h"
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

TEST(ScaleFreeDrift, MenuAndMacroAgree) {
    const std::string none = IntToString(Infinity);
    struct Case {
        const char* item;
        const char* answers; // the menu's
        std::string line;
    };
    const Case Cases[] = {
        {"Directed2", "60\t0\t3\t10\t0.2\t0.25\t0",
         "N 1 SCALEF  [1 1 60 " + none + " 10 3.00000 0.20000 0.25000 0.00000] (60)"},
        {"Undirected3", "0\t150\t2\t5\t0.3\t0.1",
         "N 1 SCALEF  [2 1 " + none + " 150 5 2.00000 0.30000 0.10000 0.10000] (60)"},
        {"Acyclic3", "40\t0\t2\t5\t0.2\t0\t0.3",
         "N 1 SCALEF  [3 1 40 " + none + " 5 2.00000 0.20000 0.00000 0.30000] (40)"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.item);
        World menuWorld(0), macroWorld(0);
        menuWorld.f.Rng.FixClockSeeds(3);
        macroWorld.f.Rng.FixClockSeeds(3);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(menu.messages.empty());
        ASSERT_FALSE(menu.network.empty());
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
    }
}

// A line whose kind or adding is a number naming neither is refused as
// values out of range, and makes nothing.
TEST(ScaleFreeDrift, ALineOfNoKindOrAddingIsRefused) {
    const std::string none = IntToString(Infinity);
    const std::string values = " 60 " + none + " 10 3.00000 0.20000 0.25000 0.00000] (60)";
    for (const char* head : {"0 1", "4 1", "1 0", "2 3"}) {
        const std::string line = std::string("N 1 SCALEF  [") + head + values;
        SCOPED_TRACE(line);
        World w(0);
        const Outcome macro = w.Macro(line);
        EXPECT_EQ(macro.messages,
                  std::vector<std::string>{"Scale Free Random Network: parameters out of range."});
        EXPECT_TRUE(macro.network.empty());
    }
}

// A bound of 0 is kept as 0 and proposed so; the undirected dialog's alpha
// is kept as beta too; a declined question keeps nothing.
TEST(ScaleFreeDrift, KeptValues) {
    World w(0);
    w.Menu("Undirected3", "0\t150\t2\t5\t0.3\t0.1");
    EXPECT_EQ(w.f.Remembered.ScaleFreeVertices, 0);
    EXPECT_EQ(w.f.Remembered.ScaleFreeLines, 150);
    EXPECT_EQ(w.f.Remembered.ScaleFreeInitialVertices, 5);
    EXPECT_EQ(w.f.Remembered.ScaleFreeAlpha, "0.100000");
    EXPECT_EQ(w.f.Remembered.ScaleFreeBeta, "0.100000");
    w.Menu("Directed2", "<ok>");
    EXPECT_EQ(w.s.DialogValues[0], "0");
    EXPECT_EQ(w.s.DialogValues[1], "150");
    EXPECT_EQ(w.s.DialogValues[6], "0.100000");
    w.Menu("Directed2", "50\t0\t2\t5\t0.2\t0.5\t0.5|no");
    EXPECT_EQ(w.f.Remembered.ScaleFreeVertices, 0);
    EXPECT_EQ(w.f.Remembered.ScaleFreeAlpha, "0.100000");
}

} // namespace
} // namespace vanzo
