/*
 * Compares modularity, signed modularity and VOS quality with values worked out by hand on
 * networks of three to six vertices, then checks what the reporting functions write. Net builds a
 * network from a short list of lines and Partition supplies the clusters; the Compute functions
 * take both directly, while the Report functions take them from the session. The expected values
 * are written as fractions, so each term can be traced to a line weight or a cluster total.
 */
#include "communities/quality.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

// Three values in braces make an edge; a fourth value of false makes an arc.
struct Line {
    vint from, to;
    double value;
    bool edge = true;
};

class QualityTest : public SessionTest {
protected:
    // The returned reference is used after later Net calls in some tests, so building another
    // network must not invalidate it.
    net1& Net(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const Line& l : lines)
            AddLine(s, net, l.from, l.to, 1, 1, l.value, l.edge);
        return net;
    }
};

// Two triangles joined by one edge.
const std::vector<Line> TwoTriangles = {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {4, 5, 1},
                                        {5, 6, 1}, {4, 6, 1}, {3, 4, 1}};

TEST_F(QualityTest, ModularityOfKnownPartitions) {
    struct Case {
        std::vector<vint> partition;
        double resolution, value;
        vint clusters;
    };
    // Here m = 7, and each triangle has 3 lines inside and a degree total of 7: 2 * (3/7 -
    // (7/14)^2) = 5/14. With all vertices together the value is 1 minus the resolution, so 0.25
    // gives 0.75. Single vertices have nothing inside, which leaves minus the squared degrees over
    // 14^2: four of degree 2 and two of degree 3.
    const Case cases[] = {
        {{1, 1, 1, 2, 2, 2}, 1, 5.0 / 14, 2},
        {{1, 1, 1, 1, 1, 1}, 1, 0, 1},
        {{1, 1, 1, 1, 1, 1}, 0.25, 0.75, 1},
        // 0 is a cluster like any other; the numbers themselves do not matter.
        {{0, 0, 0, 7, 7, 7}, 1, 5.0 / 14, 2},
        // Missing values form one more cluster together.
        {{3, 3, 3, MissingValue, Infinity, MissingValue}, 1, 5.0 / 14, 2},
        {{1, 2, 3, 4, 5, 6}, 1, -(4 * 4.0 + 2 * 9.0) / 196, 6},
    };
    Net(6, TwoTriangles);
    for (const Case& c : cases) {
        const clu1& p = Partition(c.partition);
        const QualityResult r = ComputeModularity(*s.CurrentNetwork, p, c.resolution);
        EXPECT_NEAR(r.value, c.value, 1e-12) << c.partition[0] << " " << c.resolution;
        EXPECT_EQ(r.clusters, c.clusters);
    }
}

TEST_F(QualityTest, LoopsArcsAndEdgesCountAsTheSpecifiedLines) {
    // A loop of 2 at vertex 1: internal weight 2, total 4 for its cluster.
    // The arc 3 -> 2 counts as the edge 2 - 3 would.
    net1& withArc = Net(3, {{1, 1, 2}, {1, 2, 1}, {3, 2, 1, false}});
    net1& withEdge = Net(3, {{1, 1, 2}, {1, 2, 1}, {2, 3, 1}});
    const clu1& p = Partition({1, 1, 2});
    // m = 4; cluster 1: in 3, tot 7; cluster 2: in 0, tot 1.
    const double expected = (3.0 / 4 - 49.0 / 64) + (0 - 1.0 / 64);
    EXPECT_NEAR(ComputeModularity(withArc, p, 1).value, expected, 1e-12);
    EXPECT_NEAR(ComputeModularity(withEdge, p, 1).value, expected, 1e-12);
}

TEST_F(QualityTest, SignedModularityWeighsTheTwoSides) {
    const net1& net = Net(4, {{1, 2, 2}, {3, 4, 1}, {2, 3, -1}, {1, 4, -3}});
    const clu1& p = Partition({1, 1, 2, 2});
    // Positive side: m+ = 3, tot 4 and 2, in 2 and 1. Negative side: m- = 4,
    // tot 4 and 4, nothing inside.
    const double qPos = (2.0 / 3 - 16.0 / 36) + (1.0 / 3 - 4.0 / 36);
    // Each negative cluster term is (4/8)^2 = 16/64. The negative side is subtracted, so negative
    // lines between clusters raise the result: 0.75 * 4/9 + 0.25 * 0.5 = 11/24.
    const double qNeg = -(16.0 / 64) * 2;
    EXPECT_NEAR(ComputeSignedModularity(net, p, 1, 0.25).value, 0.75 * qPos - 0.25 * qNeg, 1e-12);
    // One side without lines: 0.
    const net1& positive = Net(4, {{1, 2, 2}, {3, 4, 1}});
    // The result is exactly 0, not the weighted value of the side that has lines.
    EXPECT_EQ(ComputeSignedModularity(positive, p, 1, 0.5).value, 0);
    const net1& negative = Net(4, {{1, 2, -2}});
    EXPECT_EQ(ComputeSignedModularity(negative, p, 1, 0.5).value, 0);
}

TEST_F(QualityTest, VosQualityFollowsItsFormula) {
    const net1& net = Net(4, {{1, 2, 2}, {2, 3, 1}, {3, 4, 1}, {4, 4, 1}});
    const clu1& p = Partition({1, 1, 2, 2});
    // Degrees 2, 3, 2, 3 (the loop twice); m = 5.
    const double s12 = 2.0 / 2 / 3, s23 = 1.0 / 3 / 2, s34 = 1.0 / 2 / 3, s44 = 1.0 / 3 / 3;
    const double t = s12 + s23 + s34 + s44;
    const double v = (2 * (s12 + s34 + s44) - 0.5 * (2 + 2) / (2 * 5.0)) / (2 * t);
    const QualityResult r = ComputeVosQuality(net, p, 0.5);
    EXPECT_NEAR(r.value, v, 1e-12);
    EXPECT_EQ(r.clusters, 2);
}

TEST_F(QualityTest, InfoReportsTitleTheSignedNetworkAndLogAlpha) {
    Net(6, TwoTriangles);
    Partition({1, 1, 1, 2, 2, 2});
    EXPECT_EQ(ReportModularity(s, 1, 0.5), 2);
    EXPECT_TRUE(Reported("Modularity of Network N1 according to Partition C1"));
    EXPECT_TRUE(Reported(" Modularity: 0.357143"));
    EXPECT_TRUE(Reported(" Number of Clusters: 2"));
    // Alpha has no report line for a network without negative values, yet the log line below holds
    // it.
    EXPECT_FALSE(Reported(" Importance of Neg/Pos Modularity (Alpha): 0.500000"));
    EXPECT_EQ(LastLog(), "N 1 INFOMODULARITY 1 1 1.0000000000 0.500000 (6)");
    // The constant keeps the full precision, while the report rounds to six decimals.
    EXPECT_NEAR(Constant(1), 5.0 / 14, 1e-12);

    // One negative line is enough to switch the title and bring in the alpha line.
    AddLine(s, *s.CurrentNetwork, 1, 6, 1, 1, -1, true);
    ReportModularity(s, 1, 0.25);
    EXPECT_TRUE(Reported("Modularity of Signed Network N1 according to Partition C1"));
    EXPECT_TRUE(Reported(" Importance of Neg/Pos Modularity (Alpha): 0.250000"));

    // The network still has its negative line, but the VOS title does not call it signed, and its
    // log line has no alpha.
    ReportVosQuality(s, 2);
    EXPECT_TRUE(Reported("VOS Quality of Network N1 according to Partition C1"));
    EXPECT_EQ(LastLog(), "N 1 INFOVOSQUALITY 1 1 2.0000000000 (6)");
}

} // namespace
} // namespace vanzo
