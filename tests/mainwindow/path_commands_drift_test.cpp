// The paths between two vertices from their menu items and from their macro
// lines on the same states: the same messages and the same networks and
// partitions.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

enum class Shape { None, NoLines, Path };

// Arcs 1 -> 2 -> 3 -> 4 of 6 vertices.
struct PathWorld : World {
    explicit PathWorld(Shape shape) : World(shape == Shape::None ? 0 : 6) {
        answered.push_back("Forget values on lines?");
        answered.push_back("Identify vertices in source network?");
        if (shape == Shape::Path)
            for (vint v = 1; v < 4; ++v)
                Arc(v, v + 1, 2);
    }
};

std::vector<std::string> Said(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

TEST(PathCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        Shape shape;
        const char* item;
        const char* answers; // the menu's dialogs
        const char* line;
        const char* menuMessage; // "" when none
        const char* lineMessage;
        bool made;           // a new network
        bool played = false; // the line is played from a macro file: it asks again
    };
    const char* const ends = "Terminal Vertex:\nInput Vertex Number or (part of) Vertex "
                             "Label.\nInitial and Terminal Vertices must be different.";
    const Case Cases[] = {
        {"one shortest path, values", Shape::Path, "Oneshortest1", "1\t4|no|no",
         "N 2 SHPLN 1 [1,4] (4)", "", "", true},
        {"one shortest path, identified", Shape::Path, "Oneshortest1", "2\t4|yes|yes",
         "N 2 SHP1C 1 [2,4] (3)", "", "", true},
        {"all shortest paths", Shape::Path, "Allshortest1", "1\t3|yes|yes",
         "N 2 SHPA1C 1 [1,3,0.0000] (3)", "", "", true},
        {"walks", Shape::Path, "Porecje1", "1\t4|no|no|6", "N 2 SHPALN 1 [1,4,6.0000] (4)", "", "",
         true},
        // Without lines nothing is reached: the Report says so, the line
        // warns as well and holds.
        {"no lines", Shape::NoLines, "Oneshortest1", "1\t2|yes|no", "N 2 SHP1N 1 [1,2] (2)", "",
         "Cannot reach 2 from 1", false},
        {"not reached", Shape::Path, "Allshortest1", "4\t1|yes|no", "N 2 SHPA1N 1 [4,1,0.0000] (2)",
         "", "Cannot reach 1 from 4", false},
        {"vertex beyond the network", Shape::Path, "Oneshortest1", "1\t9|<cancel>",
         "N 2 SHP1N 1 [1,9] (2)", ends, ends, false},
        {"vertex below 1", Shape::Path, "Allshortest1", "1\t0|<cancel>",
         "N 2 SHPA1N 1 [1,0,0.0000] (2)", ends, ends, false},
        {"equal vertices", Shape::Path, "Oneshortest1", "3\t3|<cancel>", "N 2 SHP1N 1 [3,3] (2)",
         ends, ends, false},
        // The walks' maximum length: the dialog asks again without a word
        // until it is above 0.
        {"negative length", Shape::Path, "Porecje1", "1\t4|no|no|-1|<cancel>", "", "", "", false},
        {"cancelled", Shape::Path, "Oneshortest1", "<cancel>", "N 2 SHP1N 1 [1,4] (4)", "", "",
         false, true},
        {"played", Shape::Path, "Oneshortest1", "2\t3|yes|no", "N 2 SHP1N 1 [2,3] (2)", "", "",
         true, true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        PathWorld menuWorld(c.shape), macroWorld(c.shape);
        const Outcome before = menuWorld.Result();
        Outcome menu = menuWorld.Menu(c.item, c.answers);
        if (c.played) {
            macroWorld.s.MacroMode = true;
            const std::string answers = c.answers;
            macroWorld.d.AddAnswer(answers.substr(0, answers.find('|')));
        }
        Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        EXPECT_EQ(menu.messages, Said(c.menuMessage));
        EXPECT_EQ(macro.messages, Said(c.lineMessage));
        menu.messages.clear();
        macro.messages.clear();
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
        if (!menu.partition.empty()) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
}

// Without a network the items end without a word.
TEST(PathCommandsDrift, MenuEndsWithoutAWord) {
    for (const char* item : {"Oneshortest1", "Allshortest1", "Porecje1"}) {
        PathWorld w(Shape::None);
        EXPECT_TRUE(w.Menu(item).messages.empty()) << item;
        EXPECT_TRUE(w.d.Records().empty()) << item;
    }
}

// The vertices are kept for the next path command; the terminal one is
// proposed within the network.
TEST(PathCommandsDrift, VerticesAreKept) {
    PathWorld w(Shape::Path);
    w.Menu("Oneshortest1", "2\t4|yes|no");
    EXPECT_EQ(w.f.Remembered.PathInitialVertex, 2);
    EXPECT_EQ(w.f.Remembered.PathTerminalVertex, 4);
    w.f.Remembered.PathTerminalVertex = 9;
    w.s.CurrentNetwork = w.s.NetworkList;
    w.Menu("Allshortest1", "<ok>|yes|no");
    EXPECT_EQ(w.f.Remembered.PathTerminalVertex, 6);
}

} // namespace
} // namespace vanzo
