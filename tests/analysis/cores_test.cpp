// Core numbers by bin-sorted degrees (checked against peeling on random
// networks) and valued cores over thresholds by step or by a vector.
#include "analysis/cores.h"

#include "analysis/degrees.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge, value)
using Line = std::tuple<vint, vint, bool, double>;

// Small networks with answers worked out by hand, and random ones checked against a slow second
// method, test both kinds of core. Make builds a network in the session s, and the tests of the
// commands then run on that session and read back the current partition, its title, the report and
// the log. The table and random tests call ComputeCoreNumbers directly, each time on a session of
// its own. PeelingCores shares the line-walking helpers with the code around it but does its own
// counting, so agreement between the two says something.
class CoresTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
};

// Vertices are numbered from 1, so slot 0 is a filler that must be 0: Values({5, 5}) gives {0, 5,
// 5}. The comparisons cover the whole array, slot 0 included.
IntArray Values(std::initializer_list<vint> v) {
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

// Core numbers by definition: for k = 0, 1, ... remove the vertices whose
// count among the others left is below k, until none is.
IntArray PeelingCores(const net1& net, DirectionModes mode) {
    const vint n = net.dimen;
    IntArray core(static_cast<std::size_t>(n) + 1, 0);
    std::vector<bool> gone(static_cast<std::size_t>(n) + 1, false);
    // The loop ends because k grows past every finite count. At k = 0 no count can be below k, so
    // nothing is removed, and a vertex with no lines goes at k = 1 with core 0.
    for (vint k = 0;; ++k) {
        bool any = false;
        // Removing a vertex can lower the count of one already passed in this sweep, so sweeps
        // repeat until one removes nothing. Removals take effect at once, and since counts only
        // fall, the order does not change which vertices remain.
        for (bool removed = true; removed;) {
            removed = false;
            for (vint v = 1; v <= n; ++v) {
                if (gone[static_cast<std::size_t>(v)])
                    continue;
                // The lines counted at v by the degree table, ends present.
                vint d = 0;
                for (linesp l = FirstIncidentLine(net.vl[v], v, RingFilter(net, mode));
                     l != nullptr; l = NextIncidentLine(net.vl[v], l, v, RingFilter(net, mode))) {
                    const vint w = OtherEnd(l, v);
                    if (gone[static_cast<std::size_t>(w)])
                        continue;
                    // A loop counts 2 if it is an edge or all directions are counted, and 1 if it
                    // is an arc counted by input or output alone. Its other end is v itself, still
                    // present here, so a loop keeps its count until v goes.
                    d += w == v && (l->edge || mode == AllMode) ? 2 : 1;
                }
                if (d < k) {
                    gone[static_cast<std::size_t>(v)] = true;
                    // The vertex survived level k - 1 and fails at k, so k - 1 is its core number.
                    // In a triangle with a pendant, the pendant has count 1 and goes at k = 2 with
                    // core 1; the triangle's vertices keep count 2 until k = 3 and get core 2.
                    core[static_cast<std::size_t>(v)] = k - 1;
                    removed = true;
                }
            }
        }
        for (vint v = 1; v <= n; ++v)
            any = any || !gone[static_cast<std::size_t>(v)];
        if (!any)
            return core;
    }
}

TEST_F(CoresTest, EdgeCases) {
    struct Case {
        const char* name;
        vint n;
        std::vector<Line> lines;
        DirectionModes mode;
        IntArray expected;
    };
    // In the input case vertex 1 has no input and gets 0. Once it is gone vertex 3 has none left
    // and gets 0 too, although its input degree is 1. Vertices 2 and 4 still feed each other, so
    // both get 1.
    const Case cases[] = {
        {"no lines", 2, {}, AllMode, Values({0, 0})},
        {"edge loop keeps its count", 1, {{1, 1, true, 1}}, AllMode, Values({2})},
        {"triangle and pendant",
         4,
         {{1, 2, true, 1}, {2, 3, true, 1}, {3, 1, true, 1}, {3, 4, true, 1}},
         AllMode,
         Values({2, 2, 2, 1})},
        {"no input, many outputs",
         4,
         {{1, 2, false, 1}, {1, 3, false, 1}, {2, 4, false, 1}, {4, 2, false, 1}},
         InputMode,
         Values({0, 1, 0, 1})},
    };
    for (const Case& c : cases) {
        Session fresh;
        NewCurrentNetwork(fresh, c.n, 0);
        for (const auto& [from, to, edge, value] : c.lines)
            AddLine(fresh, *fresh.CurrentNetwork, from, to, 1, 1, value, edge);
        IntArray core;
        ComputeCoreNumbers(*fresh.CurrentNetwork, core, c.mode);
        EXPECT_EQ(core, c.expected) << c.name;
    }
}

TEST_F(CoresTest, AgreeWithPeelingOnRandomNetworks) {
    Random random(7);
    for (int round = 0; round < 30; ++round) {
        Session fresh;
        const vint n = 12;
        NewCurrentNetwork(fresh, n, 0);
        for (int k = 0; k < 40; ++k) {
            // The ends are drawn independently, so loops and repeated lines can occur, and both
            // kinds of line are mixed. The fixed seed makes a failing round repeatable.
            const vint a = static_cast<vint>(random.Below(n)) + 1;
            const vint b = static_cast<vint>(random.Below(n)) + 1;
            AddLine(fresh, *fresh.CurrentNetwork, a, b, 1, 1, 1.0, random.Below(3) == 0);
        }
        for (DirectionModes mode : {InputMode, OutputMode, AllMode}) {
            IntArray core;
            ComputeCoreNumbers(*fresh.CurrentNetwork, core, mode);
            EXPECT_EQ(core, PeelingCores(*fresh.CurrentNetwork, mode))
                << "round " << round << " mode " << mode;
        }
    }
}

TEST_F(CoresTest, CoreCommand) {
    Make(3, {{1, 2, true, 1}});
    CorePartition(s, AllMode);
    // Vertex 3 has no line, so the cores are 1, 1 and 0; the title and the constant both carry the
    // largest.
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. All core partition of N1 (3, core=1)");
    EXPECT_EQ(LastLog(), "C 1 CORE 1 [2] (3)");
    EXPECT_EQ(Constant(1), 1);
}

const std::string Rule = "    ---------------------------------------------";

TEST_F(CoresTest, ValuedCoresByStepSkipEmptyLevels) {
    // Every vertex has the value sum 5.
    Make(2, {{1, 2, true, 5}});
    // The mode and the sum rule are left at their defaults, which the title below shows as "All
    // sum".
    ValuedCoreOptions o;
    o.first = 0;
    o.step = 1;
    ValuedCorePartition(s, o);
    EXPECT_EQ(s.CurrentPartition->p, Values({5, 5}));
    const std::vector<std::string> body = Body();
    const std::vector<std::string> expected = {" Working...",
                                               "",
                                               " First threshold: 0.0000 step 1.0000.",
                                               "",
                                               "            m         Num    Threshold  ",
                                               Rule,
                                               "            0           0     0.000 or less",
                                               "            5           2    (4.000-5.000]",
                                               Rule,
                                               "          Sum           2",
                                               Rule,
                                               ""};
    ASSERT_GE(body.size(), expected.size());
    // With steps of 1 from 0, the value 5 falls in level 5, the interval (4, 5]. Levels 1 to 4 are
    // empty and get no row, while level 0 is listed even with no vertices.
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + 12), expected);
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. All sum valued core partition of N1 [0.0000,1.0000] (2)");
    EXPECT_EQ(LastLog(), "C 1 VALCORES 1 0.0000 1.0000 sum [2] (2)");
}

TEST_F(CoresTest, ValuedCoresCrossAWideGapAtOnce) {
    // 10^8 empty levels: crossed at once, their numbers still counted.
    Make(2, {{1, 2, true, 1e5}});
    IntArray cluster;
    ValuedCoreOptions o;
    o.first = 0;
    o.step = 0.001;
    std::vector<ValuedCoreLevel> rows = ComputeValuedCores(*s.CurrentNetwork, cluster, o);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].count, 2);
    // The level is about 1e5 / 0.001 = 1e8. The tolerance allows for rounding, since 0.001 has no
    // exact binary form.
    EXPECT_NEAR(static_cast<double>(rows[1].level), 1e8, 2);
    // A gap wider than any level number ends the ladder.
    s.CurrentNetwork->l->val = 1e12;
    rows = ComputeValuedCores(*s.CurrentNetwork, cluster, o);
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(CoresTest, ValuedCoresByVectorWithVerticesAboveTheLastValue) {
    Make(3, {{1, 2, true, 1}, {2, 3, true, 9}});
    vec& v = Vector({0.5, 2});
    ValuedCoreOptions o;
    o.byVector = true;
    o.useMax = true;
    // The step fields get values that make no sense as a ladder, so a result that used them
    // instead of the vector would show.
    o.first = o.step = -1;
    o.thresholds = &v;
    ValuedCorePartition(s, o);
    // The largest line value is 1 at vertex 1 and 9 at vertices 2 and 3. Against 0.5 and 2, the
    // value 1 lies in (0.5, 2], level 1, and 9 lies above the last threshold, which gives one more
    // level, 2.
    EXPECT_EQ(s.CurrentPartition->p, Values({1, 2, 2}));
    EXPECT_TRUE(Reported(" Thresholds given using vector."));
    EXPECT_TRUE(Reported("            1           1    (0.500-2.000]"));
    EXPECT_TRUE(Reported("            2           2     more than 2.000"));
    EXPECT_EQ(LastLog(), "C 1 VALCORET 1 1 max [2] (3)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. All max valued core partition of N1 according to V1 (3)");
}

} // namespace
} // namespace vanzo
