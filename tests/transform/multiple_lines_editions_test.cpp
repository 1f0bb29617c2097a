// Loops, multiple lines and bidirected arcs: the merging modes, the kinds
// of lines that are and are not multiple lines, the pairing of opposite
// arcs, and what is left when nothing was there to remove.
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/random.h"
#include "platform/scripted_dialogs.h"
#include "support/network_test_util.h"
#include "transform/bidirected_arcs.h"
#include "transform/multiple_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// (tail, head, edge, relation, value)
using Line = std::tuple<vint, vint, bool, int, double>;

class MultipleLines : public ::testing::Test {
protected:
    void SetUp() override {
        s.dialogs = &d;
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
    }
    net1& Make(vint n, const std::vector<Line>& lines) {
        NewCurrentNetwork(s, n, 0);
        for (const auto& [from, to, edge, relation, value] : lines)
            AddLine(*s.CurrentNetwork, from, to, 1, relation, value, edge);
        return *s.CurrentNetwork;
    }
    static std::vector<Line> Lines(const net1& net) {
        std::vector<Line> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [from, to] = testing::Ends(net, l);
            out.emplace_back(from, to, l->edge, l->nnum, l->val);
        }
        return out;
    }
    Session s;
    ScriptedDialogs d;
    std::vector<std::string> log;
};

TEST_F(MultipleLines, EachModeMergesAGroupIntoItsFirstLine) {
    const std::vector<Line> parallel = {
        {1, 2, false, 1, 2}, {1, 2, false, 1, 3}, {1, 2, false, 1, 4}};
    const std::pair<int, double> modes[] = {
        {SumValues, 9}, {NumberOfLines, 3}, {MinValue, 2}, {MaxValue, 4}, {SingleLine, 1}};
    for (const auto& [mode, value] : modes) {
        SCOPED_TRACE(mode);
        Make(2, parallel);
        EXPECT_TRUE(SimplifyLines(s, *s.CurrentNetwork, false, mode));
        EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, false, 1, value}}));
    }
}

TEST_F(MultipleLines, OnlyLinesOfOneKindDirectionAndRelationAreMultiple) {
    // Opposite arcs, another relation and an edge beside an arc.
    Make(3, {{1, 2, false, 1, 1},
             {2, 1, false, 1, 1},
             {1, 2, false, 2, 1},
             {2, 3, false, 1, 7},
             {2, 3, true, 1, 5}});
    EXPECT_TRUE(SimplifyLines(s, *s.CurrentNetwork, false, SumValues));
    EXPECT_EQ(
        Lines(*s.CurrentNetwork),
        (std::vector<Line>{
            {1, 2, false, 1, 1}, {2, 1, false, 1, 1}, {1, 2, false, 2, 1}, {2, 3, true, 1, 5}}));
}

TEST_F(MultipleLines, AGroupWithAnEdgeKeepsTheEdgeOnly) {
    // An arc, the edge, more arcs both ways: every arc goes.
    Make(2, {{1, 2, false, 1, 7}, {1, 2, true, 1, 5}, {2, 1, false, 1, 2}, {1, 2, false, 1, 4}});
    EXPECT_TRUE(SimplifyLines(s, *s.CurrentNetwork, false, MaxValue));
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, true, 1, 5}}));
}

TEST_F(MultipleLines, NothingToMergeLeavesTheNetworkAsItWas) {
    // The Number and Single modes keep the values of a simple network.
    for (int mode : {NumberOfLines, SingleLine}) {
        net1& net = Make(3, {{1, 2, false, 1, 2.5}, {2, 3, true, 1, -4}});
        const std::vector<Line> before = Lines(net);
        EXPECT_FALSE(RemoveLoopsOrMultipleLines(s, s.CurrentNetwork, false, false, mode, true));
        EXPECT_EQ(Lines(net), before);
        EXPECT_EQ(s.CurrentNetwork, &net);
        // In place the line is logged, the title unchanged.
        EXPECT_EQ(log.back().substr(0, 4), "N " + std::to_string(net.oznaka_tabele) + " ");
    }
}

TEST_F(MultipleLines, ACopyMadeForNothingGivesItsNumberBack) {
    net1& net = Make(3, {{1, 2, false, 1, 1}});
    const std::int32_t counter = s.NetworkCounter;
    const std::size_t logged = log.size();
    EXPECT_FALSE(RemoveLoopsOrMultipleLines(s, s.CurrentNetwork, true, true, 1, true));
    EXPECT_EQ(s.NetworkCounter, counter);
    EXPECT_EQ(log.size(), logged);
    EXPECT_EQ(s.NetworkList, &net);
    EXPECT_EQ(net.nasl, nullptr);
    // The next network takes the number the copy had.
    net1* next = s.CurrentNetwork;
    EnlargeNetwork(s, next, 0, true);
    EXPECT_EQ(next->oznaka_tabele, counter);
}

TEST_F(MultipleLines, LoopsGoAndNothingElse) {
    Make(2, {{1, 1, true, 1, 1}, {2, 2, false, 1, 1}, {1, 2, false, 1, 3}, {1, 2, false, 1, 3}});
    EXPECT_TRUE(RemoveLoopsOrMultipleLines(s, s.CurrentNetwork, true, true, 1, true));
    EXPECT_EQ(Lines(*s.CurrentNetwork),
              (std::vector<Line>{{1, 2, false, 1, 3}, {1, 2, false, 1, 3}}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Deleted loops in N1 (2)");
    EXPECT_EQ(log.back(), "N 2 DLOOPS 1 (2)");
}

TEST_F(MultipleLines, OppositeArcsBecomeOneEdgeOrOneArc) {
    const std::vector<Line> pair = {{1, 2, false, 1, 2}, {2, 1, false, 1, 5}};
    const std::pair<int, double> rules[] = {{1, 7}, {2, 2}, {3, 5}};
    for (const auto& [rule, value] : rules) {
        Make(2, pair);
        BidirectedArcsToEdges(s, s.CurrentNetwork, false, rule, true);
        EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, true, 1, value}}));
    }
    EXPECT_EQ(log.back(), "N 3 BATOEMAX 3 (2)");
    Make(2, pair);
    EXPECT_TRUE(BidirectedArcsToSingleArc(s, s.CurrentNetwork, false, 2));
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, false, 1, 2}}));
    Make(2, pair);
    EXPECT_TRUE(BidirectedArcsToSingleArc(s, s.CurrentNetwork, true, 1));
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{2, 1, false, 1, 5}}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "6. Max of Bidirected Arcs of N5 (2)");
    EXPECT_EQ(log.back(), "N 6 BATOAMAX 5 (2)");
    // Equal values leave one edge.
    Make(2, {{1, 2, false, 1, 3}, {2, 1, false, 1, 3}});
    EXPECT_TRUE(BidirectedArcsToSingleArc(s, s.CurrentNetwork, false, 1));
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, true, 1, 3}}));
}

TEST_F(MultipleLines, TwoArcsOneWayAndOneBack) {
    const std::vector<Line> three = {{1, 2, false, 1, 1}, {1, 2, false, 1, 1}, {2, 1, false, 1, 1}};
    Make(2, three);
    EXPECT_FALSE(BidirectedArcsToSingleArc(s, s.CurrentNetwork, false, 1));
    EXPECT_EQ(d.MessageTexts().back(), "Remove multiple lines first!");
    EXPECT_EQ(Lines(*s.CurrentNetwork), three);
    BidirectedArcsToEdges(s, s.CurrentNetwork, false, 1, true);
    std::vector<Line> left = Lines(*s.CurrentNetwork);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<Line>{{1, 2, false, 1, 1}, {1, 2, true, 1, 2}}));
}

TEST_F(MultipleLines, TheFirstLineInTheRingOfTheSmallerEndStays) {
    for (bool sorted : {false, true}) {
        net1& net = Make(3, {});
        AddLine(net, 1, 3, 1, 1, 9.0, true); // another ring order at vertex 1 too
        lines* a = AddLine(net, 1, 2, 1, 1, 1.0, false);
        AddLine(net, 1, 2, 1, 1, 2.0, false);
        lines* c = AddLine(net, 1, 2, 1, 1, 3.0, false);
        if (sorted)
            SortIncidentLines(s, net, 0, 2); // vertex 1's ring: 9, 3, 2, 1
        EXPECT_TRUE(SimplifyLines(s, net, false, SumValues));
        const lines* kept = sorted ? c : a;
        EXPECT_EQ(net.vl[2], kept);
        EXPECT_EQ(kept->val, 6.0);
        EXPECT_EQ(testing::InOrder(net, 1).size(), 2u);
    }
}

// What merging leaves, worked out from the lines in the order they were made
// (every ring in that order): per (smaller end, larger end, relation) the
// first edge with the edges' values folded in, or else the first arc each
// way with the values of its direction; in the order the lines were made.
std::vector<Line> Expected(const std::vector<Line>& made, int mode) {
    struct Group {
        int keep[3] = {-1, -1, -1};
        double value[3] = {0, 0, 0};
    };
    std::map<std::tuple<vint, vint, int>, Group> groups;
    std::vector<int> groupOf;
    std::vector<Group*> at;
    for (std::size_t k = 0; k < made.size(); ++k) {
        const auto& [from, to, edge, relation, value] = made[k];
        Group& g = groups[{std::min(from, to), std::max(from, to), relation}];
        const int kind = edge ? 0 : from <= to ? 1 : 2;
        const double v = mode == NumberOfLines || mode == SingleLine ? 1.0 : value;
        if (g.keep[kind] < 0) {
            g.keep[kind] = static_cast<int>(k);
            g.value[kind] = v;
        } else {
            g.value[kind] = MergedValue(mode, g.value[kind], v);
        }
        at.push_back(&g);
    }
    std::vector<Line> out;
    for (std::size_t k = 0; k < made.size(); ++k) {
        const Group& g = *at[k];
        for (int kind = 0; kind < 3; ++kind)
            if (g.keep[kind] == static_cast<int>(k) && (kind == 0 || g.keep[0] < 0)) {
                Line l = made[k];
                std::get<4>(l) = g.value[kind];
                out.push_back(l);
            }
    }
    return out;
}

TEST_F(MultipleLines, MergingGivesTheLinesRingsAndValuesOfTheRules) {
    // Multigraphs with arcs both ways, edges, loops and two relations; the
    // large one is done in parts side by side. Values with fractions show
    // the order in which they are summed.
    struct Case {
        vint n;
        int lines;
    };
    for (const Case c : {Case{6, 60}, Case{40, 400}, Case{1500, 70000}}) {
        for (int mode : {SumValues, NumberOfLines, MinValue, MaxValue, SingleLine}) {
            SCOPED_TRACE(std::to_string(c.lines) + " lines, mode " + std::to_string(mode));
            Random random(static_cast<std::uint64_t>(c.lines * 10 + mode));
            std::vector<Line> made;
            for (int k = 0; k < c.lines; ++k) {
                const vint from = 1 + static_cast<vint>(random.Below(c.n));
                const vint to =
                    random.Below(9) == 0 ? from : 1 + static_cast<vint>(random.Below(c.n));
                const bool edge = random.Below(5) == 0;
                // An edge reads back from its smaller end.
                made.emplace_back(edge ? std::min(from, to) : from, edge ? std::max(from, to) : to,
                                  edge, 1 + static_cast<int>(random.Below(2)),
                                  0.1 * static_cast<double>(random.Below(100)) - 3);
            }
            net1& net = Make(c.n, made);
            const std::vector<const lines*> before = testing::AllLines(net);
            EXPECT_TRUE(SimplifyLines(s, net, false, mode));
            const std::vector<Line> expected = Expected(made, mode);
            ASSERT_EQ(Lines(net), expected);
            EXPECT_EQ(net.arena.LiveCount(), expected.size());
            // Each ring: its lines in the order they were made, from the
            // oldest after the entry; the marks are 1. The expected rings
            // are gathered in one pass (a loop once, in its vertex's ring).
            std::vector<testing::Pairs> rings(static_cast<std::size_t>(c.n) + 1);
            for (const auto& [from, to, edge, relation, value] : expected) {
                rings[static_cast<std::size_t>(from)].emplace_back(from, to);
                if (to != from)
                    rings[static_cast<std::size_t>(to)].emplace_back(from, to);
            }
            for (vint v = 1; v <= c.n; ++v)
                ASSERT_EQ(testing::InOrder(net, v), rings[static_cast<std::size_t>(v)])
                    << "vertex " << v;
            const std::vector<const lines*> after = testing::AllLines(net);
            for (const lines* l : after)
                ASSERT_EQ(l->k, 1);
            // The records of the lines that went are handed out again last
            // one first, as freeing them one by one leaves them.
            const std::set<const lines*> kept(after.begin(), after.end());
            std::vector<const lines*> gone;
            for (const lines* l : before)
                if (kept.count(l) == 0)
                    gone.push_back(l);
            for (auto g = gone.rbegin(); g != gone.rend(); ++g)
                ASSERT_EQ(AddLine(net, 1, 1, 1, 1, 0.0, false), *g);
        }
    }
}

TEST_F(MultipleLines, ARingInAnotherOrderIsMergedInItsOwnOrder) {
    // Vertex 1's ring holds a, c, b though they were made a, b, c; the sum
    // in ring order is 1, in the order they were made 0. With many lines
    // a, b and c lie in different parts of the work.
    for (int others : {0, 70000}) {
        SCOPED_TRACE(others);
        net1& net = Make(1500, {});
        Random random(7);
        auto fill = [&](int count) {
            for (int k = 0; k < count; ++k)
                AddLine(net, 3 + static_cast<vint>(random.Below(1498)),
                        3 + static_cast<vint>(random.Below(1498)), 1, 1, 1.0, false);
        };
        lines* a = AddLine(net, 1, 2, 1, 1, 1e16, false);
        fill(others / 2);
        lines* b = AddLine(net, 1, 2, 1, 1, 1.0, false);
        fill(others / 2);
        lines* c = AddLine(net, 1, 2, 1, 1, -1e16, false);
        for (vint v : {1, 2}) {
            LinkAt(a, v) = c;
            LinkAt(c, v) = b;
            LinkAt(b, v) = a;
            net.vl[static_cast<std::size_t>(v)] = b;
        }
        EXPECT_TRUE(SimplifyLines(s, net, false, SumValues));
        ASSERT_EQ(net.vl[1], a);
        EXPECT_EQ(a->val, 1.0);
        EXPECT_EQ(NextAt(a, 1), a);
    }
}

TEST_F(MultipleLines, AHighDegreeVertexMergesInLinearisticTime) {
    // 200000 parallel arcs and as many back: merged without comparing pairs.
    net1& net = Make(2, {});
    for (int k = 0; k < 200000; ++k) {
        AddLine(net, 1, 2, 1, 1, 1.0, false);
        AddLine(net, 2, 1, 1, 1, 2.0, false);
    }
    EXPECT_TRUE(SimplifyLines(s, net, false, SumValues));
    EXPECT_EQ(Lines(net), (std::vector<Line>{{1, 2, false, 1, 200000}, {2, 1, false, 1, 400000}}));
}

} // namespace
} // namespace vanzo
