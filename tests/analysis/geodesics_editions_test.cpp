// Geodesics matrices: lengths and numbers of shortest paths, the two
// networks they make, and the limits the command checks.
#include "analysis/geodesics.h"

#include "core/model/network_walks.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool, double>; // (tail, head, edge, value)
using Arcs = std::map<std::pair<vint, vint>, double>;

class GeodesicsTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
    static Arcs ArcsOf(const net1& net) {
        Arcs all;
        ForEachLine(net, [&](const lines& line) {
            EXPECT_FALSE(line.edge);
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            all[{from, to}] = line.val;
        });
        return all;
    }
    static inline const double Inf = static_cast<double>(Infinity);
};

TEST_F(GeodesicsTest, PathNetworksTitlesAndLogLine) {
    Make(3, {{1, 2, false, 1}, {2, 3, false, 1}});
    ASSERT_TRUE(GeodesicsMatricesCommand(s));
    const net1& lengths = *s.NetworkList->nasl;
    EXPECT_EQ(lengths.vsebina, "2. Shortest Path Length Matrix of N1 (3)");
    const Arcs l = ArcsOf(lengths);
    EXPECT_EQ(l.size(), 9u);
    EXPECT_EQ(l.at({1, 3}), 2);
    EXPECT_EQ(l.at({3, 1}), Inf);
    EXPECT_EQ(l.at({1, 1}), Inf);
    const net1& counts = *s.CurrentNetwork;
    EXPECT_EQ(counts.vsebina, "3. Geodesics Count Matrix of N1 (3)");
    EXPECT_EQ(ArcsOf(counts), (Arcs{{{1, 2}, 1}, {{2, 3}, 1}, {{1, 3}, 1}}));
    EXPECT_EQ(LastLog(), "N 3 GEODES 1 (3)");
}

TEST_F(GeodesicsTest, CountsAndClosedWalks) {
    // Two shortest paths 1->2->4 and 1->3->4; a parallel arc 1->2 is the
    // same step; 4->1 closes walks of length 3 through 1 (two of them).
    const net1& net = Make(4, {{1, 2, false, 1},
                               {1, 2, false, 5},
                               {1, 3, false, 1},
                               {2, 4, false, 1},
                               {3, 4, false, 1},
                               {4, 1, false, 1}});
    const Geodesics g = ComputeGeodesics(net, {});
    EXPECT_EQ(g.Length(1, 4), 2);
    EXPECT_EQ(g.Count(1, 4), 2);
    EXPECT_EQ(g.Count(1, 2), 1);
    EXPECT_EQ(g.Length(1, 1), 3);
    EXPECT_EQ(g.Count(1, 1), 2);
    EXPECT_EQ(g.Length(2, 2), 3);
    EXPECT_EQ(g.Count(2, 2), 1);
}

TEST_F(GeodesicsTest, ZeroAndCancellingValuesKeepTheirSteps) {
    // A line of value 0 and an edge whose two parallel lines cancel: both
    // still join their ends; the loop makes a closed walk of length 1.
    const net1& net =
        Make(3, {{1, 2, false, 0}, {2, 3, true, 2}, {2, 3, true, -2}, {3, 3, false, 4}});
    const Geodesics g = ComputeGeodesics(net, {});
    EXPECT_EQ(g.Length(1, 2), 1);
    EXPECT_EQ(g.Length(3, 2), 1);
    EXPECT_EQ(g.Length(1, 3), 2);
    EXPECT_EQ(g.Length(3, 3), 1);
    EXPECT_EQ(g.Count(3, 3), 1);
    EXPECT_EQ(g.Length(2, 1), -1);
    const std::vector<double> m = ConvertNetworkToMatrix(net);
    EXPECT_EQ(m[1 * 3 + 2], 0); // (2, 3): the values cancel
    EXPECT_EQ(m[2 * 3 + 2], 4);
}

TEST_F(GeodesicsTest, MemoryIsCheckedFirst) {
    Make(200, {});
    s.MemoryBudget = 1000;
    EXPECT_FALSE(GeodesicsMatricesCommand(s));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Not enough memory for the geodesics matrices!"}));
    EXPECT_EQ(s.NetworkList->nasl, nullptr);
}

} // namespace
} // namespace vanzo
