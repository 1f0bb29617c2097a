// Hubs-Authorities, Important Vertices and Centers from their menu items and
// from their macro lines on the same states: the same messages and the same
// partitions and vectors, and the menu shows the new ones.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Six vertices of one mode, or two modes of 2 and 4 vertices; arcs from the
// first vertices to the last ones unless without lines.
enum class Shape { None, NoLines, OneMode, TwoMode };

struct World : drift::World {
    explicit World(Shape shape) : drift::World(0) {
        if (shape == Shape::None)
            return;
        NewCurrentNetwork(s, 6, shape == Shape::TwoMode ? 2 : 0);
        if (shape == Shape::NoLines)
            return;
        for (const auto& [u, v] : {std::pair{1, 3}, {1, 4}, {2, 4}, {2, 5}, {1, 6}})
            Arc(u, v);
    }
    // Whether the line holds (the macro goes on).
    bool Line(const std::string& line) {
        return DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
    }
    std::size_t Vectors() const {
        std::size_t count = 0;
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            ++count;
        return count;
    }
};

std::vector<std::string> Said(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

TEST(CentralityCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        Shape shape;
        const char* item;
        const char* answers; // the menu's dialogs
        const char* line;
        const char* message;     // the menu's; "" when none
        const char* lineMessage; // the line's
        bool holds;              // the line goes on
        bool made;               // a new vector (and partition)
    };
    const char* const decimals = "Input number of valid decimal places needed [1..10].";
    const char* const zero = "Hubs and Authorities cannot be computed since all weights are 0!";
    const char* const first = "Input Number of Important Vertices from the First Mode [1..2].";
    const Case Cases[] = {
        {"hubs", Shape::OneMode, "HubsAuyhorities1", "2\t3\t0\t6", "C 1 HUBSAUTH 1 [2,3,6,0] (6)",
         "", "", true, true},
        {"hubs with loops", Shape::OneMode, "HubsAuyhorities1", "1\t1\t1\t4",
         "C 1 HUBSAUTH 1 [1,1,4,1] (6)", "", "", true, true},
        {"hubs beyond the network", Shape::OneMode, "HubsAuyhorities1", "7\t3\t0\t6|<cancel>",
         "C 1 HUBSAUTH 1 [7,3,6,0] (6)", "Input Number of Hubs [1..6].",
         "Input Number of Hubs [1..6].", false, false},
        {"no hubs", Shape::OneMode, "HubsAuyhorities1", "0\t3\t0\t6|<cancel>",
         "C 1 HUBSAUTH 1 [0,3,6,0] (6)", "Input Number of Hubs [1..6].",
         "Input Number of Hubs [1..6].", false, false},
        {"authorities beyond the network", Shape::OneMode, "HubsAuyhorities1",
         "2\t9\t0\t6|<cancel>", "C 1 HUBSAUTH 1 [2,9,6,0] (6)",
         "Input Number of Authorities [1..6].", "Input Number of Authorities [1..6].", false,
         false},
        {"loops out of range", Shape::OneMode, "HubsAuyhorities1", "2\t3\t2\t6|<cancel>",
         "C 1 HUBSAUTH 1 [2,3,6,2] (6)",
         "0: Use original network as it is; 1: Add loops to all vertices.",
         "0: Use original network as it is; 1: Add loops to all vertices.", false, false},
        {"decimals out of range", Shape::OneMode, "HubsAuyhorities1", "2\t3\t0\t11|<cancel>",
         "C 1 HUBSAUTH 1 [2,3,11,0] (6)", decimals, decimals, false, false},
        // Without lines all weights are 0: the procedure says so, the line
        // holds.
        {"hubs without lines", Shape::NoLines, "HubsAuyhorities1", "2\t3\t0\t6",
         "C 1 HUBSAUTH 1 [2,3,6,0] (6)", zero, zero, true, false},
        {"hubs cancelled", Shape::OneMode, "HubsAuyhorities1", "<cancel>", "", "", "", true, false},
        {"important vertices", Shape::TwoMode, "ImportantVertices1", "1\t2\t6",
         "C 1 IMPVERT 1 [1,2,6] (6)", "", "", true, true},
        {"first mode beyond", Shape::TwoMode, "ImportantVertices1", "3\t2\t6|<cancel>",
         "C 1 IMPVERT 1 [3,2,6] (6)", first, first, false, false},
        {"second mode beyond", Shape::TwoMode, "ImportantVertices1", "1\t5\t6|<cancel>",
         "C 1 IMPVERT 1 [1,5,6] (6)",
         "Input Number of Important Vertices from the Second Mode [1..4].",
         "Input Number of Important Vertices from the Second Mode [1..4].", false, false},
        {"important vertices' decimals", Shape::TwoMode, "ImportantVertices1", "1\t2\t0|<cancel>",
         "C 1 IMPVERT 1 [1,2,0] (6)", decimals, decimals, false, false},
        // One mode: no first count is valid in the dialog; the line's
        // procedure refuses the network and the line holds.
        {"important vertices of one mode", Shape::OneMode, "ImportantVertices1", "1\t2\t6|<cancel>",
         "C 1 IMPVERT 1 [1,2,6] (6)",
         "Input Number of Important Vertices from the First Mode [1..0].", "Not a 2-Mode network!",
         true, false},
        {"centers", Shape::OneMode, "Centers1", "yes|no", "V 1 CENTERS 1 w u", "", "", true, true},
        {"centers, weighted", Shape::NoLines, "Centers1", "no|yes", "V 1 CENTERS 1 u w", "", "",
         true, true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.shape), macroWorld(c.shape);
        menuWorld.answered.push_back("Start with weighted values (degrees of vertices)?");
        menuWorld.answered.push_back("Use weighted algorithm?");
        Outcome menu = menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(!*c.line || macroWorld.Line(c.line), c.holds);
        Outcome macro = macroWorld.Result();
        EXPECT_EQ(menu.messages, Said(c.message));
        EXPECT_EQ(macro.messages, Said(c.lineMessage));
        menu.messages.clear();
        macro.messages.clear();
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.Vectors(), macroWorld.Vectors());
        EXPECT_EQ(menuWorld.Vectors() != 0, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
            if (menuWorld.s.CurrentPartition != nullptr) {
                EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
            }
        }
    }
}

// Without a network the items end without a word.
TEST(CentralityCommandsDrift, MenuEndsWithoutAWord) {
    for (const char* item : {"HubsAuyhorities1", "ImportantVertices1", "Centers1"}) {
        World w(Shape::None);
        EXPECT_TRUE(w.Menu(item).messages.empty()) << item;
        EXPECT_EQ(w.Vectors(), 0u) << item;
    }
}

} // namespace
} // namespace vanzo
