// A blockmodeling window's RUN button beside the BLOCKMODEL1M / BLOCKMODEL2M
// line, with the windows connected as the program connects them: from the
// same network, partition and start mode, the same messages, partition and
// log line. The button's own refusals (a partition of another size, said
// with "!") come before the run's, which the line gets.
#include "command_drift_world.h"

#include "blockmodel/blockmodeling_window.h"
#include "mainwindow/blockmodeling_wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

struct BlockmodelingPath {
    explicit BlockmodelingPath(vint n, vint rows) : w(0) {
        w.f.Rng.FixClockSeeds(3);
        ConnectBlockmodelingWindows(w.f, one, two);
        ConnectBlockmodelingMacro(w.ctx, one, two);
        w.s.Hooks.AppendLogLine = [this](const std::string& line) { logged = line; };
        if (n == 0)
            return;
        NewCurrentNetwork(w.s, n, rows);
        // Rows 1..3 send to the vertices above them.
        for (vint i = 1; i <= 3; ++i)
            for (vint j = 4; j <= n; ++j)
                w.Arc(i, j);
    }
    BlockmodelingWindow& Window(bool twoMode) {
        return twoMode ? static_cast<BlockmodelingWindow&>(two)
                       : static_cast<BlockmodelingWindow&>(one);
    }

    drift::World w;
    TForm1m one{w.s};
    Tform2m two{w.s};
    std::string logged;
};

TEST(BlockmodelingDrift, RunButtonAndLineAgree) {
    struct Case {
        const char* name;
        bool twoMode, randomStart;
        vint n, rows;     // the network (none for 0), its rows when two-mode
        vint partitioned; // a partition of this size, split after 3; none for 0
        const char* line;
        std::vector<std::string> buttonSays, lineSays; // the line's, when it differs
    };
    const std::vector<Case> cases = {
        {"optimised", false, false, 6, 0, 6, "C 2 BLOCKMODEL1M 1 (6)", {}, {}},
        {"random start", false, true, 6, 0, 0, "C 1 BLOCKMODEL1M 1 (6)", {}, {}},
        {"two-mode, optimised", true, false, 7, 3, 7, "C 2 BLOCKMODEL2M 1 (7)", {}, {}},
        {"two-mode window, one-mode network",
         true,
         false,
         6,
         0,
         6,
         "C 2 BLOCKMODEL2M 1 (6)",
         {"2-Mode network needed."},
         {}},
        {"partition of another size",
         false,
         false,
         6,
         0,
         5,
         "C 2 BLOCKMODEL1M 1 (6)",
         {"Network and Partition of equal size needed!"},
         {"Network and Partition of equal size needed."}},
        {"no partition",
         false,
         false,
         6,
         0,
         0,
         "C 2 BLOCKMODEL1M 1 (6)",
         {"Network and Partition of equal size needed!"},
         {"Network and Partition of equal size needed."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<drift::Outcome> outcomes;
        std::vector<std::string> logs;
        for (bool button : {true, false}) {
            BlockmodelingPath p(c.n, c.rows);
            if (c.partitioned != 0)
                p.w.Partition(c.partitioned, 3);
            p.w.f.Remembered.BlockmodelRandomStart = c.randomStart;
            BlockmodelingWindow& window = p.Window(c.twoMode);
            window.LoadBlockModel(c.randomStart, ModelFileSource::None);
            window.State.repetitionsCaption = "3 repetitions";
            if (button)
                window.RUNClick();
            else
                p.w.Macro(c.line);
            outcomes.push_back(p.w.Result());
            logs.push_back(p.logged);
        }
        EXPECT_EQ(outcomes[0].messages, c.buttonSays);
        EXPECT_EQ(outcomes[1].messages, c.lineSays.empty() ? c.buttonSays : c.lineSays);
        outcomes[1].messages = outcomes[0].messages;
        EXPECT_EQ(outcomes[0], outcomes[1]);
        EXPECT_EQ(logs[0], logs[1]);
        if (c.buttonSays.empty())
            EXPECT_EQ(logs[0], c.line);
        else
            EXPECT_EQ(logs[0], "");
    }
}

// Without a network the button does nothing; the line cannot map one.
TEST(BlockmodelingDrift, NoNetwork) {
    BlockmodelingPath button(0, 0);
    button.one.RUNClick();
    EXPECT_TRUE(button.w.Result().messages.empty());
    BlockmodelingPath line(0, 0);
    line.w.Macro("C 1 BLOCKMODEL1M 1 (6)");
    EXPECT_EQ(button.logged, "");
    EXPECT_EQ(line.logged, "");
    EXPECT_EQ(line.w.s.PartitionCounter, button.w.s.PartitionCounter);
}

} // namespace
} // namespace vanzo
