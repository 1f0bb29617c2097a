// Paths between two vertices: the searches, the networks and partitions
// they make, their titles, Report lines, constants and log lines.
#include "analysis/paths.h"

#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge)
using Line = std::tuple<vint, vint, bool>;
// (tail, head, edge, value) of a result line, edges with the smaller end first.
using Made = std::tuple<vint, vint, bool, double>;

// Make builds a source network from short tuples, and LinesOf turns a result into sorted tuples.
// The tests compare those, together with the partition, the title, the constant and the log line
// that a search leaves in the session.
class PathsTest : public SessionTest {
protected:
    // Without `values` every line gets 1.0. When values are given there must be at least one for
    // each line, because they are indexed without a check.
    net1& Make(vint n, const std::vector<Line>& lines, const std::vector<double>& values = {}) {
        net1& net = Network(n);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto& [from, to, edge] = lines[k];
            AddLine(s, net, from, to, 1, 1, values.empty() ? 1.0 : values[k], edge);
        }
        return net;
    }
    static std::vector<Made> LinesOf(const net1& net) {
        std::vector<Made> all;
        ForEachLine(net, [&](const lines& line) {
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            all.emplace_back(from, to, line.edge, line.val);
        });
        // Sorting makes the comparison independent of the order in which the search added the
        // lines to the result.
        std::sort(all.begin(), all.end());
        return all;
    }
};

TEST_F(PathsTest, ShortestPathFollowsFirstReachedLine) {
    // Two paths of two lines from 1 to 4: 3 is reached first (the ring
    // gives the newest line first), so the path runs through 3.
    net1& src = Make(4, {{1, 2, false}, {1, 3, false}, {2, 4, false}, {3, 4, false}});
    ASSERT_TRUE(FindShortestPath(s, 1, 4, false, true));
    const net1& made = *s.CurrentNetwork;
    EXPECT_NE(&made, &src);
    EXPECT_EQ(made.dimen, 3);
    // The vertices of the path are renumbered in the new network: 1, 3 and 4 become 1, 2 and 3.
    // The partition below still uses the source numbers.
    EXPECT_EQ(LinesOf(made), (std::vector<Made>{{1, 2, false, 1.0}, {2, 3, false, 1.0}}));
    EXPECT_EQ(made.vsebina, "2. Shortest Path (lines) in N1 from 1 to 4 (3)");
    EXPECT_EQ(LastLog(), "N 2 SHP1C 1 [1,4] (3)");
    EXPECT_TRUE(Reported("  Distance is: 2.0000"));
    EXPECT_EQ(Constant(1), 2);
    const clu1& p = *s.CurrentPartition;
    // Element 0 is not a vertex. Vertices 1, 3 and 4 lie on the path and get 1, vertex 2 gets 0.
    EXPECT_EQ(p.p, (IntArray{0, 1, 0, 1, 1}));
    EXPECT_EQ(p.vsebina, "1. Shortest Path (lines) in N1 from 1 to 4 (4)");
}

TEST_F(PathsTest, ShortestPathByValuesAndEdges) {
    // Valued: 1->2->3 (1 + 1) beats the direct 1->3 (5). An edge taken
    // against its stored order stays an edge, from the earlier vertex.
    Make(4, {{1, 3, false}, {1, 2, false}, {3, 2, true}, {3, 4, false}}, {5, 1, 1, 2});
    // With line values as lengths the route through 2 costs 1 + 1 + 2 = 4, against 5 + 2 = 7 for
    // the direct arc to 3.
    ASSERT_TRUE(FindShortestPath(s, 1, 4, true, false));
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 4);
    EXPECT_EQ(LinesOf(made),
              (std::vector<Made>{{1, 2, false, 1.0}, {2, 3, true, 1.0}, {3, 4, false, 2.0}}));
    EXPECT_EQ(made.vsebina, "2. Shortest Path (lengths) in N1 from 1 to 4 (4)");
    EXPECT_EQ(LastLog(), "N 2 SHPLN 1 [1,4] (4)");
    EXPECT_TRUE(Reported("  Distance is: 4.0000"));
}

// No arc leaves vertex 1, so both searches fail. They differ in their message, where just the
// all-paths search ends with a full stop, and neither changes the current network or writes a log
// line.
TEST_F(PathsTest, UnreachedTerminalMakesNothing) {
    net1& src = Make(3, {{2, 1, false}, {2, 3, false}});
    EXPECT_FALSE(FindShortestPath(s, 1, 3, false, true));
    EXPECT_FALSE(FindAllShortestPaths(s, 1, 3, false, true, 0));
    EXPECT_EQ(s.CurrentNetwork, &src);
    EXPECT_TRUE(Reported("Cannot reach 3 from 1"));
    EXPECT_TRUE(Reported("Cannot reach 3 from 1."));
    // An unreachable terminal is stored as minus Infinity, which no real distance can equal.
    EXPECT_EQ(Constant(1), -static_cast<double>(Infinity));
    EXPECT_TRUE(LogLines().empty());
    // The all-paths search has made its partition, all 0.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 0, 0, 0}));
    // Vertex 3 is one line away from 2, but the limit of 0.5 is shorter than that line, so it
    // counts as unreached and the message names the limit.
    EXPECT_FALSE(FindAllShortestPaths(s, 2, 3, false, false, 0.5));
    EXPECT_TRUE(Reported("Cannot reach 3 from 2 in 0.5000 steps."));
}

TEST_F(PathsTest, AllShortestPathsOfDiamond) {
    // Vertex 5 hangs off 4 and lies on no path from 1 to 4.
    Make(5,
         {{1, 2, false}, {1, 3, false}, {2, 4, false}, {3, 4, false}, {4, 5, false}, {1, 4, true}});
    ASSERT_TRUE(FindAllShortestPaths(s, 1, 4, false, true, 0));
    // The edge 1-4 is the one shortest path.
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    // The paths through 2 and 3 need two lines, so they are dropped as soon as the edge gives
    // distance 1.
    EXPECT_EQ(LinesOf(*s.CurrentNetwork), (std::vector<Made>{{1, 2, true, 1.0}}));
    EXPECT_TRUE(Reported("  Distance is: 1.0000."));
}

// Both ways round the diamond have two lines, so all four arcs are kept. Vertex 5 can be reached
// from 1 but leads nowhere near 4, and gets 0 in the partition.
TEST_F(PathsTest, AllShortestPathsKeepEveryPath) {
    Make(5, {{1, 2, false}, {1, 3, false}, {2, 4, false}, {3, 4, false}, {4, 5, false}});
    ASSERT_TRUE(FindAllShortestPaths(s, 1, 4, false, true, 0));
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 4);
    EXPECT_EQ(LinesOf(made),
              (std::vector<Made>{
                  {1, 2, false, 1.0}, {1, 3, false, 1.0}, {2, 4, false, 1.0}, {3, 4, false, 1.0}}));
    EXPECT_EQ(made.vsebina, "2. All shortest Paths (lines) in N1 from 1 to 4 (4)");
    EXPECT_EQ(LastLog(), "N 2 SHPA1C 1 [1,4,0.0000] (4)");
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Constant(1), 2);
}

// The title includes the running number of the new network, so the cases depend on their order:
// the first makes network 2 and the second network 3.
struct WalkCase {
    double maxLength;
    vint size;
    std::vector<Made> lines;
    const char* title;
};

// The walk 1-2-3 has two lines. The next longer one, 1-2-1-2-3, repeats vertices and has four, so
// the arc 2->1 is absent with limit 3 and appears with limit 4.
TEST_F(PathsTest, WalksWithLimitedLength) {
    // A walk through 2->1 has length 4.
    const WalkCase cases[] = {
        {3,
         3,
         {{1, 2, false, 1.0}, {2, 3, false, 1.0}},
         "2. All shortest Walks (lines <=3) in N1 from 1 to 3 (3)"},
        {4,
         3,
         {{1, 2, false, 1.0}, {2, 1, false, 1.0}, {2, 3, false, 1.0}},
         "3. All shortest Walks (lines <=4) in N1 from 1 to 3 (3)"},
    };
    net1& src = Make(3, {{1, 2, false}, {2, 1, false}, {2, 3, false}});
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.maxLength);
        // Each successful search makes its result current, so the source must be put back or the
        // second case would search the first result.
        s.CurrentNetwork = &src;
        ASSERT_TRUE(FindAllShortestPaths(s, 1, 3, false, false, c.maxLength));
        EXPECT_EQ(s.CurrentNetwork->dimen, c.size);
        EXPECT_EQ(LinesOf(*s.CurrentNetwork), c.lines);
        EXPECT_EQ(s.CurrentNetwork->vsebina, c.title);
    }
}

// With line values the title says "length" and gives the limit two decimals, while the log line
// gives it four.
TEST_F(PathsTest, ValuedWalkTitleAndLog) {
    Make(2, {{1, 2, false}}, {1.5});
    ASSERT_TRUE(FindAllShortestPaths(s, 1, 2, true, false, 2));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. All shortest Walks (length <=2.00) in N1 from 1 to 2 (2)");
    EXPECT_EQ(LastLog(), "N 2 SHPALN 1 [1,2,2.0000] (2)");
    EXPECT_TRUE(Reported("  Distance is: 1.5000."));
}

// The distances are indexed by vertex: 2 for vertex 1 and 1 for vertices 2 and 3. Vertex 3 wins
// the tie since it stands earlier in the list, not by its number. An empty list gives 0, which is
// no vertex.
TEST_F(PathsTest, PopNearestTakesFirstOfEqual) {
    ReachedList list;
    for (vint v : {3, 1, 2})
        list.Append(v);
    const std::vector<double> dist{0, 2, 1, 1};
    EXPECT_EQ(PopNearestVertex(list, dist), 3);
    EXPECT_EQ(PopNearestVertex(list, dist), 2);
    EXPECT_EQ(PopNearestVertex(list, dist), 1);
    EXPECT_EQ(PopNearestVertex(list, dist), 0);
}

TEST_F(PathsTest, MarkVerticesOnPaths) {
    const net1& net = Make(4, {{1, 2, false}, {2, 3, false}, {3, 2, false}, {4, 3, false}});
    // The marks are indexed by vertex number, so four vertices need five elements.
    IntArray marks(5, 0);
    EXPECT_TRUE(MarkVerticesOnPathsBetween(net, marks, 1, 3));
    EXPECT_EQ(marks, (IntArray{0, 1, 1, 1, 0}));
    IntArray back(5, 0);
    EXPECT_FALSE(MarkVerticesOnPathsBetween(net, back, 3, 4));
    // A failed search does not clear its marks. Vertices 3 and 2 were reached from 3 and stay
    // marked though no path goes on to 4, so the return value has to be looked at before the
    // marks.
    EXPECT_EQ(back, (IntArray{0, 0, 1, 1, 0}));
}

} // namespace
} // namespace vanzo
