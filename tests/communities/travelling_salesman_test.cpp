/*
 * Runs the travelling salesman search on cases whose answers are known or can be bounded: points
 * on a circle, random symmetric distances, and a path closed through additional vertices. The
 * first and last go through RunTravellingSalesman, with the start order and the result in the
 * session's permutation. The middle one fills a Tour by hand and calls ImproveTourThreeOpt
 * directly, so the tour length can be checked against its order.
 */
#include "communities/travelling_salesman.h"

#include "platform/random.h"

#include "support/session_fixture.h"

#include <cmath>

namespace vanzo {
namespace {

class TravellingSalesmanTest : public SessionTest {
protected:
    // Reseeding from the clock gives the same draws on every run.
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(17);
    }
    Random random{9};
};

// Points on a circle, numbered in a scrambled order: the shortest tour goes
// round the circle.
TEST_F(TravellingSalesmanTest, ThreeOptFindsTheCircleAndNeverLengthensTheTour) {
    const vint n = 9;
    const std::vector<vint> place = {3, 7, 1, 9, 5, 2, 8, 4, 6};
    net1& net = Network(n);
    const double pi = 3.14159265358979;
    for (vint u = 1; u <= n; ++u)
        for (vint w = u + 1; w <= n; ++w) {
            // place[u - 1] is the position of vertex u on the circle; the line value is the
            // straight distance between two points.
            const double a = 2 * pi * place[u - 1] / n, b = 2 * pi * place[w - 1] / n;
            AddLine(s, net, u, w, 1, 1,
                    std::hypot(std::cos(a) - std::cos(b), std::sin(a) - std::sin(b)), true);
        }
    Permutation({1, 2, 3, 4, 5, 6, 7, 8, 9});
    TspOptions o;
    o.repetitions = 5;
    ASSERT_TRUE(RunTravellingSalesman(s, random, o));
    const clu1& tour = *s.CurrentPermutation;
    // Neighbours on the tour are neighbours on the circle.
    for (vint i = 1; i <= n; ++i) {
        const vint next = i < n ? tour.p[i + 1] : tour.p[1];
        // Adding n keeps the remainder from going negative. Positions 9 and 1 give (9 - 1 + 9) % 9
        // = 8 = n - 1, and 1 and 9 give 1, so both directions round the circle pass.
        const vint step = (place[tour.p[i] - 1] - place[next - 1] + n) % n;
        EXPECT_TRUE(step == 1 || step == n - 1) << i;
    }
    EXPECT_EQ(LastLog(), "P 2 TSP 1 1 [5,10000,0,10000,0] (9)");
    EXPECT_EQ(tour.vsebina, "2. Travelling Salesman Problem of N1 starting with P1 (9)");
    // Neighbouring points on the unit circle are 2 * sin(pi / n) apart, and the tour has n such
    // steps.
    EXPECT_TRUE(Reported(" Minimum: " + RealToString(2 * n * std::sin(pi / n), 0, 4)));
}

TEST_F(TravellingSalesmanTest, RandomDistancesImproveAndTheLengthIsTheTour) {
    Random values(4);
    // Size 4 covers the case that is too small for an exchange; 6 and 12 let the search work.
    for (vint n : {4, 6, 12}) {
        Tour t;
        t.size = n;
        t.distance.assign(static_cast<std::size_t>(n * n), 0);
        for (vint u = 1; u <= n; ++u)
            for (vint w = u + 1; w <= n; ++w) {
                // Whole numbers from 0 to 99 add up exactly in a double, which is why the lengths
                // below can be compared with EXPECT_EQ.
                const double d = std::floor(values.NextDouble() * 100);
                // Vertices count from 1 and the matrix from 0, row by row. For n = 4 the pair 2, 3
                // goes to index 6 and its mirror to 9; both must be set to keep the distances
                // symmetric.
                t.distance[static_cast<std::size_t>((u - 1) * n + w - 1)] = d;
                t.distance[static_cast<std::size_t>((w - 1) * n + u - 1)] = d;
            }
        t.order = MakeIntArray(n);
        t.successor = MakeIntArray(n);
        RandomPermutation(values, t.order, n);
        const double before = t.LengthOfOrder();
        ImproveTourThreeOpt(t);
        EXPECT_LE(t.length, before);
        // The length kept during the search must agree with one summed afresh from the final
        // order.
        EXPECT_EQ(t.length, t.LengthOfOrder());
        EXPECT_TRUE(IsPermutation(t.order, n));
        if (n < 5) { // no exchange with fewer than five vertices
            EXPECT_EQ(t.length, before);
        }
    }
}

TEST_F(TravellingSalesmanTest, AdditionalVerticesAreLeftOutOfTheResult) {
    net1& net = Network(5);
    for (vint v = 1; v < 5; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1, false);
    // The order runs against the arcs 1 -> 2 to 4 -> 5, and each step still costs 1, so direction
    // does not matter here.
    Permutation({5, 4, 3, 2, 1});
    TspOptions o;
    o.repetitions = 0; // no repetition: the start order
    o.additional = 2;
    // Every step between real vertices in the start order has a line, so 50 does not enter the
    // starting value: 4 * 1 + 3 * 10000 = 30004.
    o.zeroValue = 50;
    ASSERT_TRUE(RunTravellingSalesman(s, random, o));
    EXPECT_EQ(std::vector<vint>(s.CurrentPermutation->p.begin() + 1, s.CurrentPermutation->p.end()),
              (std::vector<vint>{5, 4, 3, 2, 1}));
    // 4 lines of 1, then 1 -> 6, 6 -> 7, 7 -> 5 at the additional value.
    EXPECT_TRUE(Reported(" Starting value: 30004.0000"));
}

} // namespace
} // namespace vanzo
