// Hubs and authorities, important vertices and structural holes: the
// hand-made cases, the selection rule, the refusals (no lines, all-zero
// sums, a one-mode network), the iteration cap, and the constraint rules
// for parallel arcs and zero totals.
#include "analysis/hubs_authorities.h"
#include "analysis/structural_holes.h"
#include "support/session_fixture.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool, double>; // (tail, head, edge, value)

// Each test here builds its network with Make, runs one command on it and reads the results from
// the session's lists and from the report and log.
class HubsHolesTest : public SessionTest {
protected:
    // A firstMode of 0 makes a one-mode network; another value is the number of vertices in the
    // first mode. Lines go in the order given. A Line holds the edge flag before the value, while
    // AddLine takes the value first.
    net1& Make(vint n, const std::vector<Line>& lines, vint firstMode = 0) {
        net1& net = Network(n, firstMode);
        for (const auto& [from, to, edge, value] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
    // The network numbered k.
    const net1& Numbered(std::int32_t k) const {
        // The walk has no end test, so k must be the number of a network that is in the list.
        const net1* net = s.NetworkList;
        while (net->oznaka_tabele != k)
            net = net->nasl;
        return *net;
    }
    // The value of the line from -> to (the first one found) in net.
    static double Value(const net1& net, vint from, vint to) {
        const linesp line = FindLine(net, from, to, true, false);
        // A missing line gives NAN, which is within no distance of a number and equal to none, so
        // an expectation on its value fails instead of reading through a null pointer.
        return line == nullptr ? NAN : line->val;
    }
};

TEST_F(HubsHolesTest, DirectedStar) {
    Make(5, {{1, 2, false, 1}, {1, 3, false, 1}, {1, 4, false, 1}, {1, 5, false, 1}});
    // The arguments are the number of hubs, the number of authorities, the decimals and the
    // diagonal flag, in the order the log line shows them.
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 4, 6, 0));
    // The hub weights are made first, so in a list that was empty they are its head, and the
    // authority weights are the current vector.
    const vec& hubs = *s.VectorList;
    const vec& authorities = *s.CurrentVector;
    EXPECT_EQ(hubs.p, (RealArray{0, 1, 0, 0, 0, 0}));
    // The weights have unit length: four equal authorities get 0.5 each, as 4 * 0.25 = 1.
    EXPECT_EQ(authorities.p, (RealArray{0, 0, 0.5, 0.5, 0.5, 0.5}));
    // Class 3 is a vertex chosen only as a hub and class 1 one chosen only as an authority; class
    // 2, in the second run below, is both.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 3, 1, 1, 1, 1}));
    EXPECT_EQ(hubs.vsebina, "1. Hub Weights of N1 (5)");
    EXPECT_EQ(authorities.vsebina, "2. Authority Weights of N1 (5)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Hubs and Authorities of N1 [hubs=1, auth=4] (5)");
    EXPECT_EQ(LastLog(), "C 1 HUBSAUTH 1 [1,4,6,0] (5)");
    EXPECT_EQ(Constant(1), Reset()); // arcs: no centralization
    // More hubs than positive weights: further vertices by number.
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 3, 1, 6, 0));
    // Only vertex 1 has a positive hub weight, so 2 and 3 fill the three places asked for. Vertex
    // 2 is also the first of the four tied authorities, hence class 2.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 3, 2, 3, 0, 0}));
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 1));
    // Each run adds two vectors and one partition, so the third run ends with vector 6 and
    // partition 3.
    EXPECT_EQ(s.CurrentVector->vsebina, "6. Authority Weights of N1 [diag] (5)");
    EXPECT_EQ(LastLog(), "C 3 HUBSAUTH 1 [1,1,6,1] (5)");
}

TEST_F(HubsHolesTest, EigenvectorCentralizationOnlyForUnitEdges) {
    // K4: every authority weight 1/2, so the centralization is 0.
    std::vector<Line> k4;
    // Taking b > a gives each of the six pairs once, the first being 1-2.
    for (vint a = 1; a <= 4; ++a)
        for (vint b = a + 1; b <= 4; ++b)
            k4.push_back({a, b, true, 1});
    Make(4, k4);
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 0));
    EXPECT_NEAR(Constant(1), 0, 1e-6);
    EXPECT_TRUE(Reported("Network Eigenvector Centralization = 0.00000000"));
    // One edge of value 2 is enough to suppress the centralization; the constant then keeps its
    // reset value.
    k4[0] = {1, 2, true, 2};
    Make(4, k4);
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 0));
    EXPECT_EQ(Constant(1), Reset());
    // Two vertices: the divisor is 0, so no centralization.
    Make(2, {{1, 2, true, 1}});
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 0));
    EXPECT_EQ(Constant(1), Reset());
    // The word is searched for inside each line, so a centralization line with any number would
    // fail the test.
    for (const std::string& line : Body())
        EXPECT_EQ(line.find("Centralization"), std::string::npos);
}

TEST_F(HubsHolesTest, ZeroSumsEndWithAMessage) {
    // No lines at all, and a line of value 0: both give only zero sums.
    const std::vector<std::vector<Line>> cases = {{}, {{1, 2, false, 0}}};
    for (const auto& lines : cases) {
        Make(3, lines);
        // Read after the network is made and before the command, so the comparison below shows
        // that a refused command logs nothing.
        const std::string log = LastLog();
        EXPECT_FALSE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 0));
        EXPECT_EQ(s.VectorList, nullptr);
        EXPECT_EQ(s.PartitionList, nullptr);
        EXPECT_EQ(LastLog(), log);
    }
    // One message for each of the two cases, with the same text.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>(
                  2, "Hubs and Authorities cannot be computed since all weights are 0!")));
    // A second mode without lines.
    Make(4, {{1, 3, true, 0}}, 2);
    EXPECT_FALSE(FindImportantVertices(s, 1, 1, 6));
    EXPECT_EQ(Messages().back(), "Important Vertices cannot be computed since all weights are 0!");
}

TEST_F(HubsHolesTest, IterationCapIsReported) {
    // A long path converges very slowly: 10 decimals are not reached.
    std::vector<Line> path;
    for (vint v = 1; v < 2000; ++v)
        path.push_back({v, v + 1, true, 1});
    Make(2000, path);
    // Reaching the cap is not a refusal: the command still returns true and leaves its vectors,
    // which must hold finite numbers.
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 10, 0));
    EXPECT_TRUE(Reported(IntToStringWidth(MaxWeightIterations, 10) +
                         " iterations, the limit, reached before 10 valid decimal places."));
    for (double x : s.CurrentVector->p)
        EXPECT_TRUE(std::isfinite(x));
}

TEST_F(HubsHolesTest, ImportantVertices) {
    // Rows 1, 2; columns 3, 4, 5: row 1 joined to all columns, row 2 to 3.
    Make(5, {{1, 3, true, 1}, {1, 4, true, 1}, {1, 5, true, 1}, {2, 3, true, 1}}, 2);
    ASSERT_TRUE(FindImportantVertices(s, 1, 1, 6));
    // Class 1 marks the chosen row and class 2 the chosen column. Vertex 1 has three lines against
    // one for vertex 2, and vertex 3 has two against one for 4 and 5.
    EXPECT_EQ(s.CurrentPartition->p, (IntArray{0, 1, 0, 2, 0, 0}));
    EXPECT_GT(s.CurrentVector->p[1], s.CurrentVector->p[2]);
    // The rows are scaled to unit length on their own, without the columns.
    EXPECT_NEAR(s.CurrentVector->p[1] * s.CurrentVector->p[1] +
                    s.CurrentVector->p[2] * s.CurrentVector->p[2],
                1, 1e-12);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Weights of N1 (5)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Important vertices of N1 (5, R=1, C=1)");
    EXPECT_EQ(LastLog(), "C 1 IMPVERT 1 [1,1,6] (5)");
    Make(3, {{1, 2, true, 1}});
    EXPECT_FALSE(FindImportantVertices(s, 1, 1, 6));
    EXPECT_EQ(Messages().back(), "Not a 2-Mode network!");
    // The list still holds only the vector of the first run, so the refused call added none.
    EXPECT_EQ(s.VectorList->nasl, nullptr);
}

TEST_F(HubsHolesTest, StructuralHolesCases) {
    struct Case {
        const char* name;
        vint n;
        std::vector<Line> lines;
        RealArray aggregate;
    };
    // The expected values start with an unused 0 for index 0. In the triangle each strength is 1/2
    // and the third vertex adds 1/2 * 1/2, so one dyadic constraint is (3/4)^2 = 9/16 and two of
    // them make 9/8.
    const Case cases[] = {
        {"edge of 4", 2, {{1, 2, true, 4}}, {0, 1, 1}},
        {"star of 3",
         4,
         {{1, 2, true, 1}, {1, 3, true, 1}, {1, 4, true, 1}},
         {0, 1.0 / 3, 1, 1, 1}},
        {"triangle",
         3,
         {{1, 2, true, 1}, {2, 3, true, 1}, {1, 3, true, 1}},
         {0, 9.0 / 8, 9.0 / 8, 9.0 / 8}},
        {"arc alone", 2, {{1, 2, false, 3}}, {0, 1, 1}},
        // Isolated vertex 3 gets 1; vertex 1's only line is a loop: 0.
        {"isolated and loop", 3, {{1, 1, false, 1}}, {0, 0, 1, 1}},
        // A zero total: proportional strengths 0, not 0/0.
        {"zero total", 2, {{1, 2, false, 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Make(c.n, c.lines);
        StructuralHolesCommand(s);
        // The sizes must agree before the loop indexes both arrays, so this check ends the test on
        // failure.
        ASSERT_EQ(s.CurrentVector->p.size(), c.aggregate.size()) << c.name;
        for (std::size_t v = 1; v < c.aggregate.size(); ++v)
            EXPECT_NEAR(s.CurrentVector->p[v], c.aggregate[v], 1e-12) << c.name << " " << v;
    }
    // The star's networks: p(centre, leaf) = 1/3, c = 1/9; p(leaf, centre) = 1.
    Make(4, {{1, 2, true, 1}, {1, 3, true, 1}, {1, 4, true, 1}});
    // Taken before the command, which leaves one of its own new networks as the current one.
    const std::int32_t source = s.CurrentNetwork->oznaka_tabele;
    StructuralHolesCommand(s);
    const net1& c = *s.CurrentNetwork;
    // The strength network is made just before the constraint network, so its number is one lower.
    const net1& p = Numbered(c.oznaka_tabele - 1);
    // Strengths are divided by the sender's own total, so the two directions of one tie differ:
    // 1/3 from the centre, 1 from a leaf.
    EXPECT_NEAR(Value(p, 1, 2), 1.0 / 3, 1e-15);
    EXPECT_NEAR(Value(p, 2, 1), 1, 1e-15);
    EXPECT_NEAR(Value(c, 1, 3), 1.0 / 9, 1e-15);
    EXPECT_NEAR(Value(c, 4, 1), 1, 1e-15);
    const std::string n = IntToString(source);
    EXPECT_EQ(p.vsebina,
              IntToString(p.oznaka_tabele) + ". Proportional strength network of N" + n + " (4)");
    EXPECT_EQ(c.vsebina, IntToString(c.oznaka_tabele) + ". Dyadic constraint in N" + n + " (4)");
    EXPECT_EQ(s.CurrentVector->vsebina, IntToString(s.CurrentVector->oznaka_tabele) +
                                            ". Aggregate constraint in N" + n + " (4)");
    EXPECT_EQ(LastLog(),
              "V " + IntToString(s.CurrentVector->oznaka_tabele) + " STRHOLES " + n + " (4)");
    EXPECT_TRUE(Reported("Removing multiple lines"));
    EXPECT_TRUE(Reported("Removing loops"));
}

TEST_F(HubsHolesTest, TheWorkAloneOnPreparedTies) {
    // A star of two leaves as pairs of opposite arcs of value 1.
    net1& net = Network(3);
    // The computation is called without the command's preparation, so both directions of each tie
    // are given here.
    for (auto [a, b] : {std::pair<vint, vint>{1, 2}, {2, 1}, {1, 3}, {3, 1}})
        AddLine(s, net, a, b, 1, 1, 1, false);
    int steps = 0;
    const StructuralHoles h = ComputeStructuralHoles(net, [&](vint) { ++steps; });
    // The ties of vertex v are at positions start[v] up to start[v + 1] - 1 of the arrays below: 0
    // and 1 for vertex 1, 2 for vertex 2, 3 for vertex 3. Entry 0 is unused.
    EXPECT_EQ(h.start, (std::vector<std::int64_t>{0, 0, 2, 3, 4}));
    EXPECT_EQ(h.neighbour, (std::vector<vint>{2, 3, 1, 1}));
    EXPECT_EQ(h.proportional, (std::vector<double>{0.5, 0.5, 1, 1}));
    EXPECT_EQ(h.constraint, (std::vector<double>{0.25, 0.25, 1, 1}));
    // Vertex 1 sums its two ties, 0.25 + 0.25; each leaf has the single tie of constraint 1.
    EXPECT_EQ(h.aggregate, (std::vector<double>{0, 0.5, 1, 1}));
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(Value(net, 1, 2), 1); // the network is read only
}

TEST_F(HubsHolesTest, ParallelArcsOfTwoRelationsAreOneNeighbour) {
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AddLine(s, net, 1, 2, 1, 2, 1, false);
    AddLine(s, net, 1, 3, 1, 1, 2, false);
    StructuralHolesCommand(s);
    // Ties: 1-2 of 2 (two relations), 1-3 of 2; p(1,2) = p(1,3) = 1/2 on
    // both arcs 1->2, and vertex 2 adds to vertex 1's constraint once.
    const net1& c = *s.CurrentNetwork;
    const net1& p = Numbered(c.oznaka_tabele - 1);
    int arcs = 0;
    // An arc 2->1 would carry strength 1, so the check of 0.5 also shows that this walk meets only
    // arcs leaving vertex 1.
    for (linesp l = FirstIncidentLine(p.vl[1], 1, RingFilter(p, 1)); l;
         l = NextIncidentLine(p.vl[1], l, 1, RingFilter(p, 1)))
        if (OtherEnd(l, 1) == 2) {
            ++arcs;
            // Both arcs carry the whole strength of the pair, 2/4, and not a share of it.
            EXPECT_DOUBLE_EQ(l->val, 0.5);
        }
    EXPECT_EQ(arcs, 2);
    // Counting vertex 2 once for each arc would give 0.75 here.
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], 0.25 + 0.25);
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[2], 1);
}

} // namespace
} // namespace vanzo
