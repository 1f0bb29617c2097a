// The critical path method from its menu item and from its macro line on
// the same states: the same messages and the same networks, partitions and
// vectors.
#include "core/model/object_lists.h"
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::World;

// Runs each case in two equal worlds, one through the menu item with scripted answers and one
// through a macro line whose arguments state the same choices, then compares the results. These
// two questions come from the menu path alone, so they are listed as answered and drop out of the
// compared messages. Outcomes are compared part by part because the two paths word the refusal of
// a cycle differently.
constexpr const char* Forget = "Forget values on lines?";
constexpr const char* OnlyPath = "Network is large: Compute Critical Path only?";

TEST(CriticalPathDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        const char* answers;
        const char* line;
        bool lines = true;
        bool cycle = false;
        vint largeLimit = 0; // 0: as it is
        const char* menuMessage = "";
        const char* lineMessage = "";
    };
    // Answering no to forgetting the values pairs with L in the line, yes with 1; critical path
    // only pairs with S, the full result with D. A limit of 3 makes the 4 vertices count as large,
    // which brings the second question.
    const Case Cases[] = {
        {"with line values", "no", "N 2 CPM 1 L D (4)"},
        {"forgetting the values", "yes", "N 2 CPM 1 1 D (4)"},
        {"large, critical path only", "no|yes", "N 2 CPM 1 L S (4)", true, false, 3},
        {"large, with the delays", "yes|no", "N 2 CPM 1 1 D (4)", true, false, 3},
        {"a cycle", "no", "N 2 CPM 1 L D (4)", true, true, 0, "Network is not acyclic.",
         "Cannot execute CPM!"},
        {"without lines", "", "", false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(4), macroWorld(4);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->answered.push_back(Forget);
            w->answered.push_back(OnlyPath);
            if (c.largeLimit > 0)
                w->s.Options.LargeNetworkLimit = c.largeLimit;
            // Two routes lead from 1 to 4: through 2 with a total of 6, through 3 with a total of
            // 2. Once the values are forgotten, both are two lines long.
            if (c.lines)
                for (const auto& [u, v, value] :
                     {std::tuple{1, 2, 3.0}, {2, 4, 3.0}, {1, 3, 1.0}, {3, 4, 1.0}})
                    w->Arc(u, v, value);
            // Closes both routes into cycles.
            if (c.cycle)
                w->Arc(4, 1);
        }
        const drift::Outcome menu = menuWorld.Menu("CPM1", c.answers);
        // A case with no macro line compares the menu with an untouched world, so the item must
        // have changed nothing.
        const drift::Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        const auto messages = [](const char* m) {
            return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
        };
        EXPECT_EQ(menu.messages, messages(c.menuMessage));
        EXPECT_EQ(macro.messages, messages(c.lineMessage));
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.vector, macro.vector);
        // Equal list lengths show that neither path left an extra object behind the current one.
        EXPECT_EQ(ListLength(menuWorld.s.NetworkList), ListLength(macroWorld.s.NetworkList));
        EXPECT_EQ(ListLength(menuWorld.s.VectorList), ListLength(macroWorld.s.VectorList));
        // A result is due only when there is a line and it is not refused; the current network
        // then has a number above the initial 1.
        const bool made = *c.line && !*c.lineMessage;
        EXPECT_EQ(menuWorld.s.CurrentNetwork->oznaka_tabele > 1, made);
        if (made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
}

} // namespace
} // namespace vanzo
