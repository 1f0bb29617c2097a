// The indices by a partition: leader partition, neighbour cluster counts,
// internal and external extremes, label matching, E-I indices, and the
// Zeleny indices.
#include "analysis/partition_indices.h"

#include "analysis/zeleny.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, value, edge)
using Line = std::tuple<vint, vint, double, bool>;

// Each test builds its objects through the session, and the commands pick them up from there as
// the current network, partition or cluster. The order of creation therefore matters: a later Make
// or Partition replaces the current one.
class PartitionIndicesTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, value, edge] : lines)
            AddLine(s, net, from, to, 1, 1, value, edge);
        return net;
    }
    // The arrays are indexed from 1, so slot 0 is dropped before comparing.
    std::vector<double> Values(const vec& v) const { return {v.p.begin() + 1, v.p.end()}; }
    std::vector<vint> Values(const clu1& c) const { return {c.p.begin() + 1, c.p.end()}; }
    Random random;
};

TEST_F(PartitionIndicesTest, LeaderPartitionStableInOnePass) {
    // Every vertex already has the rounded mean of its neighbours.
    Make(4, {{1, 2, 1, true}, {3, 4, 1, true}});
    Partition({1, 1, 2, 2});
    // Saved before the command runs, since the command overwrites the coordinates in place.
    const double x1 = s.CurrentNetwork->vd[1]->x;
    LeaderPartition(s, random);
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{1, 1, 2, 2}));
    EXPECT_TRUE(Reported("Number of clusters: 2"));
    EXPECT_TRUE(Reported("Number of repetitions: 1"));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2.  Leader partition starting with C1 according to N1 (4)");
    EXPECT_EQ(LastLog(), "C 2 LEADERC 1 1 (4)");
    // The x coordinates are spread by cluster.
    EXPECT_NE(s.CurrentNetwork->vd[1]->x, x1);
    // With two clusters the first lands at the left end, 0.05, and the last at the right end,
    // 0.95.
    EXPECT_DOUBLE_EQ(s.CurrentNetwork->vd[1]->x, 0.05);
    EXPECT_DOUBLE_EQ(s.CurrentNetwork->vd[3]->x, 0.95);
}

TEST_F(PartitionIndicesTest, LeaderPartitionAllEqualKeepsCoordinates) {
    // Means of a path 1-2-3 with 5, 7, 5 settle on one value.
    Make(3, {{1, 2, 1, true}, {2, 3, 1, true}});
    Partition({6, 6, 6});
    // 0.3 is neither end of the range used for spreading, so a vertex that was moved would show.
    for (vint v = 1; v <= 3; ++v)
        s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x = 0.3;
    LeaderPartition(s, random);
    // Clusters are renumbered from 1, so the single value 6 comes out as 1. One cluster gives no
    // range to spread over, and x must stay exactly as it was.
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{1, 1, 1}));
    EXPECT_TRUE(Reported("Number of clusters: 1"));
    for (vint v = 1; v <= 3; ++v)
        EXPECT_EQ(s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x, 0.3);
}

TEST_F(PartitionIndicesTest, LeaderPartitionLeavesSharedRecordsAlone) {
    net1& source = Make(4, {{1, 2, 1, true}, {3, 4, 1, true}});
    // A copy shares source's vertex records.
    net1* copy = &source;
    // Enlarging by 0 vertices gives a network of the same size whose entries point to the same
    // records; the assertion below makes sure of this, as the test would prove nothing without
    // sharing.
    EnlargeNetwork(s, copy, 0, true);
    ASSERT_EQ(copy->vd[1], source.vd[1]);
    s.CurrentNetwork = copy;
    Partition({1, 1, 2, 2});
    LeaderPartition(s, random);
    EXPECT_DOUBLE_EQ(copy->vd[3]->x, 0.95);
    // The command must give the copy records of its own before it writes x. Otherwise the source's
    // drawing would move too; its x is still 0, and the label is carried over to the new record.
    EXPECT_NE(copy->vd[3], source.vd[3]);
    EXPECT_EQ(source.vd[3]->x, 0);
    EXPECT_EQ(copy->vd[3]->id, source.vd[3]->id);
}

TEST_F(PartitionIndicesTest, NeighbourClusterCounts) {
    // 1 (cluster 1) - 2 edge; 3 (cluster 1) -> 2 arc; 2 -> 4 (cluster 2).
    Make(4, {{1, 2, 1, true}, {3, 2, 1, false}, {2, 4, 1, false}});
    Partition({1, 3, 1, 2});
    // The members of the cluster are read as cluster numbers of the partition, not as vertices:
    // count neighbours in clusters 1 and 2, with one vector for each.
    Cluster({1, 2});
    struct Case {
        DirectionModes mode;
        std::vector<double> cluster1, cluster2;
    };
    // An edge counts in both directions. Vertex 2 has inputs from 1 and 3, both in cluster 1, and
    // outputs to 1 and to 4, which is in cluster 2. All is the sum of the two: 2 + 1 = 3 and 0 + 1
    // = 1. The other vertices only meet vertex 2, whose cluster 3 is not asked for.
    const Case cases[] = {
        {InputMode, {0, 2, 0, 0}, {0, 0, 0, 0}},
        {OutputMode, {0, 1, 0, 0}, {0, 1, 0, 0}},
        // All: the edge to vertex 1 of cluster 1 counts twice at 2, the arc from 3 once.
        {AllMode, {0, 3, 0, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        CountNeighbourClusters(s, c.mode);
        const vec& second = *s.CurrentVector;
        EXPECT_EQ(Values(second), c.cluster2) << c.mode;
        // The list is linked forwards only, so the vector for cluster 1 is found by walking to the
        // one just before the current vector.
        const vec* first = s.VectorList;
        while (first->nasl != &second)
            first = first->nasl;
        EXPECT_EQ(Values(*first), c.cluster1) << c.mode;
    }
    // Three modes with two vectors each make this the sixth.
    EXPECT_EQ(s.CurrentVector->vsebina,
              "6. All Neighbours Clusters Count in N1 according to C1 [Cluster=2] (4)");
    EXPECT_EQ(LastLog(), "V 6 DEGCOL 1 1 1 [2] (4)");
}

TEST_F(PartitionIndicesTest, NeighbourClustersNeedMatchingObjects) {
    Make(3, {});
    Partition({1, 1});
    // The sizes 3 and 2 already differ here, but the missing cluster is reported first; the size
    // message comes only once all three objects exist.
    EXPECT_FALSE(NeighbourClustersPossible(s));
    Cluster({1});
    EXPECT_FALSE(NeighbourClustersPossible(s));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Network, Partition and Cluster needed.",
                                        "Network and Partition must be of equal size."}));
}

TEST_F(PartitionIndicesTest, InternalExternalExtremes) {
    Make(4, {{1, 2, 5, true}, {1, 2, 2, false}, {2, 3, -1, true}, {3, 4, 7, false}});
    Partition({1, 1, 2, 3});
    ASSERT_TRUE(InternalExternalMinMax(s, true));
    const vec& external = *s.CurrentVector;
    const vec& internal = *s.VectorList;
    // Inside cluster 1 lie the values 5 and 2. Clusters 2 and 3 have no inner line and keep the
    // starting infinity. A line between clusters counts for both ends: -1 for 1 and 2, 7 for 2 and
    // 3, so cluster 2 gets min(-1, 7) = -1.
    EXPECT_EQ(Values(internal), (std::vector<double>{2, RealInfinity, RealInfinity}));
    EXPECT_EQ(Values(external), (std::vector<double>{-1, -1, 7}));
    EXPECT_EQ(internal.vsebina, "1. Internal Cluster Min in N1 according to C1 (3)");
    EXPECT_EQ(external.vsebina, "2. External Cluster Min in N1 according to C1 (3)");
    EXPECT_EQ(LastLog(), "V 1 INTEXTMIN 1 1 (3)");
    ASSERT_TRUE(InternalExternalMinMax(s, false));
    // The third vector in the list is the internal maximum; the log names the first vector of each
    // pair, the internal one. Where no line was met, the maximum stays at minus infinity.
    EXPECT_EQ(Values(*s.VectorList->nasl->nasl),
              (std::vector<double>{5, -RealInfinity, -RealInfinity}));
    EXPECT_EQ(LastLog(), "V 3 INTEXTMAX 1 1 (3)");
}

TEST_F(PartitionIndicesTest, InternalExternalRefusesBadValues) {
    Make(3, {{1, 2, 1, true}});
    // A negative number gets the same message as 0. Infinity - 1 is the first value above the
    // allowed range.
    for (const vint bad : {vint{0}, vint{-2}, Infinity - 1}) {
        Partition({1, bad, 2});
        EXPECT_FALSE(InternalExternalMinMax(s, true));
    }
    // The values are checked before a vector is made, so a refusal leaves nothing behind.
    EXPECT_EQ(s.VectorList, nullptr);
    const std::vector<std::string> expected = {
        "In this operation: Value 0 in Partition not allowed.",
        "In this operation: Value 0 in Partition not allowed.",
        "In this operation: Value larger than " + IntToString(Infinity - 2) +
            " in Partition not allowed."};
    EXPECT_EQ(Messages(), expected);
}

TEST_F(PartitionIndicesTest, InternalExternalChecksMemoryFirst) {
    Make(2, {});
    // Infinity - 2 passes the range check, but the vectors need one entry for each cluster number
    // up to the highest, far beyond the budget set below.
    Partition({1, Infinity - 2});
    s.MemoryBudget = 1 << 20;
    EXPECT_FALSE(InternalExternalMinMax(s, true));
    EXPECT_EQ(s.VectorList, nullptr);
    ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(PartitionIndicesTest, MatchVertexLabels) {
    net1& first = Network(3);
    net1& second = Network(3);
    const char* a[] = {"c", "a", "b"};
    const char* b[] = {"b", "d", "c"};
    for (std::size_t v = 1; v <= 3; ++v) {
        first.vd[v]->id = a[v - 1];
        second.vd[v]->id = b[v - 1];
    }
    ASSERT_TRUE(MatchVertexLabels(s, first, second));
    const clu1& inFirst = *s.CurrentPartition;
    // For N1, c is at 3 in N2, a is absent and gives 0, and b is at 1. For N2, b is at 3, d is
    // absent and c is at 1, so both partitions happen to be equal. The first one stays current.
    EXPECT_EQ(Values(inFirst), (std::vector<vint>{3, 0, 1}));
    EXPECT_EQ(Values(*inFirst.nasl), (std::vector<vint>{3, 0, 1}));
    EXPECT_EQ(inFirst.vsebina, "1. Positions of Vertex Labels of N1 in N2 (3)");
    EXPECT_EQ(inFirst.nasl->vsebina, "2. Positions of Vertex Labels of N2 in N1 (3)");
    EXPECT_TRUE(Reported(" 2 matches found."));
    EXPECT_EQ(LastLog(), "C 1 MATCHVERTEXLABELS 1 2 (3)");
}

TEST_F(PartitionIndicesTest, MatchVertexLabelsRefusesDuplicates) {
    net1& first = Network(2);
    net1& second = Network(2);
    second.vd[2]->id = second.vd[1]->id;
    EXPECT_FALSE(MatchVertexLabels(s, first, second));
    // The first network is handled before the duplicate in the second is found, so its report line
    // appears even though no partition is made.
    EXPECT_TRUE(Reported(" Labels of vertices in first network already sorted. "));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Operation not possible:\nVertex labels in second network are not "
                              "unique."}));
    EXPECT_EQ(s.PartitionList, nullptr);
}

TEST_F(PartitionIndicesTest, EIIndices) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        bool unweighted;
        double ei, positive, negative;
    };
    const double inf = static_cast<double>(Infinity);
    // The index is (between - inside) / (between + inside). In "mixed" one line is between and two
    // inside: (1 - 2) / 3. In "signed" the plain sums give (1 + 2) / (1 - 2) = -3. A sign with no
    // lines gives 0 / 0, reported as the infinity constant.
    const Case cases[] = {
        {"all inside", {{1, 2, 3, true}, {3, 4, 1, false}}, true, -1, -1, inf},
        {"all between", {{1, 3, 3, true}, {2, 4, 1, false}}, false, 1, 1, inf},
        // Unweighted: the line of value 0 is a negative one.
        {"mixed", {{1, 2, 3, true}, {2, 3, 1, true}, {3, 4, 0, true}}, true, -1.0 / 3, 0, -1},
        // Weighted: the plain index sums the signed values (-2 inside, 1
        // between); the negative index their absolute values.
        {"signed", {{1, 2, -2, true}, {2, 3, -1, true}, {1, 3, 2, true}}, false, -3, 1, -1.0 / 3},
        // Weighted sums of 0: the infinity constant, not NaN.
        {"zero sums", {{1, 2, 0, true}}, false, inf, inf, inf},
    };
    for (const Case& c : cases) {
        Make(4, c.lines);
        Partition({1, 1, 2, 2});
        EXPECT_DOUBLE_EQ(ComputeEIIndex(*s.CurrentNetwork, *s.CurrentPartition, c.unweighted), c.ei)
            << c.name;
        const auto [positive, negative] =
            ComputeSignedEIIndices(*s.CurrentNetwork, *s.CurrentPartition, c.unweighted);
        EXPECT_DOUBLE_EQ(positive, c.positive) << c.name;
        EXPECT_DOUBLE_EQ(negative, c.negative) << c.name;
    }
}

TEST_F(PartitionIndicesTest, EICommandsReportAndLog) {
    Make(4, {{1, 2, 3, true}, {2, 3, 1, true}});
    Partition({1, 1, 2, 2});
    // One line between and one inside cancel out when unweighted. Weighted, the positive index is
    // (1 - 3) / 4 = -0.5, and with no negative lines the second constant holds infinity.
    EIIndex(s, true);
    EXPECT_TRUE(Reported(" Unweighted E-I Index: 0.000000"));
    EXPECT_EQ(LastLog(), "N 1 INFOEIINDEXU 1 1 (4)");
    EXPECT_DOUBLE_EQ(Constant(1), 0);
    SignedEIIndices(s, false);
    EXPECT_TRUE(Reported(" Weighted Signed E-I Index [positive]:   -0.500000"));
    EXPECT_TRUE(Reported(" Weighted Signed E-I Index [negative]: " +
                         RealToString(static_cast<double>(Infinity), 11, 6)));
    EXPECT_EQ(LastLog(), "N 1 SIGNEDINFOEIINDEXW 1 1 (4)");
    EXPECT_DOUBLE_EQ(Constant(2), static_cast<double>(Infinity));
}

TEST_F(PartitionIndicesTest, NegativeLinesAreFoundAnywhere) {
    // The negative line is not the first one.
    Make(3, {{1, 2, 1, true}, {2, 3, -1, true}, {1, 3, 2, true}});
    EXPECT_TRUE(HasNegativeLine(*s.CurrentNetwork));
    Make(3, {{1, 2, 1, true}, {2, 3, 0, true}});
    // 0 is not negative here, unlike in the unweighted signed index.
    EXPECT_FALSE(HasNegativeLine(*s.CurrentNetwork));
}

TEST_F(PartitionIndicesTest, ZelenyIndicesOfTheWorkedCase) {
    Make(3, {{1, 2, 1, true}, {2, 3, -1, true}});
    Partition({1, 1, 1});
    ASSERT_TRUE(ZelenyIndicesCommand(s));
    const vec& d = *s.CurrentVector;
    // Three vertices make 3 * 2 = 6 ordered pairs. The score is (1 - 1) / 6 = 0, and the deviation
    // (1 + 1 + 4 * 0) / 6 = 1/3, with the four pairs without a line taken as 0.
    EXPECT_EQ(Values(*s.VectorList), (std::vector<double>{0}));
    EXPECT_DOUBLE_EQ(d.p[1], 1.0 / 3);
    EXPECT_EQ(s.VectorList->vsebina, "1. Score (Zeleny) in N1 according to C1 (1)");
    EXPECT_EQ(d.vsebina, "2. Deviation (Zeleny) of Score in N1 according to C1 (1)");
    EXPECT_EQ(LastLog(), "V 2 INFOMORALE 1 1 (1)");
    for (const char* line :
         {" Sum         3   0.00000   0.33333", " Min         3   0.00000   0.33333",
          " Max         3   0.00000   0.33333"})
        EXPECT_TRUE(Reported(line)) << line;
    // After size, score and deviation come score - deviation, score + deviation and the width
    // between them, 2/3.
    EXPECT_TRUE(Reported("      1.      3   0.00000   0.33333  -0.33333   0.33333   0.66667"));
    EXPECT_TRUE(Reported(" Network     3   0.00000   0.33333  -0.33333   0.33333   0.66667"));
}

TEST_F(PartitionIndicesTest, ZelenyEmptyAndSingletonClusters) {
    // Clusters 1 and 3 only: a row of size 0 for 2; vertex 4 alone in 3.
    Make(4, {{1, 2, 2, false}, {2, 3, 4, true}, {3, 4, 1, true}});
    Partition({1, 1, 1, 3});
    ASSERT_TRUE(ZelenyIndicesCommand(s));
    // Cluster 1: (2 + 4) / 6 = 1; deviation (1 + 3 + 4 * 1) / 6.
    EXPECT_EQ(Values(*s.VectorList), (std::vector<double>{1, 0, 0}));
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], 8.0 / 6);
    EXPECT_EQ(s.CurrentVector->p[3], 0);
    EXPECT_TRUE(Reported("      2.      0   0.00000   0.00000   0.00000   0.00000   0.00000"));
    // The empty cluster 2 takes part in the summary, which makes the smallest size 0.
    EXPECT_TRUE(Reported(" Min         0   0.00000   0.00000"));
}

TEST_F(PartitionIndicesTest, ZelenyOnOneVertexIsZeroNotNaN) {
    // The only line is a loop, which does not count as a pair: 1 * 0 = 0 pairs, so the value 3
    // must not show up in the score.
    Make(1, {{1, 1, 3, false}});
    Partition({0});
    ASSERT_TRUE(ZelenyIndicesCommand(s));
    EXPECT_TRUE(Reported(" Network     1   0.00000   0.00000   0.00000   0.00000   0.00000"));
    // Cluster number 0 is allowed here and gets its own row.
    EXPECT_TRUE(Reported("      0.      1   0.00000   0.00000   0.00000   0.00000   0.00000"));
}

} // namespace
} // namespace vanzo
