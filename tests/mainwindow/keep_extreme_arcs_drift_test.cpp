// Remove > all Arcs from each Vertex except k with Lowest and k with Highest
// Line Values, from the menu items and from the macro lines on the same
// states: the same messages and the same networks.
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

std::vector<std::string> KeepExtremeMessages(const std::string& m) {
    return m.empty() ? std::vector<std::string>{} : std::vector<std::string>{m};
}

// Network 1 of 4 vertices, arcs 1 -> 2, 1 -> 3 and 1 -> 4 of values 1, 2
// and 2, and an edge 2 - 3 when `edge`. A network this small gets a new one
// without a question.
struct KeepExtremeWorld : World {
    explicit KeepExtremeWorld(bool edge) : World(4) {
        Arc(1, 2, 1);
        Arc(1, 3, 2);
        Arc(1, 4, 2);
        if (edge)
            Edge(2, 3);
    }
};

TEST(KeepExtremeArcsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* k; // the box's answer
        bool ties;     // the check item's, the line's last value
        bool edge;
        const char* line;
        const char* message;
    };
    constexpr Case Cases[] = {
        {"Ascending1", "1", false, false, "N 2 REMLINVALVERT 1 1 1 0", ""},
        {"Ascending1", "2", true, false, "N 2 REMLINVALVERT 1 2 1 1", ""},
        {"Descending1", "1", false, false, "N 2 REMLINVALVERT 1 1 2 0", ""},
        {"Descending1", "1", true, false, "N 2 REMLINVALVERT 1 1 2 1", ""},
        {"Descending1", "0", false, false, "N 2 REMLINVALVERT 1 0 2 0", ""},
        {"Ascending1", "1", false, true, "N 2 REMLINVALVERT 1 1 1 0", "Network must be directed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        KeepExtremeWorld menuWorld(c.edge), macroWorld(c.edge);
        menuWorld.f.Remembered.KeepTiesAtKthValue = c.ties;
        const Outcome menu = menuWorld.Menu(c.item, c.k);
        EXPECT_EQ(menu.messages, KeepExtremeMessages(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.message == 0);
    }
}

// The box asks again without a word until k is in range, the line refuses
// it; a cancelled box and a network without lines end the item without a
// word.
TEST(KeepExtremeArcsDrift, OutOfRangeCancelledOrEmpty) {
    KeepExtremeWorld asked(false);
    EXPECT_TRUE(asked.Menu("Descending1", std::to_string(std::int64_t{Infinity} + 1) + "|1")
                    .messages.empty());
    EXPECT_NE(asked.s.NetworkList->nasl, nullptr);
    KeepExtremeWorld refused(false);
    EXPECT_EQ(
        refused.Macro("N 2 REMLINVALVERT 1 " + std::to_string(std::int64_t{Infinity} + 1) + " 1 0")
            .messages,
        KeepExtremeMessages("Input number of arcs [0.." + IntToString(Infinity) + "]."));
    EXPECT_EQ(refused.s.NetworkList->nasl, nullptr);
    KeepExtremeWorld cancelled(false);
    EXPECT_TRUE(cancelled.Menu("Ascending1", "<cancel>").messages.empty());
    EXPECT_EQ(cancelled.s.NetworkList->nasl, nullptr);
    World empty(4);
    EXPECT_TRUE(empty.Menu("Ascending1").messages.empty());
    EXPECT_TRUE(empty.d.Records().empty());
}

} // namespace
} // namespace vanzo
