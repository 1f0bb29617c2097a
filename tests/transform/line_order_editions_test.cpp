// Ordering lines: vertex rings by the other end and by value, the ring of
// all lines by value, ranks of arc values, and the k extreme arcs kept.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "support/network_test_util.h"
#include "transform/line_order.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// Runs the line-ordering functions on small networks and compares the ring order, values, title
// and last log line they leave. One Session is shared by the fixture: Network makes a fresh
// current network in it, the function under test works on that current network, and Ring or
// OutValues reads the result back in ring order. A function told to make a copy leaves its result
// in s.CurrentNetwork, so a reference taken earlier still names the source.
class LineOrder : public ::testing::Test {
protected:
    // The hook appends to this fixture's log, so a test can check the newest line or that a
    // refusal logged nothing.
    void SetUp() override {
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
    }
    net1& Network(vint n) {
        NewCurrentNetwork(s, n, 0);
        return *s.CurrentNetwork;
    }
    // (other end, relation, value) of v's ring read from the line after the entry.
    static std::vector<std::tuple<vint, int, double>> Ring(const net1& net, vint v) {
        // For a loop both ends equal v, so the other end comes out as v itself.
        std::vector<std::tuple<vint, int, double>> out;
        const linesp entry = net.vl[v];
        for (linesp l = FirstIncidentLineInOrder(entry, v, AnyDirection); l != nullptr;
             l = NextIncidentLineInOrder(entry, l, v, AnyDirection))
            out.emplace_back(l->i == v ? l->j : l->i, l->nnum, l->val);
        return out;
    }
    // Unlike Ring it walks with RingFilter(net, 1). The tests call it for vertex 1 when all its
    // lines are arcs leaving it, so every value there is read.
    static std::vector<double> OutValues(const net1& net, vint v) {
        std::vector<double> out;
        const linesp entry = net.vl[v];
        for (linesp l = FirstIncidentLineInOrder(entry, v, RingFilter(net, 1)); l != nullptr;
             l = NextIncidentLineInOrder(entry, l, v, RingFilter(net, 1)))
            out.push_back(l->val);
        return out;
    }
    Session s;
    std::vector<std::string> log;
};

TEST_F(LineOrder, RingsByOtherEndThenRelationNewestFirst) {
    net1& net = Network(9);
    AddLine(net, 1, 5, 1, 1, 1, false);
    AddLine(net, 1, 2, 1, 2, 2, false);
    AddLine(net, 1, 9, 1, 1, 3, true);
    AddLine(net, 2, 1, 1, 1, 4, false);
    AddLine(net, 1, 2, 1, 1, 5, false); // newer than the line of value 4
    // At vertex 1 the other end decides first, then the relation: the three lines to 2 precede
    // those to 5 and 9, and relation 1 precedes relation 2. The lines of value 5 and 4 tie on both
    // keys, and the later one comes first.
    SortLinesAroundVertices(s, false, true, true);
    EXPECT_EQ(Ring(net, 1), (std::vector<std::tuple<vint, int, double>>{
                                {2, 1, 5}, {2, 1, 4}, {2, 2, 2}, {5, 1, 1}, {9, 1, 3}}));
    EXPECT_EQ(Ring(net, 2),
              (std::vector<std::tuple<vint, int, double>>{{1, 1, 5}, {1, 1, 4}, {1, 2, 2}}));
    EXPECT_EQ(net.vsebina, "1. Sorted lines in N1 (9)");
    EXPECT_EQ(log.back(), "N 1 SORTLINE 1 (9)");
}

TEST_F(LineOrder, AllLinesAndRingsByValue) {
    net1& net = Network(3);
    for (double v : {3.0, 1.0, 2.0})
        AddLine(net, 1, 2, 1, 1, v, false);
    // The last argument picks the direction: 2 is descending here, 1 is ascending in the ring sort
    // below.
    SortLinesByValue(s, false, 2);
    std::vector<double> order;
    for (const lines* l : testing::AllLines(net))
        order.push_back(l->val);
    EXPECT_EQ(order, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(log.back(), "N 1 SORTLINEDESC 1 (3)");
    SortLinesAroundVerticesByValue(s, true, 1);
    // The ring sort made a copy, network 2, so the result is read through s.CurrentNetwork and not
    // through net.
    EXPECT_EQ(OutValues(*s.CurrentNetwork, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(
        s.CurrentNetwork->vsebina,
        "2. Sorting Lines around Vertices in Ascending Order according to Line Values in N1 (3)");
}

TEST_F(LineOrder, RanksShareTheFirstOfEqualValues) {
    net1& net = Network(5);
    vint to = 2;
    for (double v : {3.0, 1.0, 3.0, 2.0})
        AddLine(net, 1, to++, 1, 1, v, false);
    EXPECT_TRUE(RankArcValues(s, false, 1));
    // The arcs now hold ranks and the ring is sorted. The values in order are 1, 2, 3, 3; the
    // second 3 stands fourth but takes rank 3 from the first.
    EXPECT_EQ(OutValues(net, 1), (std::vector<double>{1, 2, 3, 3}));
    EXPECT_EQ(log.back(), "N 1 RANKARCS 1 1 (5)");
}

TEST_F(LineOrder, KeepingTheKLowestArcs) {
    for (bool ties : {false, true}) {
        net1& net = Network(6);
        vint to = 2;
        for (double v : {2.0, 1.0, 5.0, 2.0, 2.0})
            AddLine(net, 1, to++, 1, 1, v, false);
        // Sorted, the values are 1, 2, 2, 2, 5. With k = 2 the cut falls after the first 2; with
        // ties the other two arcs of value 2 stay as well and just 5 goes.
        EXPECT_TRUE(KeepExtremeArcsAtVertices(s, false, 2, 1, ties));
        EXPECT_EQ(OutValues(net, 1),
                  ties ? (std::vector<double>{1, 2, 2, 2}) : (std::vector<double>{1, 2}));
        // Each pass makes another network in the same session, so the expected number is taken
        // from the network.
        EXPECT_EQ(log.back(), "N " + std::to_string(net.oznaka_tabele) + " REMLINVALVERT " +
                                  std::to_string(net.oznaka_tabele) + " 2 1 " + (ties ? "1" : "0") +
                                  " (6)");
    }
    // k = 0 keeps every arc, sorted.
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 4, false);
    AddLine(net, 1, 3, 1, 1, 1, false);
    EXPECT_TRUE(KeepExtremeArcsAtVertices(s, false, 0, 2, false));
    EXPECT_EQ(OutValues(net, 1), (std::vector<double>{4, 1}));
}

TEST_F(LineOrder, AnEdgeRefusesRankingAndKeeping) {
    net1& net = Network(3);
    AddLine(net, 1, 2, 1, 1, 4, false);
    AddLine(net, 2, 3, 1, 1, 1, true);
    const int networks = s.NetworkCounter;
    // One edge anywhere is enough to refuse. A copy is asked for, so an unchanged counter shows
    // that the check comes before the copying.
    EXPECT_FALSE(RankArcValues(s, true, 1));
    EXPECT_FALSE(KeepExtremeArcsAtVertices(s, true, 1, 1, false));
    EXPECT_EQ(s.NetworkCounter, networks);
    EXPECT_TRUE(log.empty());
}

TEST_F(LineOrder, AHighDegreeVertexSortsWithoutComparingEveryPair) {
    net1& net = Network(300001);
    // The arcs are added from the farthest end down, the reverse of the expected order. Comparing
    // every pair of 300000 arcs would take about 45 billion steps.
    for (vint w = 300001; w >= 2; --w)
        AddLine(net, 1, w, 1, 1, 1, false);
    SortLinesAroundVertices(s, false, false, false);
    const auto ring = Ring(net, 1);
    ASSERT_EQ(ring.size(), 300000u);
    EXPECT_EQ(std::get<0>(ring.front()), 2);
    EXPECT_EQ(std::get<0>(ring.back()), 300001);
}

} // namespace
} // namespace vanzo
