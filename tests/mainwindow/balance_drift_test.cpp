// Structural balance partitioning from the Options window's signed page (its
// RUN button), from Structural Balance Inconsistency and from the BALANCE
// lines on the same states: the same messages, the same partitions and the
// same log line, which replays what the button ran.
#include "mainwindow/command_drift_world.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/menus/balance_menu_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

constexpr const char* EqualSize = "Network and Partition of equal size needed.";
constexpr const char* OneModeEqualSize = "1-Mode Network and Partition of equal size needed.";

// The page's values as the line writes them: 3 repetitions, alpha 0.5, 1 null
// block (relaxed and two-mode), minimum sizes 1 and the penalty 0.25 (reals
// that single precision holds exactly).
void PageValues(OptionsModel& m) {
    m.Edit10 = "3";
    m.alpha = "0.50";
    m.Edit11 = "1";
    m.Edit12 = "1";
    m.Edit13 = "1";
    m.Edit14 = "0.250000";
}

// A one-mode signed network of 6 vertices (two positive triangles joined by
// a negative edge) or, with `rows`, a two-mode one of 2 rows and 4 columns;
// a partition of `partitionSize` vertices (none for 0): clusters 1 1 1 2 2 2,
// or rows 1 2 and columns 3 3 4 4 (`fitting` false: a column in cluster 2).
// The second partition selector names partition 2 (vertex 1 fixed to
// cluster 1, the others free) when `second`.
struct BalanceWorld : drift::World {
    BalanceWorld(bool network, vint rows, vint partitionSize, bool fitting = true,
                 bool second = false)
        : drift::World(0) {
        f.Rng.FixClockSeeds(5);
        ctx.selectors = MainWindowSelectors(f);
        s.Hooks.AppendLogLine = [this](const std::string& line) { logged = line; };
        PageValues(s.Options);
        if (!network)
            return;
        NewCurrentNetwork(s, 6, rows);
        if (rows == 0) {
            for (vint base : {0, 3}) {
                Edge(base + 1, base + 2);
                Edge(base + 2, base + 3);
                Edge(base + 1, base + 3);
            }
            Edge(3, 4, -1);
        } else {
            for (const auto& [u, v, value] :
                 {std::tuple{1, 3, 1}, {1, 4, 1}, {2, 5, 1}, {2, 6, 1}, {1, 5, -1}})
                Edge(u, v, value);
        }
        if (partitionSize == 0)
            return;
        Partition(partitionSize, 3);
        clu1* start = s.CurrentPartition;
        if (rows != 0)
            for (vint v = 1; v <= partitionSize; ++v)
                start->p[static_cast<std::size_t>(v)] = v <= 2 ? v : v <= 4 ? 3 : 4;
        if (!fitting)
            start->p[3] = 2;
        if (second) {
            Partition(6, 6);
            for (vint v = 2; v <= 6; ++v)
                s.CurrentPartition->p[static_cast<std::size_t>(v)] = 0;
            s.CurrentPartition->vsebina = "2. Fixed";
            f.Drugipart.Visible = true;
            f.Drugipart.Text = s.CurrentPartition->vsebina;
            s.CurrentPartition = start;
        }
    }
    std::string logged;
};

TEST(BalanceDrift, RunButtonAndLineAgree) {
    struct Case {
        const char* what;
        bool network;
        vint rows, partition;
        bool fitting;
        void (*boxes)(OptionsModel&);
        const char* line;          // what the button logs when it runs
        const char* runSays;       // "" when it runs
        const char* lineSays;      // nullptr: as the button
        const char* unmapped = ""; // why the line cannot map its objects
    };
    const auto plain = [](OptionsModel&) {};
    const auto relaxed = [](OptionsModel& m) { m.RelaxedBalance = true; };
    const auto diagonal = [](OptionsModel& m) { m.RelaxedBalance = m.CheckBox18 = true; };
    const auto prespecified = [](OptionsModel& m) { m.RelaxedBalance = m.RelPrespec = true; };
    const auto twoModePrespecified = [](OptionsModel& m) { m.RelPrespec = true; };
    constexpr const char* NotCompatible =
        "Partition is not compatible with selected 2-mode network.";
    const Case cases[] = {
        {"plain", true, 0, 6, true, plain, "C 2 BALANCE 1 1 [3 0.500 0 1 0 0] (6)", "", nullptr},
        {"relaxed", true, 0, 6, true, relaxed, "C 2 BALANCE1M 1 1 [3 0.500 1 1 0 0.25000] (6)", "",
         nullptr},
        {"relaxed, diagonal blocks positive or null", true, 0, 6, true, diagonal,
         "C 2 BALANCE1P 1 1 [3 0.500 1 1 0 0.25000] (6)", "", nullptr},
        {"prespecified", true, 0, 6, true, prespecified,
         "C 2 BALANCE1M_PRE 1 1 [3 0.500 1 0 0 0.25000] (6)", "", nullptr},
        // "Relaxed balance" plays no part for a two-mode network.
        {"two-mode", true, 2, 6, true, relaxed, "C 2 BALANCE2M 1 1 [3 0.500 1 1 1 0.25000] (6)", "",
         nullptr},
        {"two-mode prespecified", true, 2, 6, true, twoModePrespecified,
         "C 3 BALANCE2M_PRE 1 1 [3 0.500 0 1 1 0.25000] (6)", "", nullptr},
        {"no network", false, 0, 0, true, plain, "C 2 BALANCE 1 1 [3 0.500 0 1 0 0] (6)", EqualSize,
         nullptr, "There is no Network 1 in memory."},
        {"no partition", true, 0, 0, true, relaxed, "C 2 BALANCE1M 1 1 [3 0.500 1 1 0 0.25000] (6)",
         EqualSize, nullptr, "There is no Partition 1 in memory."},
        {"a partition of another size, relaxed", true, 0, 5, true, relaxed,
         "C 2 BALANCE1M 1 1 [3 0.500 1 1 0 0.25000] (5)", EqualSize, nullptr},
        {"a partition of another size, plain", true, 0, 5, true, plain,
         "C 2 BALANCE 1 1 [3 0.500 0 1 0 0] (5)", EqualSize, OneModeEqualSize},
        {"a column's cluster among the rows'", true, 2, 6, false, plain,
         "C 2 BALANCE2M 1 1 [3 0.500 1 1 1 0.25000] (6)", NotCompatible, nullptr},
    };
    const auto said = [](const char* text) {
        return *text ? std::vector<std::string>{text} : std::vector<std::string>{};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BalanceWorld run(c.network, c.rows, c.partition, c.fitting),
            line(c.network, c.rows, c.partition, c.fitting);
        c.boxes(run.s.Options);
        c.boxes(line.s.Options);
        const Outcome before = run.Result();
        SignedPartitioningRunClick(run.f);
        const Outcome button = run.Result();
        Outcome replayed = line.Macro(c.line);
        EXPECT_EQ(button.messages, said(c.runSays));
        EXPECT_EQ(run.logged, *c.runSays ? "" : c.line);
        if (*c.unmapped) {
            EXPECT_TRUE(replayed.messages.empty());
            EXPECT_EQ(line.ctx.FailureReason, c.unmapped);
            EXPECT_EQ(button.partition, replayed.partition);
            continue;
        }
        EXPECT_EQ(replayed.messages, said(c.lineSays != nullptr ? c.lineSays : c.runSays));
        replayed.messages = button.messages;
        EXPECT_EQ(button, replayed);
        EXPECT_EQ(run.logged, line.logged);
        EXPECT_EQ(button.partition != before.partition, !*c.runSays);
        if (!*c.runSays) {
            // The new partitions are in the selector, the last current.
            EXPECT_EQ(run.f.Clustering.Text, run.s.CurrentPartition->vsebina);
        }
    }
}

// The second partition fixes vertex 1 to cluster 1 on both paths; without
// the selector shown neither path has it, and both refuse the constraint.
TEST(BalanceDrift, ConstraintsTakeTheSelectorsObjects) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        BalanceWorld run(true, 0, 6, true, true), line(true, 0, 6, true, true);
        for (BalanceWorld* w : {&run, &line}) {
            w->s.Options.RelaxedBalance = w->s.Options.RelPrespec = w->s.Options.Use2ndP = true;
            w->f.Drugipart.Visible = shown;
        }
        SignedPartitioningRunClick(run.f);
        Outcome replayed = line.Macro("C 3 BALANCE1M_PRE 1 1 [3 0.500 1 0 0 0.25000] (6)");
        EXPECT_EQ(run.Result(), replayed);
        EXPECT_EQ(run.logged, line.logged);
        EXPECT_EQ(replayed.messages.empty(), shown);
        EXPECT_EQ(run.logged.empty(), !shown);
    }
}

// The line's own refusals, which the page's edits and the Inconsistency
// item's box cannot give: alpha out of 0..1 (every form, before the network
// and partition are looked at) and a location of the null blocks above 2.
TEST(BalanceDrift, LineRefusesValuesThePageDoesNotAccept) {
    constexpr const char* Alpha = "Input Importance of Neg/Pos errors (alpha) [0.00..1.00]";
    constexpr const char* Location = "Location of Null blocks must be 0, 1 or 2.";
    const struct {
        const char* line;
        vint partition;
        const char* says;
    } cases[] = {
        // Alpha before the plain form's partition of another size.
        {"C 2 BALANCE 1 1 [3 1.500 0 1 0 0] (5)", 5, Alpha},
        {"C 2 BALANCE2M_PRE 1 1 [3 1.010 0 1 1 0.25000] (6)", 6, Alpha},
        {"C 2 BALANCE1P 1 1 [3 0.500 1 1 3 0.25000] (6)", 6, Location},
        {"C 2 BALANCE1MX 1 1 [3 0.500 1 1 5 0.25000] (6)", 6, Location},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BalanceWorld w(true, 0, c.partition);
        EXPECT_EQ(w.Macro(c.line).messages, std::vector<std::string>{c.says});
        EXPECT_EQ(w.logged, "");
        EXPECT_EQ(w.s.PartitionList->nasl, nullptr);
    }
}

// A line's numbers carry no sign: a "-1" null block is 1, as the page's
// edits, which take no negative number, give it to the RUN button.
TEST(BalanceDrift, NegativeNumbersOfALineLoseTheirSign) {
    BalanceWorld run(true, 0, 6), line(true, 0, 6);
    run.s.Options.RelaxedBalance = line.s.Options.RelaxedBalance = true;
    SignedPartitioningRunClick(run.f);
    const Outcome replayed = line.Macro("C 2 BALANCE1M 1 1 [3 0.500 -1 1 0 0.25000] (6)");
    EXPECT_TRUE(replayed.messages.empty());
    EXPECT_EQ(run.Result(), replayed);
    EXPECT_EQ(line.logged, "C 2 BALANCE1M 1 1 [3 0.500 1 1 0 0.25000] (6)");
    EXPECT_EQ(run.logged, line.logged);
}

// Structural Balance Inconsistency against the BALANCE line of 0 repetitions:
// the same Report line and log line; alpha kept with 2 decimals; a two-mode
// network, or a partition of another size, refused alike; Cancel does nothing.
TEST(BalanceDrift, InconsistencyItemAndLineAgree) {
    const struct {
        const char* what;
        vint rows, partition;
        const char* answer;
        const char* line;
        const char* says;
    } cases[] = {
        {"alpha 0.75", 0, 6, "0.75", "C 1 BALANCE 1 1 [0 0.750 0 1 0 0] (6)", ""},
        {"a two-mode network", 2, 6, "", "C 1 BALANCE 1 1 [0 0.750 0 1 0 0] (6)", OneModeEqualSize},
        {"a partition of another size", 0, 5, "", "C 1 BALANCE 1 1 [0 0.750 0 1 0 0] (5)",
         OneModeEqualSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BalanceWorld menu(true, c.rows, c.partition), line(true, c.rows, c.partition);
        const Outcome item = menu.Menu("Str1", c.answer);
        const Outcome replayed = line.Macro(c.line);
        const std::vector<std::string> want =
            *c.says ? std::vector<std::string>{c.says} : std::vector<std::string>{};
        EXPECT_EQ(item.messages, want);
        EXPECT_EQ(item, replayed);
        EXPECT_EQ(menu.logged, line.logged);
        EXPECT_EQ(menu.logged, *c.says ? "" : c.line);
        EXPECT_EQ(menu.s.Options.alpha, *c.says ? "0.50" : "0.75");
    }
    BalanceWorld cancelled(true, 0, 6);
    EXPECT_TRUE(cancelled.Menu("Str1", "<cancel>").messages.empty());
    EXPECT_EQ(cancelled.logged, "");
    EXPECT_EQ(cancelled.s.Options.alpha, "0.50");
    // Out of range: the box asks again without a word.
    BalanceWorld outOfRange(true, 0, 6);
    EXPECT_TRUE(outOfRange.Menu("Str1", "1.5|<cancel>").messages.empty());
    EXPECT_EQ(outOfRange.logged, "");
}

} // namespace
} // namespace vanzo
