// Degree counters by direction, the degree vector with its centralization
// and the degree partition.
#include "analysis/degrees.h"

#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge, value)
using DegreesLine = std::tuple<vint, vint, bool, double>;

// Tiny networks with known degrees pin down how a line counts by direction, how line values are
// summed, and what the two degree commands leave in the session. The counting tests call
// DegreesByDirection and WeightedDegrees directly. The command tests build a network with Make in
// the session s, run the command, and then look at the current vector or partition, the report,
// the log and the first constant. A nonzero firstMode makes the network two-mode.
class DegreesTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<DegreesLine>& lines, vint firstMode = 0) {
        net1& net = Network(n, firstMode);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
};

// Slot 0 is a filler of 0, because vertices count from 1: DegreesValues({2, 0, 0}) gives {0, 2, 0,
// 0}.
IntArray DegreesValues(std::initializer_list<vint> v) {
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

TEST_F(DegreesTest, OneLineCountsByTheTable) {
    struct Case {
        DegreesLine line;
        IntArray input, output, all;
    };
    // An arc counts at its head for input and at its tail for output, an edge at both ends
    // whatever the mode. An arc loop counts 1 by input or output and 2 for all; an edge loop
    // counts 2 in each mode.
    const Case cases[] = {
        {{1, 2, false, 1}, DegreesValues({0, 1}), DegreesValues({1, 0}), DegreesValues({1, 1})},
        {{2, 1, false, 1}, DegreesValues({1, 0}), DegreesValues({0, 1}), DegreesValues({1, 1})},
        {{1, 2, true, 1}, DegreesValues({1, 1}), DegreesValues({1, 1}), DegreesValues({1, 1})},
        {{1, 1, false, 1}, DegreesValues({1, 0}), DegreesValues({1, 0}), DegreesValues({2, 0})},
        {{2, 2, true, 1}, DegreesValues({0, 2}), DegreesValues({0, 2}), DegreesValues({0, 2})},
    };
    for (const Case& c : cases) {
        Session fresh;
        NewCurrentNetwork(fresh, 2, 0);
        const auto& [from, to, edge, value] = c.line;
        AddLine(fresh, *fresh.CurrentNetwork, from, to, 1, 1, value, edge);
        IntArray d;
        // The result is expected to be true when the network's one line is an arc and false when
        // it is an edge. The same array d serves all three calls, so each must replace the earlier
        // counts rather than add to them.
        EXPECT_EQ(DegreesByDirection(*fresh.CurrentNetwork, d, InputMode), !edge);
        EXPECT_EQ(d, c.input) << from << " " << to << " " << edge;
        DegreesByDirection(*fresh.CurrentNetwork, d, OutputMode);
        EXPECT_EQ(d, c.output) << from << " " << to << " " << edge;
        DegreesByDirection(*fresh.CurrentNetwork, d, AllMode);
        EXPECT_EQ(d, c.all) << from << " " << to << " " << edge;
    }
}

TEST_F(DegreesTest, WeightedDegreesAddValuesAsTheTableCounts) {
    net1& net = Make(2, {{1, 1, false, 2.5}, {1, 2, false, -1}});
    RealArray sums;
    WeightedDegrees(net, sums, AllMode);
    // The loop at vertex 1 counts twice for all directions: 2 * 2.5 - 1 = 4. For input it counts
    // once and the arc leaving vertex 1 not at all, which leaves 2.5. The negative value is added
    // with its sign.
    EXPECT_EQ(sums, (RealArray{0, 4, -1}));
    WeightedDegrees(net, sums, InputMode);
    EXPECT_EQ(sums, (RealArray{0, 2.5, -1}));
}

struct CentralizationCase {
    const char* name;
    vint n;
    std::vector<DegreesLine> lines;
    DirectionModes mode;
    std::vector<std::string> body; // the lines between the rules
    double constant;
};

TEST_F(DegreesTest, Centralization) {
    const double minus = Reset();
    // The sum of differences from the largest degree is divided by the largest sum possible. The
    // star of edges has degrees 3, 1, 1, 1, so 6 / 6 = 1. The out-star by input has 0, 1, 1, 1, so
    // 1 / 9, and by output 3, 0, 0, 0, so 9 / 9. The two-way star has 4, 2, 2, so 4 / 4. With a
    // loop or multiple lines a message takes the place of the number.
    const CentralizationCase cases[] = {
        {"no lines", 4, {}, AllMode, {"Network All Degree Centralization = 0.00000000"}, 0},
        {"star of edges",
         4,
         {{1, 2, true, 1}, {1, 3, true, 1}, {1, 4, true, 1}},
         InputMode,
         {"Network Input Degree Centralization = 1.00000000"},
         1},
        {"out-star, input",
         4,
         {{1, 2, false, 1}, {1, 3, false, 1}, {1, 4, false, 1}},
         InputMode,
         {"Network Input Degree Centralization = 0.11111111"},
         1.0 / 9},
        {"out-star, output",
         4,
         {{1, 2, false, 1}, {1, 3, false, 1}, {1, 4, false, 1}},
         OutputMode,
         {"Network Output Degree Centralization = 1.00000000"},
         1},
        // Both directions to every leaf: as central as a star of edges.
        {"two-way star, all",
         3,
         {{1, 2, false, 1}, {2, 1, false, 1}, {1, 3, false, 1}, {3, 1, false, 1}},
         AllMode,
         {"Network All Degree Centralization = 1.00000000"},
         1},
        {"a loop",
         3,
         {{2, 2, false, 1}},
         AllMode,
         {"Degree centralization cannot be computed since the network contains loops!"},
         minus},
        {"edge beside an arc",
         3,
         {{1, 2, true, 1}, {1, 2, false, 1}},
         AllMode,
         {"Degree centralization cannot be computed since the network contains multiple lines!"},
         minus},
    };
    for (const CentralizationCase& c : cases) {
        Make(c.n, c.lines);
        DegreeCentrality(s, c.mode);
        const std::vector<std::string> body = Body();
        ASSERT_GE(body.size(), 3u) << c.name;
        const std::string& text = c.body[0];
        const auto at = std::find(body.begin(), body.end(), text);
        ASSERT_NE(at, body.end()) << c.name;
        // The rule above the text must have exactly as many dashes as the text has characters,
        // also for the messages.
        EXPECT_EQ(*(at - 1), std::string(text.size(), '-')) << c.name;
        // The report rounds to eight decimals, but the constant must keep full precision, as 1/9
        // shows. The refused cases follow ones that stored 1, and still expect the reset value.
        EXPECT_NEAR(Constant(1), c.constant, 1e-12) << c.name;
    }
}

TEST_F(DegreesTest, VectorTitleLogAndNoCentralizationForTwoModes) {
    // The first two of the four vertices form the first mode. The degree vector is still made, but
    // no centralization is reported and the constant stays at its reset value.
    Make(4, {{1, 3, false, 1}}, 2);
    DegreeCentrality(s, AllMode);
    EXPECT_EQ(s.CurrentVector->p, (RealArray{0, 1, 0, 1, 0}));
    EXPECT_EQ(s.CurrentVector->vsebina, "1. All Degree of N1 (4)");
    EXPECT_EQ(LastLog(), "V 1 DEGV 1 [2] (4)");
    for (const std::string& line : Body())
        EXPECT_EQ(line.find("Centralization"), std::string::npos);
    EXPECT_EQ(Constant(1), Reset());
}

TEST_F(DegreesTest, PartitionOfDegrees) {
    Make(3, {{1, 2, false, 1}, {1, 3, false, 1}});
    DegreePartition(s, OutputMode);
    EXPECT_EQ(s.CurrentPartition->p, DegreesValues({2, 0, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Output Degree Partition of N1 (3)");
    // The bracketed number follows the direction: 1 for output here, 2 for all directions in the
    // vector test.
    EXPECT_EQ(LastLog(), "C 1 DEGC 1 [1] (3)");
}

} // namespace
} // namespace vanzo
