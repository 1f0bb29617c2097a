// The triadic census and brokerage roles: the hand-made triads, the
// expected census at the density the census itself sees, the Report with
// models, the exact count of empty triads, and a random network against a
// count over every linked pair and third vertex.
#include "analysis/triadic_census.h"

#include "platform/random.h"
#include "support/session_fixture.h"

#include <cmath>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool>; // (tail, head, edge)

class TriadicCensusTest : public SessionTest {
protected:
    // Vertices are numbered from 1. The new network becomes s.CurrentNetwork, so tests may drop
    // the returned reference and reach it there.
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1, edge);
        return net;
    }
    // The type is the 1-based class number, while the census array starts at 0. The empty triads
    // are added, not assigned, so a count given for type 1 would survive: Only(2, 8, 112) sets
    // c[1] to 8 and c[0] to 112.
    static TriadCensus Only(std::size_t type, std::int64_t count, std::int64_t empty = 0) {
        TriadCensus c{};
        c[type - 1] = count;
        c[0] += empty;
        return c;
    }
};

TEST_F(TriadicCensusTest, HandMadeTriads) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::size_t type;
    };
    const Case cases[] = {
        {"single arc", {{1, 2, false}}, 2},
        {"opposite arcs", {{1, 2, false}, {2, 1, false}}, 3},
        {"edge", {{1, 2, true}}, 3},
        {"parallel arcs and a loop", {{1, 2, false}, {1, 2, false}, {3, 3, false}}, 2},
        {"cycle", {{1, 2, false}, {2, 3, false}, {3, 1, false}}, 10},
        {"transitive", {{1, 2, false}, {2, 3, false}, {1, 3, false}}, 9},
        {"out-star", {{2, 1, false}, {2, 3, false}}, 4},
        {"in-star", {{1, 2, false}, {3, 2, false}}, 5},
        {"two-path", {{1, 2, false}, {2, 3, false}}, 6},
        {"complete", {{1, 2, true}, {2, 3, true}, {1, 3, true}}, 16},
    };
    // Three vertices form a single triad, so the whole census is compared: a stray count in
    // another class fails as well as a wrong type.
    for (const Case& c : cases)
        EXPECT_EQ(CountTriads(Make(3, c.lines)), Only(c.type, 1)) << c.name;
}

TEST_F(TriadicCensusTest, ExpectedCountsPairsAsTheCensusDoes) {
    // One arc in 3 vertices: p = 1/6.
    Make(3, {{1, 2, false}});
    std::array<double, 16> e = ExpectedTriads(*s.CurrentNetwork);
    const double p = 1.0 / 6;
    // The arc can lie in any of the six ordered pairs, with probability p, while the other five
    // stay empty, each with probability 1 - p.
    EXPECT_NEAR(e[1], 6 * p * std::pow(1 - p, 5), 1e-15);
    double sum = 0;
    for (double x : e)
        sum += x;
    // With one triad in the network the expected counts are the probabilities of the 16 types, so
    // they must sum to 1.
    EXPECT_NEAR(sum, 1, 1e-15);
    // Parallel arcs, an edge beside an arc and a loop change nothing.
    Make(3, {{1, 2, false}, {1, 2, false}, {2, 2, false}});
    EXPECT_EQ(ExpectedTriads(*s.CurrentNetwork), e);
    // An edge fills both ordered pairs of its ends, giving p = 2/6. The arc from 1 to 2 repeats
    // one of those pairs and must not raise p.
    Make(3, {{1, 2, true}, {1, 2, false}});
    const std::array<double, 16> mutual = ExpectedTriads(*s.CurrentNetwork);
    Make(3, {{1, 2, true}});
    EXPECT_EQ(ExpectedTriads(*s.CurrentNetwork), mutual);
    // Fewer than 3 vertices: no triads, nothing expected.
    Make(2, {{1, 2, false}});
    EXPECT_EQ(CountTriads(*s.CurrentNetwork), TriadCensus{});
    EXPECT_EQ(ExpectedTriads(*s.CurrentNetwork), (std::array<double, 16>{}));
}

TEST_F(TriadicCensusTest, EmptyTriadsAreExact) {
    // Beyond 2^53, where a double would round.
    const unsigned __int128 all = TriadsOf(3500000);
    // The product n(n - 1)(n - 2) is about 4.3e19 before the division by 6 and passes 64 bits,
    // hence the 128-bit type. The quotient fits, so the cast loses nothing.
    EXPECT_EQ(static_cast<std::uint64_t>(all), 7145827208334500000ull);
    EXPECT_EQ(TriadsOf(2), 0u);
    EXPECT_EQ(TriadsOf(3), 1u);
    Make(10, {{1, 2, false}});
    // Ten vertices make 120 triads. The pair 1, 2 meets each of the 8 other vertices once, which
    // leaves 112 empty ones.
    EXPECT_EQ(CountTriads(*s.CurrentNetwork), Only(2, 8, 120 - 8));
}

TEST_F(TriadicCensusTest, ReportWithModels) {
    // Three of the six ordered pairs are linked, so p = 1/2 and each of the 64 link patterns of a
    // triad has probability 1/64.
    Make(3, {{1, 2, false}, {2, 3, false}, {1, 3, false}});
    TriadicCensusAndBrokerageCommand(s, false, false, true);
    EXPECT_EQ(LastLog(), "N 1 TRIADS 1 1 (3)");
    EXPECT_EQ(Constant(9), 1);
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Expected Triadic Census of N1 (16)");
    EXPECT_EQ(s.VectorList->vsebina, "1. Triadic Census of N1 (16)");
    EXPECT_EQ(s.VectorList->p[9], 1);
    // Table rows are recognized by " - " after a four-character type number; std::stoi skips the
    // blanks in front of it.
    std::vector<int> order;
    for (const std::string& line : Body())
        if (line.size() > 8 && line.substr(4, 3) == " - ")
            order.push_back(std::stoi(line.substr(0, 4)));
    // With models the rows are grouped by model, so the types do not come in numeric order.
    EXPECT_EQ(order, (std::vector<int>{3, 16, 1, 4, 5, 9, 12, 13, 2, 14, 15, 6, 7, 8, 10, 11}));
    // p = 1/2: E(030T) = 6/64; transitive types 6/64 + 3/64 + 3/64 + 1/64.
    EXPECT_TRUE(
        Reported("   9 - 030T " + IntToStringWidth(1, 20) + " " + RealToString(6.0 / 64, 23, 2) +
                 " " + RealToString((1 - 6.0 / 64) / (6.0 / 64), 23, 2) + "     Ranked Clusters"));
    EXPECT_TRUE(
        Reported(" Transitive  " + IntToStringWidth(1, 19) + " " + RealToString(13.0 / 64, 23, 2)));
    // The expected counts sum to the one triad of this network, so none of the 16 can reach 5.
    EXPECT_TRUE(Reported(" 16 cells (100.00%) have expected frequencies less than 5."));
    // Without models: 16 rows in type order.
    TriadicCensusAndBrokerageCommand(s, false, false, false);
    // The number before the size tells the two reports apart: 1 with models, 2 without.
    EXPECT_EQ(LastLog(), "N 1 TRIADS 1 2 (3)");
}

TEST_F(TriadicCensusTest, BrokerageRoles) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<vint> partition;
        std::array<double, 5> middle; // vertex 2's counts by role
    };
    // Roles are indexed coordinator, itinerant, representative, gatekeeper, liaison. Only a path
    // through vertex 2 whose ends have no direct line counts. Mutual dyads hold two such paths:
    // 1-2-3 runs through classes 1, 1, 2 (representative) and 3-2-1 through 2, 1, 1 (gatekeeper).
    const Case cases[] = {
        {"itinerant", {{1, 2, false}, {2, 3, false}}, {1, 2, 1}, {0, 1, 0, 0, 0}},
        {"representative", {{1, 2, false}, {2, 3, false}}, {1, 1, 2}, {0, 0, 1, 0, 0}},
        {"gatekeeper", {{1, 2, false}, {2, 3, false}}, {2, 1, 1}, {0, 0, 0, 1, 0}},
        {"coordinator", {{1, 2, false}, {2, 3, false}}, {1, 1, 1}, {1, 0, 0, 0, 0}},
        {"liaison", {{1, 2, false}, {2, 3, false}}, {1, 2, 3}, {0, 0, 0, 0, 1}},
        {"mutual dyads", {{1, 2, true}, {2, 3, true}}, {1, 1, 2}, {0, 0, 1, 1, 0}},
        {"closed triad", {{1, 2, false}, {2, 3, false}, {1, 3, false}}, {1, 2, 1}, {0, 0, 0, 0, 0}},
        {"out-star", {{2, 1, false}, {2, 3, false}}, {1, 2, 1}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Make(3, c.lines);
        Partition(c.partition);
        TriadicCensusAndBrokerageCommand(s, true, false, false);
        const vec* v = s.VectorList;
        // The command appends one vector per role. The walk goes on while five more vectors
        // follow, so it stops at the fifth from the end, the first of this run, whatever stands
        // before it.
        while (v->nasl != nullptr && v->nasl->nasl != nullptr && v->nasl->nasl->nasl != nullptr &&
               v->nasl->nasl->nasl->nasl != nullptr && v->nasl->nasl->nasl->nasl->nasl != nullptr)
            v = v->nasl;
        for (std::size_t r = 0; r < 5; ++r, v = v->nasl) {
            EXPECT_EQ(v->p[2], c.middle[r]) << c.name << " " << r;
            // Vertices 1 and 3 are only ends of paths here, so they hold no role.
            EXPECT_EQ(v->p[1] + v->p[3], 0) << c.name << " " << r;
        }
    }
    // The log names the first of the five vectors, while the current one is the last, hence the 4
    // subtracted.
    const std::string k = IntToString(s.CurrentVector->oznaka_tabele - 4);
    EXPECT_EQ(LastLog(), "V " + k + " BROKERAGE " + IntToString(s.CurrentNetwork->oznaka_tabele) +
                             " " + IntToString(s.CurrentPartition->oznaka_tabele) + " (3)");
    EXPECT_EQ(s.CurrentVector->vsebina,
              IntToString(s.CurrentVector->oznaka_tabele) + ". Liaisons in N" +
                  IntToString(s.CurrentNetwork->oznaka_tabele) + " according to C" +
                  IntToString(s.CurrentPartition->oznaka_tabele) + " (3)");
}

// The type of every triple.
TriadCensus PlainCensus(vint n, const std::vector<std::vector<int>>& link) {
    // Indexed by the six-bit code built below; entries are 1-based types. A cycle a to b, b to w,
    // w to a sets bits 0, 4 and 3, so the code is 25 and the entry 10, as in the hand-made case.
    static constexpr std::array<int, 64> type = {
        1, 2,  2,  3,  2, 4,  6, 8,  2,  6,  5,  7,  3, 8,  7,  11, 2,  6,  4,  8, 5, 9,
        9, 13, 6,  10, 9, 14, 7, 14, 12, 15, 2,  5,  6, 7,  6,  9,  10, 14, 4,  9, 9, 12,
        8, 13, 14, 15, 3, 7,  8, 11, 7,  12, 14, 15, 8, 14, 13, 15, 11, 15, 15, 16};
    TriadCensus c{};
    // The order a < b < w visits each triple once.
    for (vint a = 1; a <= n; ++a)
        for (vint b = a + 1; b <= n; ++b)
            for (vint w = b + 1; w <= n; ++w) {
                // The shifts bind tighter than the bitwise or, so each ordered pair gets its own
                // bit. This needs link to hold only 0 or 1.
                const int code = link[a][b] | link[b][a] << 1 | link[a][w] << 2 | link[w][a] << 3 |
                                 link[b][w] << 4 | link[w][b] << 5;
                ++c[static_cast<std::size_t>(type[static_cast<std::size_t>(code)] - 1)];
            }
    return c;
}

TEST_F(TriadicCensusTest, RandomNetworkAgainstEveryTriple) {
    Random random(11);
    const vint n = 90;
    net1& net = Network(n);
    std::vector<std::vector<int>> link(n + 1, std::vector<int>(n + 1, 0));
    for (int k = 0; k < 600; ++k) {
        const vint a = static_cast<vint>(random.Below(n)) + 1;
        const vint b = static_cast<vint>(random.Below(n)) + 1;
        const bool edge = random.Below(4) == 0;
        AddLine(s, net, a, b, 1, 1, 1, edge);
        // Loops go into the network but not into the matrix, and parallel lines set the same cell
        // again, so the plain count sees only distinct linked pairs.
        if (a != b) {
            link[a][b] = 1;
            if (edge)
                link[b][a] = 1;
        }
    }
    EXPECT_EQ(CountTriads(net), PlainCensus(n, link));
}

} // namespace
} // namespace vanzo
