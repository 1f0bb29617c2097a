// Removing multiple lines and loops, and Arcs->Edges > All, from their menu
// items and from their macro lines on the same states: the same networks.
// With nothing to remove the menu item says so in a plain box; the macro
// line says nothing, holds in place and stops a run that asked for a new
// network.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

enum class Shape {
    Multiple, // arcs 1 -> 2 (2, 3 and 5), 2 -> 1 (4), a loop at 3 and an edge 4 - 5
    Simple,   // an arc 1 -> 2 (2.5) and an edge 4 - 5
};

struct World : drift::World {
    explicit World(Shape shape) {
        Arc(1, 2, 2);
        Edge(4, 5, 1);
        if (shape == Shape::Simple)
            return;
        Arc(1, 2, 3);
        Arc(1, 2, 5);
        Arc(2, 1, 4);
        Arc(3, 3, 7);
    }
    // The macro line, and whether it let the run go on.
    bool Line(const std::string& line) {
        return DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
    }
};

std::vector<std::string> Messages(const char* m) {
    return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
}

TEST(MultipleLinesDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        Shape shape;
        const char* item;
        const char* answer; // to "Create a new Network as a result?"
        const char* line;
        const char* menuMessage; // "" when something was removed
        bool lineGoesOn;
    };
    constexpr Case Cases[] = {
        {"sum, new", Shape::Multiple, "SumValues1", "yes", "N 2 SIMPLS 1 (6)", "", true},
        {"number, in place", Shape::Multiple, "DonotSum1", "no", "N 1 SIMPLD 1 (6)", "", true},
        {"min, new", Shape::Multiple, "Min1", "yes", "N 2 SIMPLMIN 1 (6)", "", true},
        {"max, in place", Shape::Multiple, "Max2", "no", "N 1 SIMPLMAX 1 (6)", "", true},
        {"single line, new", Shape::Multiple, "SingleLine1", "yes", "N 2 SIMPLSINGLE 1 (6)", "",
         true},
        {"loops, new", Shape::Multiple, "Loops1", "yes", "N 2 DLOOPS 1 (6)", "", true},
        {"nothing to merge, in place", Shape::Simple, "SumValues1", "no", "N 1 SIMPLS 1 (6)",
         "No multiple lines.", true},
        {"nothing to merge, new", Shape::Simple, "Min1", "yes", "N 2 SIMPLMIN 1 (6)",
         "No multiple lines.", false},
        {"no loops, in place", Shape::Simple, "Loops1", "no", "N 1 DLOOPS 1 (6)", "No loops.",
         true},
        {"no loops, new", Shape::Simple, "Loops1", "yes", "N 2 DLOOPS 1 (6)", "No loops.", false},
        // Arcs->Edges > All, without removing the multiple lines it makes.
        {"arcs to edges, new", Shape::Multiple, "All6", "yes|0", "N 2 ATOE 1 (6)", "", true},
        {"arcs to edges, in place", Shape::Simple, "All6", "no|0", "N 1 ATOE 1 (6)", "", true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.shape), macroWorld(c.shape);
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        EXPECT_EQ(macroWorld.Line(c.line), c.lineGoesOn);
        Outcome macro = macroWorld.Result();
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_TRUE(macro.messages.empty());
        macro.messages = menu.messages;
        EXPECT_EQ(menu, macro);
        const bool removed = *c.menuMessage == '\0';
        const Outcome before = World(c.shape).Result();
        EXPECT_EQ(menu.network == before.network && menu.lines == before.lines, !removed);
        // Nothing removed: the network it began with is current, no copy is left.
        EXPECT_EQ(menuWorld.s.NetworkList->nasl == nullptr,
                  !removed || std::string(c.answer).starts_with("no"));
        EXPECT_EQ(macroWorld.s.CurrentNetwork, macroWorld.s.NetworkList->nasl == nullptr
                                                   ? macroWorld.s.NetworkList
                                                   : macroWorld.s.NetworkList->nasl);
    }
}

// Arcs->Edges > All then removes the multiple lines in place by the rule
// asked, as the SIMPL line that follows its ATOE line, and titles the
// network by the rule; nothing to remove says so.
TEST(MultipleLinesDrift, ArcsToEdgesThenRemovesMultipleLines) {
    struct Case {
        Shape shape;
        const char* answers;
        const char* lines[2];
        const char* title;
        const char* message;
    };
    constexpr Case Cases[] = {
        {Shape::Multiple,
         "yes|1",
         {"N 2 ATOE 1 (6)", "N 2 SIMPLS 2 (6)"},
         "2. Symmetrizing (SUM) of N1 (6)",
         ""},
        {Shape::Multiple,
         "no|5",
         {"N 1 ATOE 1 (6)", "N 1 SIMPLSINGLE 1 (6)"},
         "1. Symmetrizing (Single) of N1 (6)",
         ""},
        {Shape::Simple,
         "yes|3",
         {"N 2 ATOE 1 (6)", "N 2 SIMPLMIN 2 (6)"},
         "2. Symmetrizing (MIN) of N1 (6)",
         "No multiple lines."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.answers);
        World menuWorld(c.shape), macroWorld(c.shape);
        Outcome menu = menuWorld.Menu("All6", c.answers);
        for (const char* line : c.lines)
            macroWorld.Line(line);
        Outcome macro = macroWorld.Result();
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(menu.network, c.title);
        EXPECT_EQ(menuWorld.f.Relations.Text, c.title);
        EXPECT_EQ(menu.lines, macro.lines);
    }
}

} // namespace
} // namespace vanzo
