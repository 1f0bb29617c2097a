// The network changed by the current vector (Vector # Network), from the
// menu items and from the macro lines on the same states: the same messages
// and the same networks.
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::vector<std::string> VectorChangeMessages(const char* m) {
    return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
}

// Network 1 of 4 vertices, arcs 1 -> 3 and 2 -> 4, two modes of 2 when
// `twoMode`; vector 1 of `size` values 1, 2, ...
struct VectorChangeWorld : World {
    VectorChangeWorld(bool twoMode, vint size) : World(4) {
        Arc(1, 3, 2);
        Arc(2, 4, 5);
        if (twoMode)
            s.CurrentNetwork->dimen2 = 2;
        NewVector(s, s.VectorList, s.CurrentVector, size);
        for (vint v = 1; v <= size; ++v)
            s.CurrentVector->p[static_cast<std::size_t>(v)] = static_cast<double>(v + 1);
    }
};

constexpr const char* IncompatibleSizes = "Network and Vector of compatible sizes needed.";

// The item runs the code of the network's modes; the vector has the size of
// the ends it multiplies.
TEST(VectorNetworkChangeDrift, VectorTimesNetworkAgrees) {
    struct Case {
        bool twoMode;
        vint size;
        const char* item;
        const char* line;
        const char* message;
    };
    constexpr Case Cases[] = {
        {false, 4, "Input21", "N 2 VECNET0 1 1", ""},
        {false, 4, "Output22", "N 2 VECNET1 1 1", ""},
        {false, 3, "Output22", "N 2 VECNET1 1 1", IncompatibleSizes},
        {true, 2, "Input21", "N 2 VEC2MNET0 1 1", ""},
        {true, 2, "Output22", "N 2 VEC2MNET1 1 1", ""},
        {true, 4, "Input21", "N 2 VEC2MNET0 1 1", IncompatibleSizes},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        VectorChangeWorld menuWorld(c.twoMode, c.size), macroWorld(c.twoMode, c.size);
        const Outcome menu = menuWorld.Menu(c.item);
        EXPECT_EQ(menu.messages, VectorChangeMessages(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.message == 0);
    }
    // A line of the other modes' code is refused.
    for (const auto& [twoMode, line] :
         {std::pair{true, "N 2 VECNET1 1 1"}, std::pair{false, "N 2 VEC2MNET1 1 1"}}) {
        VectorChangeWorld w(twoMode, 2);
        EXPECT_EQ(w.Macro(line).messages, VectorChangeMessages(IncompatibleSizes)) << line;
        EXPECT_EQ(w.s.NetworkList->nasl, nullptr) << line;
    }
    World none(0);
    EXPECT_EQ(none.Menu("Output22").messages, VectorChangeMessages(IncompatibleSizes));
}

// Remove Lines > Inside Clusters with value: a partition of the network's
// size {1, 2} / {3, 4} and a vector of a value per cluster; the higher
// item's first message is its own, the line's the lower one's.
TEST(VectorNetworkChangeDrift, RemoveLinesByVectorAgrees) {
    struct Case {
        vint parted;        // the partition's size
        vint size;          // the vector's
        const char* answer; // above the limit the menu asks; "": below it, a new network
        const char* item;
        const char* line;
        const char* menuMessage;
        const char* lineMessage;
    };
    constexpr const char* Highest =
        "Dimension of Vector must be equal to the highest cluster number in Partition.";
    constexpr Case Cases[] = {
        {4, 2, "", "lowerthanVector1", "N 2 REMLINCLUVLOWER 1 1 1 [1]", "", ""},
        {4, 2, "", "higherthanVector1", "N 2 REMLINCLUVHIGHER 1 1 1 [1]", "", ""},
        {4, 2, "no", "higherthanVector1", "N 1 REMLINCLUVHIGHER 1 1 1 [0]", "", ""},
        {4, 2, "yes", "lowerthanVector1", "N 2 REMLINCLUVLOWER 1 1 1 [1]", "", ""},
        {4, 3, "", "lowerthanVector1", "N 2 REMLINCLUVLOWER 1 1 1 [1]", Highest, Highest},
        {3, 2, "", "lowerthanVector1", "N 2 REMLINCLUVLOWER 1 1 1 [1]", "Cannot execute operation.",
         "Cannot execute operation."},
        {3, 2, "", "higherthanVector1", "N 2 REMLINCLUVHIGHER 1 1 1 [1]",
         "Network, Partition and Vector needed.", "Cannot execute operation."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        VectorChangeWorld menuWorld(false, c.size), macroWorld(false, c.size);
        for (VectorChangeWorld* w : {&menuWorld, &macroWorld}) {
            w->Arc(3, 4, 1);
            w->Arc(4, 3, 7);
            w->Partition(c.parted, 2);
        }
        if (*c.answer != 0) {
            menuWorld.s.Options.LargeNetworkLimit = 1;
            menuWorld.d.AddAnswer(c.answer);
        }
        const Outcome menu = menuWorld.Menu(c.item);
        EXPECT_EQ(menu.messages, VectorChangeMessages(c.menuMessage));
        Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(macro.messages, VectorChangeMessages(c.lineMessage));
        macro.messages = menu.messages;
        EXPECT_EQ(menu, macro);
    }
}

// The current network's coordinates, which the worlds' outcome leaves out.
std::vector<double> VectorChangeCoordinates(const World& w) {
    std::vector<double> xyz;
    for (const auto& d : w.s.CurrentNetwork->vd)
        if (d != nullptr)
            xyz.insert(xyz.end(), {d->x, d->y, d->z});
    return xyz;
}

// Put Coordinate: a vector of the network's size; the radius takes no
// negative value. A network this small gets a new one without a question.
TEST(VectorNetworkChangeDrift, PutCoordinateAgrees) {
    struct Case {
        const char* item;
        const char* answers;
        vint size;
        bool negative; // the vector's first value below 0
        const char* line;
        const char* menuMessage;
        const char* lineMessage;
    };
    constexpr const char* EqualSize = "Network and Vector of equal size needed.";
    constexpr const char* Positive = "All values in vector must be positive.";
    constexpr Case Cases[] = {
        {"x2", "", 4, false, "N 2 PUTCOORD 1 1 [1,1]", "", ""},
        {"z2", "", 4, true, "N 2 PUTCOORD 1 1 [3,1]", "", ""},
        {"HigherLower2", "", 4, false, "N 2 PUTCOORD 1 1 [5,1]", "", ""},
        {"Radius2", "", 4, true, "N 2 PUTCOORD 1 1 [4,1]", Positive, Positive},
        {"Angle1", "yes", 4, false, "N 2 PUTCOORD 1 1 [7,1]", "", ""},
        {"Angle1", "no", 4, true, "N 2 PUTCOORD 1 1 [6,1]", "", ""},
        {"y2", "", 3, false, "N 2 PUTCOORD 1 1 [2,1]", EqualSize, EqualSize},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        VectorChangeWorld menuWorld(false, c.size), macroWorld(false, c.size);
        for (VectorChangeWorld* w : {&menuWorld, &macroWorld})
            if (c.negative)
                w->s.CurrentVector->p[1] = -0.5;
        menuWorld.answered.push_back("Resize vector values to fit [0-360] interval?");
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menu.messages, VectorChangeMessages(c.menuMessage));
        Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(macro.messages, VectorChangeMessages(c.lineMessage));
        macro.messages = menu.messages;
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(VectorChangeCoordinates(menuWorld), VectorChangeCoordinates(macroWorld));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.menuMessage == 0);
    }
    // The line's coordinate code and vertex records.
    VectorChangeWorld beyond(false, 4);
    EXPECT_EQ(beyond.Macro("N 2 PUTCOORD 1 1 [8,1]").messages,
              VectorChangeMessages("Coordinate code must be 1..7."));
    VectorChangeWorld bareLine(false, 4), bareMenu(false, 4);
    for (VectorChangeWorld* w : {&bareLine, &bareMenu})
        w->s.CurrentNetwork->vd.clear();
    EXPECT_EQ(bareLine.Macro("N 2 PUTCOORD 1 1 [1,1]").messages,
              VectorChangeMessages("Network with vertex coordinates needed."));
    EXPECT_EQ(bareMenu.Menu("x2").messages, VectorChangeMessages(EqualSize));
}

} // namespace
} // namespace vanzo
