// Comparing two partitions: the crosstabulation's statistics and Report,
// Spearman's rank correlation, the reported constants and the log line.
#include "partitionops/compare_partitions.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using CompareTest = PartitionOpsTest;

// Builds small partitions by hand and compares them in pairs, either through ComparePartitions,
// which leaves its outcome in the Report, the reported constants and the log, or through
// ComputeCrosstab and ComputeSpearman, which return their figures directly. Reports and constants
// are read after the comparison they belong to. M marks a vertex without a value; such a vertex
// drops out of the comparison even if only one of the two partitions lacks it.
const vint M = MissingValue;

TEST_F(CompareTest, IdenticalPartitionsAgreeFully) {
    const clu1& a = Partition({1, 1, 2, 2});
    const clu1& b = Partition({1, 1, 2, 2});
    ComparePartitions(s, a, b, PartitionComparison::Crosstab);
    // Two clusters of two give a diagonal table of 2s with an expected frequency of 1 in all four
    // cells, so Chi-Square is 4 * (1 * 1 / 1) = 4. Cramer's V is then sqrt(4 / (4 * 1)) = 1.
    for (const char* line : {"Cramer's V: 1.00000000", "Rajski(C1 <-> C2): 1.00000000",
                             "Rajski(C1 -> C2): 1.00000000", "Rajski(C1 <- C2): 1.00000000",
                             "Adjusted Rand Index: 1.00000000", "Chi-Square: 4.00000000"})
        EXPECT_TRUE(Reported(line)) << line;
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(Constant(i), 1.0);
    EXPECT_EQ(LastLog(), "C 1 INFO2CLU1 1 2 (4)");
    const Crosstab t = ComputeCrosstab(a, b);
    EXPECT_DOUBLE_EQ(t.rand, 1.0);
}

TEST_F(CompareTest, OneClusterAgainstSeveralLeavesStatisticsOut) {
    const clu1& a = Partition({0, 0, 0, 0});
    const clu1& b = Partition({0, 1, 1, 2});
    ComparePartitions(s, a, b, PartitionComparison::Crosstab);
    // A single row makes each expected frequency equal to the observed one, hence 0. Cramer's V
    // would divide by the smaller table dimension less one, which is 0 here, so its line is left
    // out.
    EXPECT_TRUE(Reported("Chi-Square: 0.00000000"));
    EXPECT_FALSE(Reported("Cramer's V: 0.00000000"));
    EXPECT_TRUE(Reported("Rajski(C1 <-> C2): 0.00000000"));
    EXPECT_TRUE(Reported("Rajski(C1 -> C2): 0.00000000"));
    // The search is for the label alone, so the line would be noticed with whatever value it
    // carried.
    for (const std::string& line : ReportLines())
        EXPECT_EQ(line.find("Rajski(C1 <- C2)"), std::string::npos);
    // Of the 6 vertex pairs, the first partition joins 6 and the second 1. The pairs joined in
    // both, 1, equal the expected 6 * 1 / 6, so the adjusted index is 0.
    EXPECT_TRUE(Reported("Adjusted Rand Index: 0.00000000"));
    EXPECT_EQ(Constant(1), Reset());
    EXPECT_EQ(Constant(4), Reset());
}

TEST_F(CompareTest, TableAndWarningsOfTheCrosstabulation) {
    // Vertices 4, 5 and 7 lack a value on one side. The other four give the pairs (0,2), (1,2),
    // (1,3) and (2,3), which are the table's counts. Row 1 expects 1 in each cell, rows 0 and 2
    // expect 0.5, so Chi-Square is 0 + 4 * (0.5 * 0.5 / 0.5) = 2.
    const clu1& a = Partition({0, 1, 1, M, 2, 2, 1});
    const clu1& b = Partition({2, 2, 3, 2, M, 3, M});
    ComparePartitions(s, a, b, PartitionComparison::Crosstab);
    const Lines body = Body();
    const Lines head{"Rows:    1. Part (7)",
                     "Columns: 2. Part (7)",
                     "",
                     "Crosstabs",
                     "",
                     "          |         2         3|      Total",
                     std::string(43, '-'),
                     "         0|         1         0|          1",
                     "         1|         1         1|          2",
                     "         2|         0         1|          1",
                     std::string(43, '-'),
                     "     Total|         2         2|          4",
                     "",
                     "",
                     "Warning: 3 vertices with missing values excluded from crosstabulation!",
                     "Warning: 6 cells (100.00%) have expected frequencies less than 5!",
                     "         The minimum expected cell frequency is 0.50!",
                     std::string(69, '-'),
                     "Chi-Square: 2.00000000"};
    // Must stop the test when the body is too short, since the next line forms an iterator
    // head.size() lines into it.
    ASSERT_GE(body.size(), head.size());
    EXPECT_EQ(Lines(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
}

TEST_F(CompareTest, NegativeAndLargeClusterNumbersAreOrdinaryRows) {
    // Only the values that occur make rows: no table up to the largest value.
    const clu1& a = Partition({-5, -5, Infinity - 2, Infinity - 2});
    const clu1& b = Partition({1, 1, 2, 2});
    const Crosstab t = ComputeCrosstab(a, b);
    EXPECT_EQ(t.rowValues, (std::vector<std::int64_t>{-5, Infinity - 2}));
    EXPECT_FALSE(t.tooLarge);
    // The index looks at which vertices are grouped together and not at the cluster numbers, so -5
    // against 1 still counts as full agreement.
    EXPECT_DOUBLE_EQ(t.adjustedRand, 1.0);
}

TEST_F(CompareTest, OneUsableVertexGivesNoRandIndex) {
    // Only vertex 1 has both values. One vertex forms no pair, so there is nothing for a Rand
    // index to count.
    const clu1& a = Partition({1, M});
    const clu1& b = Partition({2, 2});
    ComparePartitions(s, a, b, PartitionComparison::Crosstab);
    for (const std::string& line : ReportLines())
        EXPECT_EQ(line.find("Adjusted Rand Index:"), std::string::npos) << line;
    EXPECT_EQ(Constant(5), Reset());
    EXPECT_TRUE(Reported("Warning: 1 vertex with missing value excluded from crosstabulation!"));
    // Spearman's formula divides by m * (m * m - 1), which is 0 for m = 1; the Report says so and
    // constant 1 keeps its reset value.
    ComparePartitions(s, a, b, PartitionComparison::Spearman);
    EXPECT_TRUE(Reported("Spearman Rank Correlation Coefficient cannot be computed!"));
    EXPECT_EQ(Constant(1), Reset());
    EXPECT_EQ(LastLog(), "C 1 INFO2CLU2 1 2 (2)");
}

TEST_F(CompareTest, SpearmanRanks) {
    struct Case {
        Ints a, b;
        double rho;
        std::int64_t m;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 1.0, 4},
        {{1, 2, 3, 4}, {4, 3, 2, 1}, -1.0, 4},
        // Vertices missing in the other partition join no tie group.
        {{1, 2, 2}, {1, 2, M}, 1.0, 2},
        {{1, 1, 2}, {1, 2, 3}, 1 - 6 * 0.5 / 24.0, 3},
    };
    // The expected values follow 1 - 6 * D / (m * (m * m - 1)), D being the sum of squared rank
    // differences. In the last case the ranks 1.5, 1.5, 3 against 1, 2, 3 give D = 0.5 and 1 - 3 /
    // 24 = 0.875.
    for (const Case& c : cases) {
        const clu1& a = Partition(c.a);
        const clu1& b = Partition(c.b);
        const SpearmanResult r = ComputeSpearman(a, b);
        EXPECT_EQ(r.m, c.m);
        EXPECT_DOUBLE_EQ(r.rho, c.rho);
    }
    // Element 0 is a placeholder, as values count from 1. The two 1s occupy ranks 1 and 2 and
    // share their mean, 1.5.
    EXPECT_EQ(RanksWithTies({0, 1, 1, 2}, 3), (std::vector<double>{0, 1.5, 1.5, 3}));
    const clu1& a = Partition({1, 2, 3, 4});
    const clu1& b = Partition({4, 3, 2, 1});
    ComparePartitions(s, a, b, PartitionComparison::Spearman);
    EXPECT_TRUE(Reported("Spearman Rank Correlation Coefficient: -1.00000"));
    EXPECT_TRUE(Reported("Number of vertices used: 4"));
    EXPECT_DOUBLE_EQ(Constant(1), -1.0);
}

} // namespace
} // namespace vanzo
