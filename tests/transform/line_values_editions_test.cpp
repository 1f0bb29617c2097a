// Line-value arithmetic: each formula, its title and log line, the checks
// that refuse, and division by 0 following the Options' division results.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/scripted_dialogs.h"
#include "support/network_test_util.h"
#include "transform/line_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {
namespace {

// Applies each line-value function to a few known values and compares the new values, the title,
// the log line and any message shown. The fixture's Session reports to scripted dialogs and to a
// log; Make replaces its current network, and Values reads the lines back in the order of the ring
// of all lines. The formula table instead uses a new Session per case, which keeps the network
// numbers in titles and log lines independent of earlier cases.
class LineValues : public ::testing::Test {
protected:
    void SetUp() override {
        s.dialogs = &d;
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
    }
    // A network of 4 vertices whose lines have these values.
    net1& Make(const std::vector<double>& values) {
        NewCurrentNetwork(s, 4, 0);
        // The heads run 2, 3, 4, 1, so up to three values give arcs to different vertices; a
        // fourth would become a loop at vertex 1.
        vint to = 1;
        for (double v : values)
            AddLine(*s.CurrentNetwork, 1, to++ % 4 + 1, 1, 1, v, false);
        return *s.CurrentNetwork;
    }
    static std::vector<double> Values(const net1& net) {
        std::vector<double> out;
        for (const lines* l : testing::AllLines(net))
            out.push_back(l->val);
        return out;
    }
    // Returns an empty string when no message was shown, so a missing message fails the comparison
    // instead of reading back() of an empty vector.
    std::string LastMessage() const {
        const std::vector<std::string> t = d.MessageTexts();
        return t.empty() ? "" : t.back();
    }
    Session s;
    ScriptedDialogs d;
    std::vector<std::string> log;
};

TEST_F(LineValues, EachFormulaWithItsTitleAndLogLine) {
    struct Case {
        const char* name;
        std::vector<double> before;
        std::function<void(Session&)> run;
        std::vector<double> after;
        std::string title;
        std::string logLine;
    };
    // The title and log line are kept without the leading network number, which depends on whether
    // the case copies: multiply passes true and yields network 2, the others change network 1.
    // Some values pin down a rule: truncation goes toward 0 (-2.7 gives -2), signed setting leaves
    // 0 at 0, and Max is the largest signed value, so -1 and -2 are divided by -1 and give 1 and
    // 2.
    const std::vector<Case> cases = {
        {"multiply",
         {1, -2},
         [](Session& s) { MultiplyLineValues(s, 2.5, true); },
         {2.5, -5},
         ". Multiplying line values of N1 by 2.5000 (4)",
         "MULLINVAL 1 by 2.5000 1 (4)"},
        {"divide",
         {5, -1},
         [](Session& s) { DivideLineValues(s, 2, false); },
         {2.5, -0.5},
         ". Dividing line values of N1 by 2.0000 (4)",
         "DIVLINVAL 1 by 2.0000 0 (4)"},
        {"add",
         {1},
         [](Session& s) { AddConstantToLineValues(s, -3, false); },
         {-2},
         ". Adding constant -3.0000 to line values of N1 (4)",
         "ADDLINVAL 1 -3.0000 0 (4)"},
        {"min",
         {0.5, 3},
         [](Session& s) { MinOfLineValuesAndConstant(s, 1, false); },
         {0.5, 1},
         ". Minimum of line value and constant 1.0000 of N1 (4)",
         "MINCONSTLINVAL 1 1.0000 0 (4)"},
        {"max",
         {0.5, 3},
         [](Session& s) { MaxOfLineValuesAndConstant(s, 1, false); },
         {1, 3},
         ". Maximum of line value and constant 1.0000 of N1 (4)",
         "MAXCONSTLINVAL 1 1.0000 0 (4)"},
        {"signed",
         {3, -0.5, 0},
         [](Session& s) { SetLineValuesToOne(s, false, true); },
         {1, -1, 0},
         ". All positive line values of N1 set to 1, negative set to -1 (4)",
         "SETLINEVALSIGNED1 1 0 (4)"},
        {"one",
         {3, -0.5},
         [](Session& s) { SetLineValuesToOne(s, false, false); },
         {1, 1},
         ". All line values of N1 set to 1 (4)",
         "SETLINEVAL1 1 0 (4)"},
        {"truncate",
         {-2.7, 2.7},
         [](Session& s) { TruncateLineValues(s, false); },
         {-2, 2},
         ". Truncating line values of N1 (4)",
         "TRUNCLINVAL 1 0 (4)"},
        {"abs sqrt",
         {-9, 4},
         [](Session& s) { AbsSqrtLineValues(s, false); },
         {3, 2},
         ". Square root of absolute line values of N1 (4)",
         "ABSSQRTLINVAL 1 0 (4)"},
        {"sum",
         {1, 1, 2},
         [](Session& s) { NormalizeLineValues(s, "Sum", false); },
         {0.25, 0.25, 0.5},
         ". Normalize line values of N1 according to their Sum (4)",
         "NORSUMLINVAL 1 0 (4)"},
        {"max norm",
         {-1, -2},
         [](Session& s) { NormalizeLineValues(s, "Max", false); },
         {1, 2},
         ". Normalize line values of N1 according to their Max (4)",
         "NORMAXLINVAL 1 0 (4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session fresh;
        std::vector<std::string> logged;
        fresh.Hooks.AppendLogLine = [&logged](const std::string& l) { logged.push_back(l); };
        // Built by hand because Make works on the fixture's session; the arcs are laid out the
        // same way.
        NewCurrentNetwork(fresh, 4, 0);
        vint to = 1;
        for (double v : c.before)
            AddLine(*fresh.CurrentNetwork, 1, to++ % 4 + 1, 1, 1, v, false);
        c.run(fresh);
        // Exact comparison works because all expected results, such as 0.25 and -0.5, are exact in
        // binary.
        EXPECT_EQ(Values(*fresh.CurrentNetwork), c.after);
        const std::string number = std::to_string(fresh.CurrentNetwork->oznaka_tabele);
        EXPECT_EQ(fresh.CurrentNetwork->vsebina, number + c.title);
        // Guards back() below; a failure here ends the whole test, so the later cases do not run.
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), "N " + number + " " + c.logLine);
    }
}

TEST_F(LineValues, PowerExpAndLnCheckFirst) {
    net1& net = Make({4, 9});
    EXPECT_TRUE(PowerLineValues(s, 0.5, false));
    // Roots may be off in the last digits, hence the tolerance.
    EXPECT_NEAR(Values(net)[0], 2, 1e-12);
    EXPECT_NEAR(Values(net)[1], 3, 1e-12);
    // The title gives the exponent with three decimals, the log line with four.
    EXPECT_EQ(net.vsebina, "1. Power (0.500) of line values of N1 (4)");
    EXPECT_EQ(log.back(), "N 1 POWERLINVAL 1 to 0.5000 0 (4)");

    // Taken after the one successful call, so that the refusals below can be shown to add no log
    // line.
    const std::size_t logged = log.size();
    // The second value alone causes the refusal: 25 itself is accepted at the end of this test.
    Make({25, 25.0001});
    EXPECT_FALSE(ExpLineValues(s, true));
    EXPECT_EQ(LastMessage(), "Line values must be smaller than 25!");
    // A single 0 among the values is enough to refuse both the logarithm and the power, even for
    // the exponent 2.
    Make({1, 0});
    EXPECT_FALSE(LnLineValues(s, true));
    EXPECT_FALSE(PowerLineValues(s, 2, true));
    EXPECT_EQ(LastMessage(), "Line values must be positive!");
    Make({1e10});
    EXPECT_FALSE(PowerLineValues(s, 2, true));
    EXPECT_EQ(LastMessage(), "Line value or exponent too large!");
    Make({1e300});
    EXPECT_FALSE(TruncateLineValues(s, true));
    EXPECT_EQ(LastMessage(), "Line values too large to truncate!");
    EXPECT_EQ(log.size(), logged); // nothing logged, no copies made
    // Five networks were made by Make, and the counter holds the number the next one will get.
    // Every refused call asked for a copy, so a copy made before the check would have raised it
    // further.
    EXPECT_EQ(s.NetworkCounter, 6);
    Make({25});
    EXPECT_TRUE(ExpLineValues(s, false));
}

TEST_F(LineValues, DivisionByZeroFollowsTheOptions) {
    s.Options.DivideByZeroResult = 77;
    s.Options.ZeroByZeroResult = -1;
    net1& net = Make({1, -1, 0});
    // The values add up to 0. The message is only a notice: the division still takes place, with 1
    // and -1 both giving 77 whatever their sign, and 0 by 0 giving -1.
    NormalizeLineValues(s, "Sum", false);
    EXPECT_EQ(LastMessage(), "Sum of line values is 0!");
    EXPECT_EQ(Values(net), (std::vector<double>{77, 77, -1}));
    // A replayed division by 0 (the menu never passes 0).
    net1& other = Make({2, 0});
    DivideLineValues(s, 0, false);
    EXPECT_EQ(Values(other), (std::vector<double>{77, -1}));
}

} // namespace
} // namespace vanzo
