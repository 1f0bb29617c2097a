// Two-mode cores: peeling, the valued core with negative sums, the review
// and the border table.
#include "analysis/two_mode_cores.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class TwoModeCoresTest : public SessionTest {
protected:
    // Rows 1..rows, columns after them; (row, column, value).
    net1& Make(vint rows, vint columns, const std::vector<std::tuple<vint, vint, double>>& lines) {
        net1& net = Network(rows + columns, rows);
        for (const auto& [r, c, value] : lines)
            AddLine(s, net, r, rows + c, 1, 1, value, true);
        return net;
    }
    std::vector<vint> Part() const {
        return {s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()};
    }
};

TEST_F(TwoModeCoresTest, CorePartitions) {
    // Rows 1-3, columns 1-3: rows 1 and 2 meet columns 1 and 2; row 3 only column 3.
    Make(3, 3, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}, {3, 3, 1}});
    MakeTwoModeCorePartition(s, 0, 0);
    EXPECT_EQ(Part(), (std::vector<vint>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Reported("Number of repetitions: 1"));
    MakeTwoModeCorePartition(s, 2, 2);
    EXPECT_EQ(Part(), (std::vector<vint>{1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(LastLog(), "C 2 CORE2M 1 2 2 (6)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. 2-Mode Core Partition [2,2] of N1 (6)");
    // Values 1: the valued core with the same numbers.
    MakeValuedTwoModeCorePartition(s, 2, 2);
    EXPECT_EQ(Part(), (std::vector<vint>{1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(LastLog(), "C 3 CORE2MS 1 2.00 2.00 (6)");
}

TEST_F(TwoModeCoresTest, NegativeSurvivorsStayInTheValuedCore) {
    // Row 1 sums to -1, row 2 to -3; a threshold of -2 keeps row 1.
    Make(2, 2, {{1, 1, -1}, {2, 2, -3}});
    MakeValuedTwoModeCorePartition(s, -2, -5);
    EXPECT_EQ(Part(), (std::vector<vint>{1, 0, 1, 1}));
}

TEST_F(TwoModeCoresTest, ReviewAndBorder) {
    Make(3, 3, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}, {3, 3, 1}, {1, 3, 1}});
    ReportTwoModeCoreReview(s, 1, 1);
    const std::vector<std::string> body = Body();
    const std::vector<std::string> rows(body.begin() + 4, body.begin() + 9);
    EXPECT_EQ(rows, (std::vector<std::string>{"       1       1       3       3       1",
                                              "       1       2       3       3       1",
                                              "       2       1       2       3       1",
                                              "       2       2       2       2       1",
                                              "       3       1       1       3       1"}));
    EXPECT_EQ(LastLog(), "N 1 CORE2MOVER 1 1 1 (6)");
    // A review whose first core is empty prints only its header.
    ReportTwoModeCoreReview(s, 4, 4);
    EXPECT_EQ(Body().size(), 6u); // working, dashes, header, dashes, dashes, time
    TwoModeCoreBorderCommand(s);
    // Every row of the table is a core with rows and columns.
    const vec* k1 = s.VectorList;
    const vec* k2 = k1->nasl;
    const vec* rowCount = k2->nasl;
    for (vint r = 1; r <= k1->dimen; ++r) {
        const TwoModeCore c = PeelTwoModeCore(*s.CurrentNetwork, k1->p[r], k2->p[r], false);
        EXPECT_EQ(c.rows, rowCount->p[r]) << r;
        EXPECT_GT(c.columns, 0) << r;
    }
    EXPECT_EQ(s.CurrentVector->vsebina.substr(0, 28), "4. 2-Mode Core Border [#Cols");
    EXPECT_EQ(LastLog().substr(0, 20), "V 4 CORE2MBORDER 1 (");
}

} // namespace
} // namespace vanzo
