// The simple transformations of one network: transposing, edges and arcs,
// removing lines by kind, value and triangle; their titles and log lines,
// in place and as a new network.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "objects/partition_object.h"
#include "support/network_test_util.h"
#include "transform/edges_and_arcs.h"
#include "transform/remove_lines.h"
#include "transform/transpose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// A line as (tail, head, edge, value), in ring order.
using Line = std::tuple<vint, vint, bool, double>;

// The tests build small networks with known lines, run one transformation, and compare the
// remaining lines, the title and the last log line with literal expectations. Log lines arrive
// through a hook that SetUp installs on the session, so they can be read back from a vector. A
// network made or produced as new takes the next number in its session, which is why the order of
// calls in a test fixes the numbers in the expected titles. Line lists are compared in ring order
// unless a test sorts both sides.
class SimpleTransforms : public ::testing::Test {
protected:
    void SetUp() override {
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
    }
    // A new current network of n vertices with the given lines.
    static net1& MakeIn(Session& s, vint n, const std::vector<Line>& lines, vint firstMode = 0) {
        // The new network becomes current, and the lines below are added to it through that
        // pointer.
        NewCurrentNetwork(s, n, firstMode);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(*s.CurrentNetwork, from, to, 1, 1, value, edge);
        // The placeholder title must be gone after a transformation: the expected titles name the
        // source by number, as in "of N1", and never contain this word.
        s.CurrentNetwork->vsebina = "source";
        return *s.CurrentNetwork;
    }
    net1& Make(vint n, const std::vector<Line>& lines, vint firstMode = 0) {
        return MakeIn(s, n, lines, firstMode);
    }
    // Reading the network's own ring keeps its order, so comparing two results also checks that a
    // transformation did not reorder the lines.
    static std::vector<Line> Lines(const net1& net) {
        std::vector<Line> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [from, to] = testing::Ends(net, l);
            out.emplace_back(from, to, l->edge, l->val);
        }
        return out;
    }
    // Taking the vector by value lets a test pass a temporary or a braced list and leaves the
    // caller's lines in their order.
    static std::vector<Line> Sorted(std::vector<Line> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // Walking the session's list tells a new network from an in-place change: the count grows by
    // one or stays the same.
    int Networks() const {
        int k = 0;
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            ++k;
        return k;
    }
    Session s;
    std::vector<std::string> log;
};

TEST_F(SimpleTransforms, TransposeReversesArcsInPlaceOrIntoANewNetwork) {
    // One line of each kind that matters: two arcs to reverse, an edge, and a loop. The last two
    // look the same after transposing.
    net1& source = Make(3, {{1, 2, false, 1}, {3, 2, false, 2}, {1, 3, true, 3}, {2, 2, false, 4}});
    TransposeNetwork(s, s.CurrentNetwork, true);
    net1& copy = *s.CurrentNetwork;
    EXPECT_NE(&copy, &source);
    EXPECT_EQ(Networks(), 2);
    EXPECT_EQ(
        Lines(copy),
        (std::vector<Line>{{2, 1, false, 1}, {2, 3, false, 2}, {1, 3, true, 3}, {2, 2, false, 4}}));
    EXPECT_EQ(Lines(source)[0], (Line{1, 2, false, 1})); // the source is unchanged
    EXPECT_EQ(copy.vsebina, "2. Transpose of N1 (3)");
    // The first number is the result's and the second the source's. The in-place run further down
    // therefore logs 2 in both places.
    EXPECT_EQ(log.back(), "N 2 TRAN 1 (3)");
    // Twice, in place: the directions come back and the list keeps its length.
    TransposeNetwork(s, s.CurrentNetwork, false);
    EXPECT_EQ(Lines(copy), Lines(source));
    EXPECT_EQ(Networks(), 2);
    EXPECT_EQ(log.back(), "N 2 TRAN 2 (3)");
}

TEST_F(SimpleTransforms, TransposeTwoModeExchangesTheModes) {
    // 3 rows (1-3) and 5 columns (4-8).
    Make(8, {{1, 4, false, 1}, {3, 8, true, 2}}, 3);
    TransposeTwoModeNetwork(s, s.CurrentNetwork);
    const net1& t = *s.CurrentNetwork;
    EXPECT_EQ(t.dimen, 8);
    EXPECT_EQ(t.dimen2, 5);
    // The old columns 4-8 become 1-5 and the old rows 1-3 become 6-8. Arc 1->4 is reversed to 4->1
    // and renumbered to 1->6; edge 3-8 gets the ends 8 and 5 and is listed as 5-8.
    EXPECT_EQ(Lines(t), (std::vector<Line>{{1, 6, false, 1}, {5, 8, true, 2}}));
    EXPECT_EQ(t.vsebina, "2. Transpose of N1 [2-Mode] (8)");
    EXPECT_EQ(log.back(), "N 2 TRAN2M 1 (8)");
    if (LargeEdition) {
        // The new VertexIDs follow their vertices.
        ASSERT_NE(s.CurrentPermutation, nullptr);
        // Slot 0 is unused. Slot 1 holds 4 because new vertex 1 is old vertex 4, and slot 6 holds
        // 1 for the first old row.
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 4, 5, 6, 7, 8, 1, 2, 3}));
        EXPECT_EQ(s.CurrentPermutation->vsebina, "1. VertexID of N2 (8)");
    }
}

TEST_F(SimpleTransforms, EdgesAndArcs) {
    // A loop edge gives two loop arcs; an edge gets its opposite arc.
    Make(3, {{1, 2, true, 5}, {3, 3, true, 1}, {2, 3, false, 2}});
    TransformEdgesToArcs(s, s.CurrentNetwork, false);
    // Both sides are sorted because the place of the added arcs in the ring is not part of this
    // check. Both arcs of a former edge carry its value, here 5.
    EXPECT_EQ(Sorted(Lines(*s.CurrentNetwork)), Sorted({{1, 2, false, 5},
                                                        {2, 1, false, 5},
                                                        {3, 3, false, 1},
                                                        {3, 3, false, 1},
                                                        {2, 3, false, 2}}));
    EXPECT_EQ(log.back(), "N 1 ETOA 1 (3)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. Edges to Arcs of N1 (3)");
    // An edge and an arc between the same vertices: two parallel edges.
    Make(2, {{1, 2, true, 1}, {2, 1, false, 2}});
    TransformArcsToEdges(s, s.CurrentNetwork, true);
    // Arc 2->1 comes out as an edge listed from 1 to 2. It is not merged with the existing edge,
    // so both values survive.
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, true, 1}, {1, 2, true, 2}}));
    EXPECT_EQ(log.back(), "N 3 ATOE 2 (2)");
}

TEST_F(SimpleTransforms, RemovingLinesByKindValueAndTriangle) {
    // The set holds opposite arcs, an edge, a loop and a negative value; two lines have the value
    // 2, so the cases can show how a bound treats equality.
    const std::vector<Line> lines = {
        {1, 2, false, 2}, {2, 1, false, 1}, {1, 3, true, 2}, {3, 3, false, 3}, {2, 3, false, -1}};
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the session to
        // work on is passed in.
        void (*run)(Session&);
        std::vector<Line> kept;
        std::string logLine;
        std::string title;
    };
    // Both interval ends are included: [2, 2] removes arc 1->2 and edge 1-3. The other two limits
    // are strict, so lines of value 2 stay. The triangle cases remove arcs by direction and keep
    // the edge and the loop in both.
    const Case cases[] = {
        {"edges",
         [](Session& s) { RemoveAllEdgesOrArcs(s, s.CurrentNetwork, false, true, true); },
         {{1, 2, false, 2}, {2, 1, false, 1}, {3, 3, false, 3}, {2, 3, false, -1}},
         "N 1 REMEDG 1 (3)",
         "1. Removed edges of N1 (3)"},
        {"arcs",
         [](Session& s) { RemoveAllEdgesOrArcs(s, s.CurrentNetwork, false, false, true); },
         {{1, 3, true, 2}},
         "N 1 REMARC 1 (3)",
         "1. Removed arcs of N1 (3)"},
        {"interval [2, 2]",
         [](Session& s) { RemoveLinesWithinInterval(s, false, 2, 2); },
         {{2, 1, false, 1}, {3, 3, false, 3}, {2, 3, false, -1}},
         "N 1 REMLININT 1 2.0000 2.0000 (3)",
         "1. Removed lines with values within interval [2.0000, 2.0000] in N1 (3)"},
        {"lower than 2",
         [](Session& s) { RemoveLinesLowerThan(s, false, 2); },
         {{1, 2, false, 2}, {1, 3, true, 2}, {3, 3, false, 3}},
         "N 1 REMLINL 1 2.0000 (3)",
         "1. Removed lines with values lower than 2.0000 in N1 (3)"},
        {"higher than 2",
         [](Session& s) { RemoveLinesHigherThan(s, false, 2); },
         {{1, 2, false, 2}, {2, 1, false, 1}, {1, 3, true, 2}, {2, 3, false, -1}},
         "N 1 REMLINH 1 2.0000 (3)",
         "1. Removed lines with values higher than 2.0000 in N1 (3)"},
        {"upper triangle",
         [](Session& s) { RemoveTriangle(s, s.CurrentNetwork, false, true); },
         {{2, 1, false, 1}, {1, 3, true, 2}, {3, 3, false, 3}},
         "N 1 REMUPPER 1 (3)",
         "1. Removed upper triangle of N1 (3)"},
        {"lower triangle",
         [](Session& s) { RemoveTriangle(s, s.CurrentNetwork, false, false); },
         {{1, 2, false, 2}, {1, 3, true, 2}, {3, 3, false, 3}, {2, 3, false, -1}},
         "N 1 REMLOWER 1 (3)",
         "1. Removed lower triangle of N1 (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A session per case restarts the numbering, so all expected titles and log lines can
        // speak of network 1, and no case sees lines already removed by another.
        Session fresh;
        std::vector<std::string> logged;
        fresh.Hooks.AppendLogLine = [&logged](const std::string& line) { logged.push_back(line); };
        MakeIn(fresh, 3, lines);
        c.run(fresh);
        const net1& result = *fresh.CurrentNetwork;
        EXPECT_EQ(Lines(result), c.kept);
        // Calling back() on an empty vector is undefined, so a missing log line has to stop the
        // test here.
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), c.logLine);
        EXPECT_EQ(result.vsebina, c.title);
        // The vertex rings hold exactly the kept lines.
        std::size_t atVertices = 0;
        for (vint v = 1; v <= 3; ++v)
            atVertices += testing::FromEntry(result, v).size();
        // A loop stands once in its vertex's ring, while another line stands in the rings of both
        // ends. The "edges" case keeps three arcs and a loop: 2 + 2 + 1 + 2 = 7.
        std::size_t expected = 0;
        for (const Line& l : c.kept)
            expected += std::get<0>(l) == std::get<1>(l) ? 1 : 2;
        EXPECT_EQ(atVertices, expected);
    }
}

TEST_F(SimpleTransforms, BuildingBlockRemovalLogsNothing) {
    Make(2, {{1, 2, true, 1}, {1, 2, false, 1}});
    // The flags ask for a new network, for edges rather than arcs, and for no log line. The title
    // is still set, and the arc parallel to the removed edge stays.
    RemoveAllEdgesOrArcs(s, s.CurrentNetwork, true, true, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Removed edges of N1 (2)");
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<Line>{{1, 2, false, 1}}));
}

} // namespace
} // namespace vanzo
