// k-Neighbours of a vertex and from the vertices of a cluster, from their
// menu items and from their macro lines on the same states: the same
// messages and the same partitions and vectors.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

enum class Shape { None, NoLines, Path };

// Arcs 1 -> 2 -> 3 -> 4 of 6 vertices and a cluster of these vertices.
struct NeighbourWorld : World {
    NeighbourWorld(Shape shape, std::vector<vint> cluster) : World(shape == Shape::None ? 0 : 6) {
        // The cluster items ask this on the menu path, while on a macro line the leading C or V
        // decides. It is listed as answered because the expected messages below leave it out.
        answered.push_back("Store results as Vectors not as Partitions?");
        if (shape == Shape::Path)
            for (vint v = 1; v < 4; ++v)
                Arc(v, v + 1);
        // An empty cluster is still handed over, so the refusal cases run with a cluster that
        // exists but has no vertices.
        if (shape != Shape::None)
            Cluster(cluster);
    }
};

// An empty text means no message at all, so it gives an empty list and not a list with one empty
// string.
std::vector<std::string> Said(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

TEST(NeighbourhoodCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        Shape shape;
        std::vector<vint> cluster;
        const char* item;
        // A bar separates dialogs and a tab the fields of one dialog. "2\t1" for All3 matches
        // [2,1,2] on the line: vertex 2, then 1, then the direction, which is 0 for the Input
        // items, 1 for Output and 2 for All.
        const char* answers; // the menu's dialogs
        const char* line;
        const char* message;               // both paths'; "" when none
        bool played = false;               // the line is played from a macro file: it asks again
        const char* lineMessage = nullptr; // the line's, where it differs
    };
    const char* const vertex = "Input Vertex Number or (part of) Vertex Label.";
    const char* const cluster = "Network and nonempty Cluster needed.";
    // A refused vertex makes the menu ask again, so those cases need a second answer that cancels.
    // The line just gives the message and ends.
    const Case Cases[] = {
        {"of a vertex", Shape::Path, {}, "All3", "2\t1", "C 1 NEIG 1 [2,1,2] (6)", ""},
        {"of a vertex, output", Shape::Path, {}, "Output3", "2\t0", "C 1 NEIG 1 [2,0,1] (6)", ""},
        {"without lines", Shape::NoLines, {}, "Input2", "3\t0", "C 1 NEIG 1 [3,0,0] (6)", ""},
        {"vertex beyond the network",
         Shape::Path,
         {},
         "All3",
         "9\t0|<cancel>",
         "C 1 NEIG 1 [9,0,2] (6)",
         vertex},
        {"vertex below 1",
         Shape::Path,
         {},
         "All3",
         "0\t0|<cancel>",
         "C 1 NEIG 1 [0,0,2] (6)",
         vertex},
        {"cancelled", Shape::Path, {}, "All3", "<cancel>", "C 1 NEIG 1 [2,0,2] (6)", "", true},
        {"played", Shape::Path, {}, "All3", "3\t0", "C 1 NEIG 1 [3,0,2] (6)", "", true},
        {"from the cluster", Shape::Path, {1, 3}, "All35", "no|1", "C 1 NEIS 1 1 [1,2] (6)", ""},
        {"from the cluster, vectors",
         Shape::Path,
         {1, 3},
         "Input29",
         "yes|0",
         "V 1 NEIS 1 1 [0,0] (6)",
         ""},
        {"from an empty cluster", Shape::Path, {}, "All35", "", "C 1 NEIS 1 1 [1,2] (6)", cluster},
        {"from an empty cluster, vectors",
         Shape::Path,
         {},
         "All35",
         "",
         "V 1 NEIS 1 1 [1,2] (6)",
         cluster},
        {"from the cluster, cancelled", Shape::Path, {1}, "Output31", "no|<cancel>", "", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        // Two equal worlds, so that the results of one path cannot feed the other.
        NeighbourWorld menuWorld(c.shape, c.cluster), macroWorld(c.shape, c.cluster);
        Outcome menu = menuWorld.Menu(c.item, c.answers);
        if (c.played) {
            macroWorld.s.MacroMode = true;
            const std::string answers = c.answers;
            // A played line takes only the vertex: "3\t0" is cut to "3". "<cancel>" has no tab, so
            // find returns npos and substr keeps the whole text.
            macroWorld.d.AddAnswer(answers.substr(0, answers.find('\t')));
        }
        // A case without a line compares the menu with an untouched world: cancelling must leave
        // no partition or vector behind.
        Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        EXPECT_EQ(menu.messages, Said(c.message));
        EXPECT_EQ(macro.messages, Said(c.lineMessage != nullptr ? c.lineMessage : c.message));
        // The messages were checked above and may differ between the paths, so they are cleared to
        // let the comparison cover the rest.
        menu.messages.clear();
        macro.messages.clear();
        EXPECT_EQ(menu, macro);
        if (!menu.partition.empty()) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
        if (!menu.vector.empty()) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
}

// Without a network the items end without a word.
TEST(NeighbourhoodCommandsDrift, MenuEndsWithoutAWord) {
    NeighbourWorld w(Shape::None, {});
    // No answer is queued here, and the empty records show that no dialog was opened either.
    EXPECT_TRUE(w.Menu("All3").messages.empty());
    EXPECT_TRUE(w.d.Records().empty());
}

} // namespace
} // namespace vanzo
