// The islands from their menu items and from their macro lines on the same
// states: the same messages and the same partitions, vectors and networks.
#include "core/model/object_lists.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::World;

// Two line islands, {1,2,3} and {4,5}, joined by a weak line; vertex 6
// hangs on by a weak line. The vector weighs 3 and 5 highest.
void Build(World& w, bool lines, vint vectorSize) {
    // A world made for 0 vertices has no network, and the steps below would follow a null pointer.
    if (w.s.CurrentNetwork == nullptr)
        return;
    FillNetworkCombo(w.s, w.s.CurrentNetwork, w.f.Relations);
    if (lines)
        for (const auto& [u, v, value] : {std::tuple{1, 2, 5.0},
                                          {2, 3, 4.0},
                                          {3, 1, 4.0},
                                          {4, 5, 6.0},
                                          {3, 4, 1.0},
                                          {5, 6, 0.5}})
            w.Edge(u, v, value);
    // Size 6 gives the weights 1, 2, 9, 4, 9, 6. Size 4 gives 1, 2, 9, 4, which does not match the
    // six vertices and provokes the refusal. With 0 no vector is made.
    if (vectorSize > 0) {
        NewVector(w.s, w.s.VectorList, w.s.CurrentVector, vectorSize);
        for (vint v = 1; v <= vectorSize; ++v)
            w.s.CurrentVector->p[static_cast<std::size_t>(v)] = v == 3 || v == 5 ? 9 : v;
    }
}

// Each case builds the same state twice, runs the menu item on one copy and the macro line on the
// other, and compares the outcomes. A case without a line checks the menu alone.
TEST(IslandCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        const char* item;
        const char* answers;
        const char* line; // "": the line is not given
        vint n = 6;       // 0: no network
        bool lines = true;
        vint vectorSize = 0;
        const char* menuMessage = "";
        const char* lineMessage = "";
        bool checked = false; // Generate Network with Islands
        vint largeLimit = 0;  // 0: as it is
    };
    // The lower bound of the maximum is the minimum just typed. All cases that reach this message
    // type 3, hence [3..6]: 3 and 2 fails below the range, 3 and 7 above it.
    const char* const minimum = "Input Minimum Size of Island [1..6].";
    const char* const maximum = "Input Maximum Size of Island [3..6].";
    const char* const vectorNeeded = "Network and Vector of equal size needed.";
    // The third number in the ISLANDSLW brackets follows the network option: 2 with the item
    // unchecked, 1 when a new network is made, 0 when the question on a large network is answered
    // no. A refused size brings the dialog back, so those answers end in a cancel.
    const Case Cases[] = {
        {"line islands", "LineWeights1", "2\t3", "C 1 ISLANDSLW2 1 [2,3,2] (6)"},
        {"simple line islands", "LineWeightsSimple1", "1\t6", "C 1 ISLANDSLW1 1 [1,6,2] (6)"},
        {"with a new network", "LineWeights1", "2\t3", "C 1 ISLANDSLW2 1 [2,3,1] (6)", 6, true, 0,
         "", "", true},
        {"in place on a large network", "LineWeights1", "2\t3|no", "C 1 ISLANDSLW2 1 [2,3,0] (6)",
         6, true, 0, "", "", true, 3},
        {"minimum out of range", "LineWeights1", "0\t3|<cancel>", "C 1 ISLANDSLW2 1 [0,3,2] (6)", 6,
         true, 0, minimum, minimum},
        {"maximum below minimum", "LineWeights1", "3\t2|<cancel>", "C 1 ISLANDSLW2 1 [3,2,2] (6)",
         6, true, 0, maximum, maximum},
        {"maximum beyond the network", "LineWeights1", "3\t7|<cancel>",
         "C 1 ISLANDSLW2 1 [3,7,2] (6)", 6, true, 0, maximum, maximum},
        {"cancelled", "LineWeights1", "<cancel>", ""},
        {"without lines", "LineWeights1", "", "", 6, false, 0, "Network needed."},
        {"no network", "LineWeights1", "", "", 0, false, 0},
        {"vertex islands", "VertexWeights1", "1\t3", "C 1 ISLANDSVW2 1 1 [1,3] (6)", 6, true, 6},
        {"simple vertex islands", "VertexWeights21", "1\t6", "C 1 ISLANDSVW1 1 1 [1,6] (6)", 6,
         true, 6},
        {"vertex islands without lines", "VertexWeights1", "1\t2", "C 1 ISLANDSVW2 1 1 [1,2] (6)",
         6, false, 6},
        {"vector of another size", "VertexWeights1", "", "C 1 ISLANDSVW2 1 1 [1,3] (6)", 6, true, 4,
         vectorNeeded, vectorNeeded},
        {"no vector", "VertexWeights1", "", "", 6, true, 0, vectorNeeded},
        {"vertex maximum below minimum", "VertexWeights1", "3\t2|<cancel>",
         "C 1 ISLANDSVW2 1 1 [3,2] (6)", 6, true, 6, maximum, maximum},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(c.n), macroWorld(c.n);
        for (World* w : {&menuWorld, &macroWorld}) {
            Build(*w, c.lines, c.vectorSize);
            // A limit of 3 makes the six-vertex network count as large, which brings up the extra
            // question answered with no. Both worlds get it so that their states stay equal.
            if (c.largeLimit > 0)
                w->s.Options.LargeNetworkLimit = c.largeLimit;
        }
        // Only the menu reads this option here; the macro line carries its own in the brackets.
        menuWorld.f.Remembered.IslandsNetwork = c.checked;
        const auto vectors = ListLength(menuWorld.s.VectorList);
        const drift::Outcome menu = menuWorld.Menu(c.item, c.answers);
        // Without a line the macro world stays as built, and its result serves only to show that
        // it holds no messages.
        const drift::Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        const auto messages = [](const char* m) {
            return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
        };
        EXPECT_EQ(menu.messages, messages(c.menuMessage));
        EXPECT_EQ(macro.messages, messages(c.lineMessage));
        if (*c.line) {
            EXPECT_EQ(menu, macro);
        }
        // Something is made only when a line is given and it is not refused. Cancelled, no network
        // and no vector have no line, so the menu must leave no current partition there.
        const bool made = *c.line && !*c.lineMessage;
        EXPECT_EQ(menuWorld.s.CurrentPartition != nullptr, made);
        if (made) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
        // Line islands also give one new vector, which becomes current. The count is taken from
        // before the command, so it does not depend on what the world started with.
        if (made && std::string(c.item).starts_with("Line")) {
            EXPECT_EQ(ListLength(menuWorld.s.VectorList), vectors + 1);
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
        // This also holds where no line was given: the menu must not have added a network when it
        // was cancelled or refused.
        EXPECT_EQ(ListLength(menuWorld.s.NetworkList), ListLength(macroWorld.s.NetworkList));
    }
}

// The sizes the dialog accepted are proposed the next time, by both items.
TEST(IslandCommandsDrift, SizesAreProposedAgain) {
    World w(6);
    // The vector of size 6 is needed for the second command, as vertex islands refuse to run
    // without one of the network's size.
    Build(w, true, 6);
    w.Menu("LineWeights1", "2\t4");
    EXPECT_EQ(w.f.Remembered.IslandMinimumSize, 2);
    EXPECT_EQ(w.f.Remembered.IslandMaximumSize, 4);
    // Accepting the dialog unchanged takes over the 2 and 4 typed for the line islands, which then
    // show as [2,4] in the partition's title.
    w.Menu("VertexWeights1", "<ok>");
    EXPECT_NE(w.s.CurrentPartition->vsebina.find("[2,4]"), std::string::npos);
}

} // namespace
} // namespace vanzo
