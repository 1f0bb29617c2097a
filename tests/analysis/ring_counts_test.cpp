// Ring counts stored as line values: each kind of 3-ring and 4-ring on the
// smallest networks that show it, the line checks, and the copy or the
// network itself.
#include "analysis/ring_counts.h"

#include "core/model/network_walks.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <map>
#include <tuple>

namespace vanzo {
namespace {

using RingCountsLine = std::tuple<vint, vint>; // (tail, head)
using RingCountsValues = std::map<std::pair<vint, vint>, double>;

// Each network is built with either arcs or edges throughout, since the ring kinds accept just one
// of the two. Counts are read back through the line values, where the counting functions store
// them.
class RingCountsTest : public SessionTest {
protected:
    // The starting value 7 is none of the expected counts, so a line that the counting fails to
    // overwrite is noticed, even where 0 is expected.
    net1& Make(vint n, const std::vector<RingCountsLine>& lines, bool edges) {
        net1& net = Network(n);
        for (const auto& [from, to] : lines)
            AddLine(s, net, from, to, 1, 1, 7.0, edges);
        return net;
    }
    // An edge is filed under its smaller end first, so the edge given as {4, 1} is looked up as
    // {1, 4}; arcs keep tail and head. Parallel lines share one key and their values are added up.
    static RingCountsValues ValuesOf(const net1& net) {
        RingCountsValues all;
        ForEachLine(net, [&](const lines& line) {
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            all[{from, to}] += line.val;
        });
        return all;
    }
};

// The numbers of the kinds belong to two separate series, chosen by `fourRings`: 3 means cyclic
// for 3-rings but genealogical for 4-rings.
struct RingCase {
    const char* name;
    bool fourRings;
    int kind;
    bool edges;
    vint n;
    std::vector<RingCountsLine> lines;
    RingCountsValues expected;
    // The total is compared for the 3-ring cases as well, where it keeps its starting 0.
    std::int64_t found; // 4-rings
};

// Several networks are used with more than one kind, so that a kind is shown both counting its own
// pattern and ignoring another: the cycle gives 1 on each arc for cyclic rings and 0 for
// transitive ones.
TEST_F(RingCountsTest, EveryKindOnItsSmallestNetwork) {
    const std::vector<RingCountsLine> cycle{{1, 2}, {2, 3}, {3, 1}};
    // This differs from the cycle in the direction of one arc. The arc 1->3 is the shortcut for
    // the walk 1->2->3, so the shortcut count goes to it alone, while the transitive count goes to
    // all three arcs.
    const std::vector<RingCountsLine> transitive{{1, 2}, {2, 3}, {1, 3}};
    // The diagonal 1-3 splits the square into the triangles 1-2-3 and 1-3-4. It therefore counts 2
    // for 3-rings and each side counts 1. For 4-rings it is a chord and not a side of the ring, so
    // it gets 0.
    const std::vector<RingCountsLine> squareWithDiagonal{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}};
    const RingCase cases[] = {
        {"3 cyclic on a cycle",
         false,
         3,
         false,
         3,
         cycle,
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 1}, 1}},
         0},
        {"3 transitive on a cycle",
         false,
         2,
         false,
         3,
         cycle,
         {{{1, 2}, 0}, {{2, 3}, 0}, {{3, 1}, 0}},
         0},
        {"3 shortcuts on a cycle",
         false,
         1,
         false,
         3,
         cycle,
         {{{1, 2}, 0}, {{2, 3}, 0}, {{3, 1}, 0}},
         0},
        {"3 shortcuts", false, 1, false, 3, transitive, {{{1, 2}, 0}, {{2, 3}, 0}, {{1, 3}, 1}}, 0},
        {"3 transitive",
         false,
         2,
         false,
         3,
         transitive,
         {{{1, 2}, 1}, {{2, 3}, 1}, {{1, 3}, 1}},
         0},
        {"3 all", false, 4, false, 3, transitive, {{{1, 2}, 1}, {{2, 3}, 1}, {{1, 3}, 1}}, 0},
        {"3 all on a cycle", false, 4, false, 3, cycle, {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 1}, 1}}, 0},
        {"3 undirected, diagonal in two",
         false,
         5,
         true,
         4,
         squareWithDiagonal,
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{1, 4}, 1}, {{1, 3}, 2}},
         0},
        {"4 undirected square",
         true,
         7,
         true,
         4,
         {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{1, 4}, 1}},
         1},
        {"4 undirected with a chord",
         true,
         7,
         true,
         4,
         squareWithDiagonal,
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{1, 4}, 1}, {{1, 3}, 0}},
         1},
        {"4 diamond",
         true,
         2,
         false,
         4,
         {{1, 2}, {1, 3}, {2, 4}, {3, 4}},
         {{{1, 2}, 1}, {{1, 3}, 1}, {{2, 4}, 1}, {{3, 4}, 1}},
         1},
        {"4 genealogical",
         true,
         3,
         false,
         4,
         {{1, 3}, {1, 4}, {2, 3}, {2, 4}},
         {{{1, 3}, 1}, {{1, 4}, 1}, {{2, 3}, 1}, {{2, 4}, 1}},
         1},
        {"4 cyclic",
         true,
         1,
         false,
         4,
         {{2, 3}, {3, 4}, {4, 1}, {1, 2}},
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{4, 1}, 1}},
         1},
        {"4 transitive",
         true,
         4,
         false,
         4,
         {{1, 2}, {2, 3}, {3, 4}, {1, 4}},
         {{{1, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{1, 4}, 1}},
         1},
        {"4 shortcuts",
         true,
         6,
         false,
         4,
         {{1, 2}, {2, 3}, {3, 4}, {1, 4}},
         {{{1, 2}, 0}, {{2, 3}, 0}, {{3, 4}, 0}, {{1, 4}, 1}},
         1},
        {"4 all ignores directions",
         true,
         5,
         false,
         4,
         {{1, 2}, {3, 2}, {3, 4}, {1, 4}},
         {{{1, 2}, 1}, {{3, 2}, 1}, {{3, 4}, 1}, {{1, 4}, 1}},
         1},
        {"4 diamond is not cyclic",
         true,
         1,
         false,
         4,
         {{1, 2}, {1, 3}, {2, 4}, {3, 4}},
         {{{1, 2}, 0}, {{1, 3}, 0}, {{2, 4}, 0}, {{3, 4}, 0}},
         0},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        net1& net = Make(c.n, c.lines, c.edges);
        std::int64_t found = 0;
        // The 4-ring function returns the number of rings in addition to storing the line values,
        // so a ring counted twice would show in both.
        if (c.fourRings)
            found = CountFourRingsInto(net, c.kind, {});
        else
            CountThreeRingsInto(net, c.kind, {});
        EXPECT_EQ(ValuesOf(net), c.expected);
        EXPECT_EQ(found, c.found);
    }
}

// The count for 1-2 goes by triangles of vertices, not by combinations of lines: the doubled edge
// 1-3 would otherwise raise it to 2.
TEST_F(RingCountsTest, ParallelLinesArePairedOnce) {
    // Two parallel edges 1-3 and one 2-3: edge 1-2 is in one triangle.
    net1& net = Make(3, {{1, 2}, {1, 3}, {1, 3}, {2, 3}}, true);
    CountThreeRingsInto(net, ThreeUndirected, {});
    EXPECT_EQ(ValuesOf(net).at({1, 2}), 1);
}

// The last argument chooses between a new network, true, and the source itself, false. The log
// line records the kind and this choice in its brackets: [3,1] for cyclic 3-rings in a copy, [1,0]
// for cyclic 4-rings in place.
TEST_F(RingCountsTest, CopyOrInPlaceTitlesAndLogLines) {
    net1& net = Make(3, {{1, 2}, {2, 3}, {3, 1}}, false);
    ASSERT_TRUE(CountThreeRings(s, ThreeCyclic, true));
    const net1& copy = *s.CurrentNetwork;
    EXPECT_NE(&copy, &net);
    EXPECT_EQ(copy.vsebina, "2. Cyclic 3-rings count of N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 RINGS3 1 [3,1] (3)");
    EXPECT_EQ(ValuesOf(net).at({1, 2}), 7); // the source keeps its values
    // The copy became current, so the source is selected again before it is counted in place.
    s.CurrentNetwork = &net;
    ASSERT_TRUE(CountFourRings(s, FourCyclic, false));
    EXPECT_EQ(s.CurrentNetwork, &net);
    // In place the network keeps its number 1 and is named after itself, N1.
    EXPECT_EQ(net.vsebina, "1. Cyclic 4-rings count of N1 (3)");
    // Three vertices cannot hold a ring of four, so the total is 0, yet the command succeeds and
    // reports it.
    EXPECT_TRUE(Reported(" 0 Cyclic 4-rings found."));
    EXPECT_EQ(LastLog(), "N 1 RINGS4 1 [1,0] (3)");
}

// The network holds both arcs and an edge, so it fails both checks: directed kinds refuse the edge
// and the undirected kind refuses the arcs.
TEST_F(RingCountsTest, WrongLineKindsAreRefused) {
    net1& net = Make(3, {{1, 2}, {2, 3}}, false);
    AddLine(s, net, 1, 3, 1, 1, 1.0, true);
    EXPECT_FALSE(CountThreeRings(s, ThreeCyclic, true));
    EXPECT_FALSE(CountFourRings(s, FourUndirected, true));
    // Kind 6 exists for 4-rings but not for 3-rings. Its message comes alone although this network
    // also has unsuitable lines, so the kind is settled first.
    EXPECT_FALSE(CountThreeRings(s, 6, true));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "There are (some) edges in the network. Transform them to arcs first!",
                  "There are (some) arcs in the network. Transform them to edges first!",
                  "Unknown kind of rings: 6"}));
    // The refusals come before the copy is made, so no second network is left in the list.
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

// Having no lines is not an error: the command still makes its copy, reports 0 rings and writes
// the log line.
TEST_F(RingCountsTest, FourRingsOfANetworkWithoutLines) {
    Make(3, {}, false);
    ASSERT_TRUE(CountFourRings(s, FourDiamond, true));
    EXPECT_TRUE(Reported(" 0 Diamond 4-rings found."));
    EXPECT_EQ(LastLog(), "N 2 RINGS4 1 [2,1] (3)");
}

} // namespace
} // namespace vanzo
