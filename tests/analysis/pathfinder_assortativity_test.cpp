// The Pathfinder reduction for each r and the degree assortativity of each
// combination of degree kinds.
#include "analysis/assortativity.h"
#include "analysis/pathfinder.h"

#include "core/model/network_walks.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool, double>; // (tail, head, edge, value)

// Make builds the network that the commands then take as the current one, and LinesOf reads a
// network back as plain tuples that can be compared with a list.
class PathfinderTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
    // The lines keep the order of the walk and are not sorted, so the expected lists must name
    // them in that same order.
    static std::vector<Line> LinesOf(const net1& net) {
        std::vector<Line> all;
        ForEachLine(net, [&](const lines& line) {
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            all.emplace_back(from, to, line.edge, line.val);
        });
        return all;
    }
};

// An r of 0 stands for infinity, where the length of a walk is its largest line value and not a
// sum.
struct PathfinderCase {
    const char* name;
    std::vector<Line> lines;
    double r;
    std::vector<Line> kept;
};

// A line is kept when no walk between its ends is shorter than its own value. The length of a walk
// is the r-th root of the sum of the r-th powers of its line values.
TEST_F(PathfinderTest, LinesKeptForEachR) {
    // The walk 1-2-3 has length 1 + 1 = 2 for r=1 and maximum 1 for r=inf. Both are below 3, so
    // 1-3 goes either way.
    const std::vector<Line> a{{1, 2, true, 1}, {2, 3, true, 1}, {1, 3, true, 3}};
    // Here the outcome for 1-3 depends on r. The walk through 2 has length 2 + 2 = 4 for r=1,
    // which is more than 3, but the root of 8, about 2.83, for r=2, and 2 for r=inf.
    const std::vector<Line> b{{1, 2, true, 2}, {2, 3, true, 2}, {1, 3, true, 3}};
    const PathfinderCase cases[] = {
        {"r=1 drops the long side", a, 1, {{1, 2, true, 1}, {2, 3, true, 1}}},
        {"r=inf drops it too", a, 0, {{1, 2, true, 1}, {2, 3, true, 1}}},
        {"r=inf keeps equal maxima",
         {{1, 2, true, 1}, {2, 3, true, 1}, {1, 3, true, 1}},
         0,
         {{1, 2, true, 1}, {2, 3, true, 1}, {1, 3, true, 1}}},
        {"r=1 keeps all", b, 1, b},
        {"r=2 drops 1-3", b, 2, {{1, 2, true, 2}, {2, 3, true, 2}}},
        {"r=3 drops 1-3 (2.52 < 3)", b, 3, {{1, 2, true, 2}, {2, 3, true, 2}}},
        {"r=inf drops 1-3", b, 0, {{1, 2, true, 2}, {2, 3, true, 2}}},
        {"arcs keep their direction",
         {{2, 1, false, 1}, {1, 3, false, 1}, {2, 3, false, 5}},
         1,
         {{2, 1, false, 1}, {1, 3, false, 1}}},
        // Parallel edges 1-2 of 2 and 5: the walk from the last line sets
        // 2 last, so only the line of value 2 equals the distance.
        {"parallel lines", {{1, 2, true, 2}, {1, 2, true, 5}}, 1, {{1, 2, true, 2}}},
    };
    for (const PathfinderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(3, c.lines);
        ASSERT_TRUE(ReduceByPathfinder(s, c.r));
        // The reduction leaves its result as the current network, so that is what is read, not the
        // network Make returned.
        EXPECT_EQ(LinesOf(*s.CurrentNetwork), c.kept);
    }
}

// An r of 0 is written as Inf in the title but as 0.00000 in the log line. Other values get two
// decimals in the title and five in the log.
TEST_F(PathfinderTest, TitlesAndLogLines) {
    Make(3, {{1, 2, true, 1}});
    ASSERT_TRUE(ReduceByPathfinder(s, 0));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Pathfinder of N1 [Inf] (3)");
    EXPECT_EQ(LastLog(), "N 2 PATHFINDER 1 0.00000 (3)");
    // The first reduction made its result current. Going back to the head of the list makes N1 the
    // source again, as the second title expects.
    s.CurrentNetwork = s.NetworkList;
    ASSERT_TRUE(ReduceByPathfinder(s, 2.5));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Pathfinder of N1 [2.50] (3)");
    EXPECT_EQ(LastLog(), "N 3 PATHFINDER 1 2.50000 (3)");
}

// Two refusals follow one another: first the memory for the matrix, then the question about the
// size. Neither may leave a network behind.
TEST_F(PathfinderTest, MemoryAndSizeAreCheckedFirst) {
    Make(300, {{1, 2, true, 1}});
    // A full matrix for 300 vertices has 90000 cells, far more than this budget can hold. Setting
    // the budget back to 0 below lifts the limit, so the second call gets as far as the question.
    s.MemoryBudget = 1000;
    EXPECT_FALSE(ReduceByPathfinder(s, 1));
    s.MemoryBudget = 0;
    s.Options.LargeNetworkLimit = 100;
    // The question is whether to cancel, so "yes" is the answer that makes the command return
    // false.
    dialogs.AddAnswer("yes");
    EXPECT_FALSE(ReduceByPathfinder(s, 1));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Not enough memory for the Pathfinder matrix!",
                  "Network has more than 100 vertices - Operation may take some time. Cancel "
                  "operation?"}));
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
}

// An empty `expected` means that the coefficient is undefined, which differs from a coefficient of
// 0.
struct AssortCase {
    const char* name;
    vint n;
    std::vector<Line> lines;
    DirectionModes source;
    DirectionModes target;
    std::optional<double> expected;
};

// The degrees along the path are 1, 2, 2, 1, so its edges join the pairs (1,2), (2,2) and (2,1).
// The mean is 5/3 at both ends, the covariance 8/3 - 25/9 = -1/9 and the variance 3 - 25/9 = 2/9,
// which gives -0.5. In the star each tail has output degree 3 and each head input degree 1;
// without variance there is no correlation.
TEST_F(PathfinderTest, DegreeAssortativity) {
    const std::vector<Line> path{{1, 2, true, 1}, {2, 3, true, 1}, {3, 4, true, 1}};
    const std::vector<Line> star{{1, 2, false, 1}, {1, 3, false, 1}, {1, 4, false, 1}};
    const AssortCase cases[] = {
        {"path, input-input", 4, path, InputMode, InputMode, -0.5},
        {"path, output-output", 4, path, OutputMode, OutputMode, -0.5},
        {"star out of the centre, output-input", 4, star, OutputMode, InputMode, std::nullopt},
        {"no lines", 2, {}, InputMode, InputMode, std::nullopt},
    };
    for (const AssortCase& c : cases) {
        SCOPED_TRACE(c.name);
        const net1& net = Make(c.n, c.lines);
        const std::optional<double> r = DegreeAssortativity(net, c.source, c.target);
        // The presence of a value must be asserted first, because both optionals are dereferenced
        // below on the strength of testing `r` alone.
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_NEAR(*r, *c.expected, 1e-12);
        }
    }
}

TEST_F(PathfinderTest, AssortativityReportConstantAndLogLine) {
    Make(4, {{1, 2, true, 1}, {2, 3, true, 1}, {3, 4, true, 1}});
    // The codes are 0 for input and 1 for output. On edges the choice does not change the result,
    // as every line counts in both directions.
    ASSERT_TRUE(DegreeAssortativityCommand(s, 0, 1));
    EXPECT_TRUE(Reported(" Input-Output Degree Assortativity = -0.50000"));
    EXPECT_NEAR(Constant(1), -0.5, 1e-12);
    EXPECT_EQ(LastLog(), "N 1 ASSORTDEG 1 0 1 (4)");
    Make(4, {{1, 2, false, 1}, {1, 3, false, 1}, {1, 4, false, 1}});
    // A coefficient that cannot be computed is still a completed command: it returns true, reports
    // a sentence, sets the constant to Infinity and writes its log line.
    ASSERT_TRUE(DegreeAssortativityCommand(s, 1, 0));
    EXPECT_TRUE(Reported(" Degree Assortativity cannot be computed."));
    EXPECT_EQ(Constant(1), static_cast<double>(Infinity));
    EXPECT_EQ(LastLog(), "N 2 ASSORTDEG 2 1 0 (4)");
    // Code 2 is outside the two known degree kinds and is refused.
    EXPECT_FALSE(DegreeAssortativityCommand(s, 2, 0));
}

} // namespace
} // namespace vanzo
