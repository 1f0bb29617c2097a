// Bernoulli/Poisson random networks from their menu items and from their
// macro lines on the same states: the same messages and the same networks
// and partitions; the degree and the first set's size kept after a network
// was made.
#include "core/frame/session.h"
#include "mainwindow/command_drift_world.h"
#include "transform/generated_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

TEST(BernoulliPoissonDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        const char* item;
        const char* answers; // the menu's; nothing more cancels
        const char* line;
        std::string message; // both paths'; "" when a network is made
    };
    const Case Cases[] = {
        {"directed", "General2", "40\t3", "N 1 ERDREN  [40, 3.000, 1, 0] (40)", ""},
        {"acyclic", "Acyclic2", "40\t2.5", "N 1 ERDREN  [40, 2.500, 3, 0] (40)", ""},
        {"bipartite", "Bipartite1", "40\t3\t15", "N 1 ERDREN  [40, 3.000, 4, 15] (40)", ""},
        {"two-mode", "N2Mode1", "40\t2\t10", "N 1 ERDREN  [40, 2.000, 7, 10] (40)", ""},
        {"a degree out of range", "General3", "40\t45", "N 1 ERDREN  [40, 45.000, 2, 0] (40)",
         "Input Average Degree (0..39]."},
        {"a first set out of range", "Bipartite2", "40\t3\t40",
         "N 1 ERDREN  [40, 3.000, 5, 40] (40)",
         "Input Number of Vertices in the First Mode [1..39]."},
        {"no vertices", "AcyclicBipartite1", "0\t3\t15", "N 1 ERDREN  [0, 3.000, 6, 15] (0)",
         VertexCountRefusal()},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(0), macroWorld(0);
        menuWorld.f.Rng.FixClockSeeds(3);
        macroWorld.f.Rng.FixClockSeeds(3);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, !c.message.empty() ? std::vector<std::string>{c.message}
                                                    : std::vector<std::string>{});
        EXPECT_EQ(menu, macro);
        const bool made = c.message.empty();
        EXPECT_EQ(menu.network.empty(), !made);
        if (made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
        // Kept only after a network was made.
        EXPECT_EQ(menuWorld.f.Remembered.BernoulliPoissonDegree == "1.0", !made);
    }
}

// A line's kind number that names no kind is refused as an impossible
// network, before anything is made or kept.
TEST(BernoulliPoissonDrift, ALineOfNoKindIsRefused) {
    for (const char* line :
         {"N 1 ERDREN  [40, 3.000, 0, 0] (40)", "N 1 ERDREN  [40, 3.000, 8, 15] (40)"}) {
        SCOPED_TRACE(line);
        World w(0);
        const Outcome macro = w.Macro(line);
        EXPECT_EQ(macro.messages, std::vector<std::string>{VertexCountRefusal()});
        EXPECT_TRUE(macro.network.empty());
        EXPECT_EQ(w.f.Remembered.BernoulliPoissonDegree, "1.0");
    }
}

// The degree is kept with 6 decimals, the first set's size as accepted, and
// both are proposed next time; the number of vertices is the current
// network's.
TEST(BernoulliPoissonDrift, KeptValuesAreProposed) {
    World w(0);
    w.Menu("Bipartite1", "30\t2.5\t12");
    EXPECT_EQ(w.f.Remembered.BernoulliPoissonDegree, "2.500000");
    EXPECT_EQ(w.f.Remembered.BernoulliPoissonFirstMode, 12);
    w.Menu("General2", "<ok>");
    EXPECT_EQ(w.d.Records().back().text, "Number of Vertices\nAverage Degree of Vertices");
    EXPECT_EQ(w.s.DialogValues[0], "30");
    EXPECT_EQ(w.s.DialogValues[1], "2.500000");
    w.Menu("N2Mode1", "<ok>");
    EXPECT_EQ(w.s.DialogValues[2], "12");
}

// While a macro is played the line asks the dialog again, proposing its own
// values; Cancel ends it.
TEST(BernoulliPoissonDrift, APlayedLineAsksAgain) {
    World w(0);
    w.s.MacroMode = true;
    w.d.AddAnswer("<ok>");
    const Outcome made = w.Macro("N 1 ERDREN  [40, 3.000, 4, 15] (40)");
    EXPECT_EQ(w.s.DialogValues[0], "40");
    EXPECT_EQ(w.s.DialogValues[1], "3.000000");
    EXPECT_EQ(w.s.DialogValues[2], "15");
    EXPECT_FALSE(made.network.empty());
    const std::string network = made.network;
    EXPECT_EQ(w.Macro("N 2 ERDREN  [40, 3.000, 1, 0] (40)").network, network);
}

} // namespace
} // namespace vanzo
