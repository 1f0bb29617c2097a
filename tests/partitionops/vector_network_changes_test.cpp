// Networks changed by vectors and scalars: coordinates, loops, vector times
// network, line values from vector values, line removal by a value per
// cluster, a vector as a two-mode network and scalar line arithmetic.
#include "partitionops/vector_network_changes.h"

#include "partition_ops_fixture.h"
#include "transform/network_command.h"

#include <cmath>

namespace vanzo {
namespace {

using Reals = std::vector<double>;

class VectorNetworkChangesTest : public PartitionOpsTest {
protected:
    // The lines of the current network as "i-j:value" ("i>j" for arcs from i).
    std::vector<std::string> LinesOf() const {
        std::vector<std::string> out;
        ForEachLine(*static_cast<const net1*>(s.CurrentNetwork), [&](const lines& l) {
            const vint from = ArcTail(*s.CurrentNetwork, &l);
            const vint to = ArcHead(*s.CurrentNetwork, &l);
            out.push_back(IntToString(from) + (l.edge ? "-" : ">") + IntToString(to) + ":" +
                          RealToString(l.val, 0, 2));
        });
        return out;
    }
};

TEST_F(VectorNetworkChangesTest, CoordinatesFromAVector) {
    net1& n = Network(3);
    // On the circle of radius 0.4: right of the centre, above, left.
    n.vd[1]->x = 0.9;
    n.vd[1]->y = 0.5;
    n.vd[2]->x = 0.5;
    n.vd[2]->y = 0.1;
    n.vd[3]->x = 0.1;
    n.vd[3]->y = 0.5;
    Vector({0, 0, 4});
    ASSERT_TRUE(PutCoordinate(s, VertexCoordinate::RadiusLowerHigher, false));
    // Two zeros: radius x + 1 of max + 1, so none on the centre.
    EXPECT_NEAR(n.vd[1]->x, 0.5 + 0.4 / 5, 1e-12);
    EXPECT_NEAR(n.vd[2]->y, 0.5 - 0.4 / 5, 1e-12);
    EXPECT_NEAR(n.vd[3]->x, 0.1, 1e-12);
    EXPECT_EQ(n.vsebina, "1. Radius L-H from V1 in N1 (3)");
    EXPECT_EQ(LastLog(), "N 1 PUTCOORD 1 1 [4,0] (3)");
    // Higher -> Lower: the largest value closest, at 0.4 / (max + 1).
    ASSERT_TRUE(PutCoordinate(s, VertexCoordinate::RadiusHigherLower, false));
    EXPECT_NEAR(n.vd[3]->x, 0.5 - 0.4 / 5, 1e-12);
    // Degrees: 90 puts a vertex straight above the centre, keeping its distance.
    Vector({90, 90, 90});
    ASSERT_TRUE(PutCoordinate(s, VertexCoordinate::Angle, true));
    const net1& copy = *s.CurrentNetwork;
    EXPECT_EQ(copy.oznaka_tabele, 2);
    EXPECT_NEAR(copy.vd[3]->x, 0.5, 1e-12);
    EXPECT_NEAR(copy.vd[3]->y, 0.5 - 0.4 / 5, 1e-12);
    EXPECT_EQ(LastLog(), "N 2 PUTCOORD 2 1 [6,1] (3)");
    // The copy has records of its own.
    EXPECT_NEAR(n.vd[3]->y, 0.5, 1e-12);
    // All values equal and stretched: every vertex at angle 0.
    ASSERT_TRUE(PutCoordinate(s, VertexCoordinate::StretchedAngle, false));
    EXPECT_NEAR(copy.vd[3]->x, 0.5 + 0.4 / 5, 1e-12);
    Vector({0.25, 0.5, 0.75});
    ASSERT_TRUE(PutCoordinate(s, VertexCoordinate::Z, false));
    EXPECT_EQ(copy.vd[2]->z, 0.5);
    EXPECT_FALSE(VertexCoordinateNumbered(8));
    EXPECT_FALSE(VertexCoordinateNumbered(0));
}

TEST_F(VectorNetworkChangesTest, LoopsAndVectorTimesNetwork) {
    net1& n = Network(3);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    Vector({2, 0, static_cast<double>(MissingValue)});
    PutLoops(s, true, false);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{
                             "1-2:1.00", "1>1:2.00",
                             "3>3:" + RealToString(static_cast<double>(MissingValue), 0, 2)}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Values from V1 set as loops (Arcs) in N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 PUTLOOPSA 1 1 1 (3)");
    // An edge becomes two arcs, each times the value of its initial vertex.
    s.CurrentNetwork = &n;
    Vector({2, 3, 1});
    VectorTimesNetwork(s, true);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"1>2:2.00", "2>1:3.00"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Rows of N1 \"multiplied\" by V2 (3)");
    EXPECT_EQ(LastLog(), "N 3 VECNET1 2 1 (3)");
    // Two modes: columns by the second-mode end.
    net1& two = Network(3, 1);
    AddLine(s, two, 1, 2, 1, 1, 1, true);
    AddLine(s, two, 1, 3, 1, 1, 1, true);
    Vector({5, 7});
    VectorTimesTwoModeNetwork(s, false);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"1-2:5.00", "1-3:7.00"}));
    EXPECT_EQ(LastLog(), "N 5 VEC2MNET0 3 4 (3)");
}

TEST_F(VectorNetworkChangesTest, LineValuesFromVectorValues) {
    net1& n = Network(3);
    AddLine(s, n, 3, 1, 1, 1, 9, true);
    AddLine(s, n, 1, 3, 1, 1, 9, false);
    AddLine(s, n, 2, 3, 1, 1, 9, false);
    vec& a = Vector({1, 0, 4});
    vec& b = Vector({2, 0, 0});
    s.Options.DivideByZeroResult = 77;
    s.Options.ZeroByZeroResult = 88;
    struct Case {
        int operation;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // An edge's difference is its absolute value; an arc's may be negative.
        {2, {"1-3:1.00", "1>3:1.00", "2>3:0.00"}},
        {4, {"1-3:77.00", "1>3:77.00", "2>3:88.00"}},
        {8, {"1-3:4.00", "1>3:4.00", "2>3:4.00"}},
    };
    for (const Case& c : cases) {
        VectorsToLineValues(s, a, c.operation >= 7 ? a : b, c.operation, false);
        EXPECT_EQ(LinesOf(), c.expected) << c.operation;
    }
    VectorsToLineValues(s, b, a, 2, false);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"1-3:2.00", "1>3:-2.00", "2>3:-4.00"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "1. Line values in N1 replaced by difference of values in V2 and V1 (3)");
    EXPECT_EQ(LastLog(), "N 1 NETVECT 1 2 1 2 0 (3)");
    EXPECT_TRUE(Reported(" Different vectors for initial and terminal vertices used."));
}

TEST_F(VectorNetworkChangesTest, LinesRemovedInsideClustersByValue) {
    net1& n = Network(5);
    AddLine(s, n, 1, 2, 1, 1, 1, true); // cluster 1, below 2: removed
    AddLine(s, n, 2, 3, 1, 1, 2, true); // cluster 1, equal: kept
    AddLine(s, n, 3, 4, 1, 1, 0, true); // between clusters: kept
    AddLine(s, n, 4, 4, 1, 1, 0, true); // cluster 2 beyond the vector: kept
    AddLine(s, n, 5, 5, 1, 1, 0, true); // cluster 0: kept
    Partition({1, 1, 1, 2, 0});
    Vector({2});
    RemoveLinesInsideClustersByVector(s, true, true);
    EXPECT_EQ(LinesOf(),
              (std::vector<std::string>{"2-3:2.00", "3-4:0.00", "4-4:0.00", "5-5:0.00"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Removing lines inside clusters of N1 according to C1 with value lower than V1 "
              "(5)");
    EXPECT_EQ(LastLog(), "N 2 REMLINCLUVLOWER 1 1 1 [1] (5)");
    RemoveLinesInsideClustersByVector(s, false, false);
    EXPECT_EQ(LinesOf(),
              (std::vector<std::string>{"2-3:2.00", "3-4:0.00", "4-4:0.00", "5-5:0.00"}));
}

TEST_F(VectorNetworkChangesTest, VectorAsTwoModeNetworkAndScalars) {
    Vector({0, 3, -1});
    ASSERT_TRUE(VectorToTwoModeNetwork(s, true));
    EXPECT_EQ(s.CurrentNetwork->dimen, 4);
    EXPECT_EQ(s.CurrentNetwork->dimen2, 1);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"1-3:3.00"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. 2-Mode Network (Row) obtained from V1 (4)");
    EXPECT_EQ(LastLog(), "N 1 VEC2MROW 1 (4)");
    ASSERT_TRUE(VectorToTwoModeNetwork(s, false));
    EXPECT_EQ(s.CurrentNetwork->dimen2, 3);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"2-4:3.00"}));
    Vector({0});
    LineValuesWithScalar(s, ScalarOperation::Divide, false);
    EXPECT_EQ(LinesOf(), (std::vector<std::string>{"2-4:3.00"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Dividing line values of N2 by Scalar V2 (4)");
    EXPECT_EQ(LastLog(), "N 2 DIVIDEMATRIXSCALAR 2 2 0 (4)");
    Vector({2});
    struct Case {
        ScalarOperation operation;
        const char* expected;
    };
    for (const Case& c :
         {Case{ScalarOperation::Multiply, "2-4:6.00"}, Case{ScalarOperation::Subtract, "2-4:4.00"},
          Case{ScalarOperation::Add, "2-4:6.00"}, Case{ScalarOperation::Min, "2-4:2.00"},
          Case{ScalarOperation::Max, "2-4:2.00"}}) {
        LineValuesWithScalar(s, c.operation, false);
        EXPECT_EQ(LinesOf(), (std::vector<std::string>{c.expected}));
    }
    EXPECT_EQ(LastLog(), "N 2 MAXMATRIXSCALAR 2 3 0 (4)");
}

TEST_F(VectorNetworkChangesTest, SizesFromDataAreCheckedAgainstMemoryFirst) {
    // The network's size comes from the vector's dimension; the vectors of
    // all coordinates from the data of vertex 1.
    s.MemoryBudget = 1000;
    Vector(std::vector<double>(200, 1.0));
    EXPECT_FALSE(VectorToTwoModeNetwork(s, true));
    EXPECT_EQ(Messages().back(), "Not enough memory for 201 vertices.");
    EXPECT_EQ(s.NetworkList, nullptr);
}

} // namespace
} // namespace vanzo
