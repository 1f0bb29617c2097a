// Generalized cores of all twelve kinds against their definition (the best
// threshold over every subset of vertices) on random small networks, and
// a few small cases.
#include "analysis/generalized_cores.h"

#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// The main test goes through every non-empty set of vertices of small random networks, takes the
// smallest value found inside the set, and keeps for each vertex the best such threshold over the
// sets that contain it. The library's numbers must equal these. Two worked networks then check the
// vector, title and log line of the command, and the effect of a negative line value.
class GeneralizedCoresTest : public SessionTest {};

// p of v counted inside the set (bit mask) for a kind.
double InsideValue(const net1& net, int kind, vint v, unsigned set) {
    // Index 0 is for entering lines and index 1 for leaving ones; the names starting with all take
    // each line once.
    double count[2] = {0, 0}, sum[2] = {0, 0}, max[2] = {0, 0}, all = 0, allSum = 0, allMax = 0;
    for (linesp l = FirstIncidentLine(net.vl[v], v, AnyDirection); l != nullptr;
         l = NextIncidentLine(net.vl[v], l, v, AnyDirection)) {
        // Vertex w has bit w - 1, so the set {1, 3} is 5. A loop's other end is v itself, which is
        // in the set, so loops count.
        if (!(set & (1u << (OtherEnd(l, v) - 1))))
            continue;
        all += 1;
        allSum += l->val;
        allMax = std::max(allMax, l->val);
        // An edge passes both filters, so it adds 2 to kind 4 but only 1 to kind 3.
        for (int d = 0; d < 2; ++d)
            if (PassesFilter(l, v, RingFilter(net, d))) {
                count[d] += 1;
                sum[d] += l->val;
                max[d] = std::max(max[d], l->val);
            }
    }
    switch (kind) {
    case 1:
        return count[0];
    case 2:
        return count[1];
    case 3:
        return all;
    case 4:
        return count[0] + count[1];
    case 5:
        return sum[0];
    case 6:
        return sum[1];
    case 7:
        return allSum;
    case 8:
        return max[0];
    case 9:
        return max[1];
    case 10:
        return allMax;
    case 11:
        return std::max(count[0], count[1]);
    default:
        return std::max(sum[0], sum[1]);
    }
}

TEST_F(GeneralizedCoresTest, EveryKindEqualsItsDefinition) {
    Random random(5);
    for (int round = 0; round < 60; ++round) {
        // At most 8 vertices, which keeps the sets to at most 255 for each kind.
        const vint n = 1 + static_cast<vint>(random.Next() % 8);
        net1& net = Network(n);
        const int m = static_cast<int>(random.Next() % 16);
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            const vint b = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            // The values are halves from 0 to 2, which binary numbers hold exactly, so the sums
            // can be compared without a tolerance.
            AddLine(s, net, a, b, 1, 1, static_cast<double>(random.Next() % 5) / 2,
                    random.Next() % 3 == 0);
        }
        for (int kind = 1; kind <= 12; ++kind) {
            std::vector<double> best(static_cast<std::size_t>(n) + 1, 0);
            // The empty set is left out: it has no smallest value, and low would stay at 1e300.
            for (unsigned set = 1; set < (1u << n); ++set) {
                double low = 1e300;
                for (vint v = 1; v <= n; ++v)
                    if (set & (1u << (v - 1)))
                        low = std::min(low, InsideValue(net, kind, v, set));
                for (vint v = 1; v <= n; ++v)
                    if (set & (1u << (v - 1)))
                        best[static_cast<std::size_t>(v)] =
                            std::max(best[static_cast<std::size_t>(v)], low);
            }
            RealArray core;
            ComputeGeneralizedCoreNumbers(net, *GeneralizedCoreKindNumbered(kind), core);
            EXPECT_EQ(core, best) << "kind " << kind << ", round " << round;
        }
    }
}

TEST_F(GeneralizedCoresTest, CommandVectorTitleAndLog) {
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, 2.5, false);
    AddLine(s, net, 2, 3, 1, 1, 1.5, false);
    GeneralizedCoreCommand(s, GeneralizedCoreKind::AllSum);
    // The sums start at 2.5, 4 and 1.5. Removing 3 lowers 2 to 2.5, and 1 and 2 then both stay at
    // 2.5. The leading 0 is the unused entry.
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, 2.5, 2.5, 1.5}));
    EXPECT_EQ(s.CurrentVector->vsebina, "1. All Sum Pcore of N1 (3)");
    EXPECT_EQ(LastLog(), "V 1 PCORE 1 7 (3)");
}

TEST_F(GeneralizedCoresTest, NegativeValuesLowerTheSums) {
    // The heap stays a heap when a removal raises a neighbour's sum.
    net1& net = Network(4);
    // The sums start at -2, 2, 6 and 4. Removing 1 takes away its -2 and raises 2 from 2 to 4; the
    // smallest value left is then 4, and the others are not lowered past it.
    AddLine(s, net, 1, 2, 1, 1, -2, true);
    AddLine(s, net, 2, 3, 1, 1, 3, true);
    AddLine(s, net, 3, 4, 1, 1, 3, true);
    AddLine(s, net, 2, 4, 1, 1, 1, true);
    RealArray core;
    ComputeGeneralizedCoreNumbers(net, GeneralizedCoreKind::AllSum, core);
    EXPECT_EQ(core, (RealArray{0, -2, 4, 4, 4}));
}

} // namespace
} // namespace vanzo
