// Maximum Flow between Two Vertices from its menu item and from its macro
// line on the same states: the same messages and the same networks and
// partitions.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

// Arcs 1 -> 2 -> 3 -> 4 of value 2 and 1 -> 3 of value 1, of 5 vertices.
struct FlowWorld : World {
    explicit FlowWorld(bool lines = true) : World(5) {
        answered.push_back("Forget values on lines?");
        answered.push_back("Identify vertices in source network?");
        if (lines) {
            for (vint v = 1; v < 4; ++v)
                Arc(v, v + 1, 2);
            Arc(1, 3, 1);
        }
    }
};

std::vector<std::string> Said(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

TEST(TwoVertexFlowDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        const char* answers; // the menu's dialogs
        const char* line;
        const char* message; // "" when none
        bool made;           // a new network
        bool played = false; // the line is played from a macro file: it asks again
    };
    const char* const ends = "Terminal Vertex:\nInput Vertex Number or (part of) Vertex "
                             "Label.\nInitial and Terminal Vertices must be different.";
    const Case Cases[] = {
        {"line values", "1\t4|no|no", "N 2 MAXFLN 1 [1,4] (4)", "", true},
        {"capacity 1, identified", "1\t4|yes|yes", "N 2 MAXF1C 1 [1,4] (4)", "", true},
        {"vertex beyond the network", "1\t9|<cancel>", "N 2 MAXFLN 1 [1,9] (4)", ends, false},
        {"vertex below 1", "1\t0|<cancel>", "N 2 MAXFLN 1 [1,0] (4)", ends, false},
        {"equal vertices", "3\t3|<cancel>", "N 2 MAXFLN 1 [3,3] (4)", ends, false},
        {"cancelled", "<cancel>", "N 2 MAXFLN 1 [1,4] (4)", "", false, true},
        {"played", "2\t4|no|no", "N 2 MAXFLN 1 [1,3] (4)", "", true, true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        FlowWorld menuWorld, macroWorld;
        const Outcome before = menuWorld.Result();
        Outcome menu = menuWorld.Menu("SelectedPair1", c.answers);
        if (c.played) {
            macroWorld.s.MacroMode = true;
            const std::string answers = c.answers;
            macroWorld.d.AddAnswer(answers.substr(0, answers.find('|')));
        }
        Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Said(c.message));
        EXPECT_EQ(macro.messages, Said(c.message));
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// Without a network or without lines the item ends without a word; a line
// whose code word has other letters does not know the command.
TEST(TwoVertexFlowDrift, RefusalsOfEachPath) {
    World none(0);
    EXPECT_TRUE(none.Menu("SelectedPair1").messages.empty());
    FlowWorld empty(false);
    EXPECT_TRUE(empty.Menu("SelectedPair1").messages.empty());
    EXPECT_TRUE(empty.d.Records().empty());
    FlowWorld w;
    EXPECT_EQ(w.Macro("N 2 MAXFXN 1 [1,4] (4)").messages,
              Said("Unknown command: N 2 MAXFXN 1 [1,4] (4)"));
    EXPECT_EQ(w.s.CurrentNetwork, w.s.NetworkList);
}

// The source and the sink are kept for the next dialog, the sink proposed
// within the network.
TEST(TwoVertexFlowDrift, VerticesAreKept) {
    FlowWorld w;
    w.Menu("SelectedPair1", "2\t4|no|no");
    EXPECT_EQ(w.f.Remembered.FlowSourceVertex, 2);
    EXPECT_EQ(w.f.Remembered.FlowSinkVertex, 4);
    EXPECT_EQ(w.f.Remembered.PathInitialVertex, 0);
}

} // namespace
} // namespace vanzo
