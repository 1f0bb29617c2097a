// The vector Info report: statistics, missing values, listings, the
// frequency table by intervals, the question and the log line.
#include "analysis/info_helpers.h"
#include "analysis/vector_info.h"

#include "support/session_fixture.h"

#include <algorithm>
#include <cmath>

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using VectorInfoLines = std::vector<std::string>;

// A value as the report writes it after a label: right-aligned in the
// width, with one blank more in front.
std::string VectorInfoCell(const std::string& text, std::size_t width) {
    // The text may have at most width + 1 characters, since the subtraction is unsigned and would
    // wrap. "1.0000" in width 24 gets 19 blanks, 25 characters in all.
    return std::string(width + 1 - text.size(), ' ') + text;
}

// The deviation divides by n: the squares sum to 5, and the root of 5/4 is 1.1180. Quantiles
// interpolate between ordered values at position q(n - 1), so 2.5% gives 1 + 0.025 * 3 = 1.075.
TEST_F(InfoTest, VectorStatisticsOfOneToFour) {
    vec& v = Vector({1, 2, 3, 4});
    s.LineBuffer = "#1"; // no frequency table
    VectorInfoCommand(s, v, 0, 1);
    const VectorInfoLines expected = {
        "Dimension: 4",
        "The lowest value:      " + VectorInfoCell("1.0000", 24),
        "The highest value:     " + VectorInfoCell("4.0000", 24),
        std::string(6, '-') + std::string(50, '-'),
        "Sum (all values):    " + VectorInfoCell("10.0000", 26),
        "",
        "Arithmetic mean:       " + VectorInfoCell("2.5000", 24),
        "Median:                " + VectorInfoCell("2.5000", 24),
        "Standard deviation:    " + VectorInfoCell("1.1180", 24),
        " 2.5% Quantile:        " + VectorInfoCell("1.0750", 24),
        " 5.0% Quantile:        " + VectorInfoCell("1.1500", 24),
        "95.0% Quantile:        " + VectorInfoCell("3.8500", 24),
        "97.5% Quantile:        " + VectorInfoCell("3.9250", 24),
    };
    EXPECT_EQ(Body(), expected);
    const double constants[] = {1, 4, 2.5, 2.5, std::sqrt(1.25), 1.075, 1.15, 3.85, 3.925};
    // The constants are numbered from 1 and the array from 0. They keep full precision, so the
    // tolerance is far below the four decimals of the report.
    for (int i = 1; i <= 9; ++i)
        EXPECT_NEAR(Constant(i), constants[i - 1], 1e-12) << i;
    EXPECT_EQ(LogLines(), VectorInfoLines{"V 1 INFOVEC2 1 0 1 #1"});
}

TEST_F(InfoTest, VectorWithAllValuesEqualGivesOnlyAMessage) {
    vec& v = Vector({2.5, 2.5, 2.5});
    // No answer is queued although the call asks for the listing: the check for equal values ends
    // the command before any question, report line or log line.
    VectorInfoCommand(s, v, 0, AskHighestLowest);
    EXPECT_EQ(dialogs.MessageTexts(), VectorInfoLines{"All vector values are equal to 2.5000."});
    EXPECT_TRUE(report.Lines().empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(InfoTest, VectorMissingValuesAreLeftOutUnlessIgnored) {
    const double m = static_cast<double>(MissingValue);
    struct Case {
        bool ignoreMissing;
        const char* mean;
        bool missingLines;
    };
    // With the missing value counted, the mean is (3 + 999999998 + 1 + 2) / 4 = 250000001; without
    // it, 6 / 3 = 2.
    for (const Case& c : {Case{false, "2.0000", true}, Case{true, "250000001.0000", false}}) {
        SCOPED_TRACE(c.ignoreMissing);
        // Reported searches the whole report, so lines of the previous round would otherwise
        // satisfy or spoil the checks.
        report.Memo1.Lines.clear();
        s.Options.IgnoreMissing = c.ignoreMissing;
        vec& v = Vector({3, m, 1, 2});
        s.LineBuffer = "#1";
        VectorInfoCommand(s, v, 4, 1);
        EXPECT_EQ(Reported("Missing values:               " + std::string(12, ' ') + "1" +
                           " (values larger than 999999997)"),
                  c.missingLines);
        EXPECT_EQ(Reported("The following statistics computed only for non-missing values:"),
                  c.missingLines);
        EXPECT_EQ(Reported("values smaller than 999999998 (3 values)."), c.missingLines);
        EXPECT_TRUE(Reported("Arithmetic mean:       " + VectorInfoCell(c.mean, 24)));
        // The listing of the four highest values stops at the missing one
        // unless it counts as a value.
        const std::string missingRow =
            "         1         2" + VectorInfoCell("999999998.0000", 27);
        EXPECT_EQ(Reported(missingRow), c.ignoreMissing);
        // The two settings shift the ranks. Left out, the missing value leaves 3, 2, 1 at ranks 1
        // to 3; counted, it takes rank 1 and moves each of them down by one.
        EXPECT_EQ(Reported("         1         1" + VectorInfoCell("3.0000", 27)),
                  !c.ignoreMissing);
        EXPECT_EQ(Reported("         3         3" + VectorInfoCell("1.0000", 27)),
                  !c.ignoreMissing);
        // Rank 4 never shows the missing value: it is either at rank 1 or not listed at all.
        EXPECT_FALSE(Reported("         4         2" + VectorInfoCell("999999998.0000", 27)));
    }
}

TEST_F(InfoTest, VectorListingOfLowestValuesFromARank) {
    vec& v = Vector({5, 1, 4, 2, 3});
    s.LineBuffer = "#1";
    // A negative count lists the lowest values, and its size is the last rank shown, not the
    // number of rows. From rank 2 to rank 3 gives two rows: vertex 4 with 2 and vertex 5 with 3.
    VectorInfoCommand(s, v, -3, 2);
    const VectorInfoLines body = Body();
    const auto at = std::find(body.begin(), body.end(), "Lowest values: ");
    ASSERT_NE(at, body.end());
    // Seven lines: the title, a blank, the column heads, a rule, two rows and the closing rule.
    const VectorInfoLines listing(at, at + 7);
    const VectorInfoLines expected = {
        "Lowest values: ",
        "",
        "      Rank    Vertex                       Value   Id",
        std::string(56, '-'),
        "         2         4" + VectorInfoCell("2.0000", 27),
        "         3         5" + VectorInfoCell("3.0000", 27),
        std::string(56, '-'),
    };
    EXPECT_EQ(listing, expected);
}

TEST_F(InfoTest, VectorOfOnlyMissingValues) {
    const double m = static_cast<double>(MissingValue);
    // A value above MissingValue counts as missing too, so m + 5 does not rescue the vector.
    vec& v = Vector({m, m + 5, m});
    VectorInfoCommand(s, v, 0, 1);
    EXPECT_EQ(Body(), VectorInfoLines{"Only missing values!"});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(InfoTest, LargeVectorHasNoMedianOrQuantiles) {
    // The limit equals the dimension, which is already enough to drop the median and the
    // quantiles.
    s.Options.LargeNetworkLimit = 4;
    vec& v = Vector({1, 2, 3, 4});
    s.LineBuffer = "#1";
    VectorInfoCommand(s, v, 0, 1);
    EXPECT_FALSE(Reported("Median:                " + VectorInfoCell("2.5000", 24)));
    EXPECT_TRUE(Reported("Standard deviation:    " + VectorInfoCell("1.1180", 24)));
    // The constants of the left-out statistics keep their reset value, while the mean in constant
    // 3 is still set.
    for (int i : {4, 6, 7, 8, 9})
        EXPECT_EQ(Constant(i), Reset()) << i;
    EXPECT_EQ(Constant(3), 2.5);
}

TEST_F(InfoTest, VectorFrequencyTableByIntervals) {
    // "#4" on the values 0..3: dividing values 0, 1, 2 and four intervals.
    vec& v = Vector({0, 1, 1, 3, 2, 3});
    s.LineBuffer = "#4";
    VectorInfoCommand(s, v, 0, 1);
    const VectorInfoLines body = Body();
    const std::string header = "       Vector Values                                 Frequency    "
                               "   Freq%     CumFreq  CumFreq%";
    const auto at = std::find(body.begin(), body.end(), header);
    ASSERT_NE(at, body.end());
    const std::string dots = " ...";
    const VectorInfoLines expected = {
        header,
        std::string(96, '-'),
        " (" + std::string(23, ' ') + "..." + VectorInfoCell("0.0000", 21) + "] " +
            VectorInfoCell("1", 9) + "   " + "  16.6667" + VectorInfoCell("1", 11) + "   16.6667",
        " (" + VectorInfoCell("0.0000", 21) + dots + VectorInfoCell("1.0000", 21) + "] " +
            VectorInfoCell("2", 9) + "   " + "  33.3333" + VectorInfoCell("3", 11) + "   50.0000",
        " (" + VectorInfoCell("1.0000", 21) + dots + VectorInfoCell("2.0000", 21) + "] " +
            VectorInfoCell("1", 9) + "   " + "  16.6667" + VectorInfoCell("4", 11) + "   66.6667",
        " (" + VectorInfoCell("2.0000", 21) + dots + VectorInfoCell("3.0000", 21) + "] " +
            VectorInfoCell("2", 9) + "   " + "  33.3333" + VectorInfoCell("6", 11) + "  100.0000",
        std::string(96, '-'),
        "  Total" + std::string(45, ' ') + VectorInfoCell("6", 9) + "   " + " 100.0000",
    };
    // The comparison runs to the end of the body, so it also checks that nothing follows the
    // table.
    EXPECT_EQ(VectorInfoLines(at, body.end()), expected);
    EXPECT_EQ(LogLines().back(), "V 1 INFOVEC2 1 0 1 #4");
}

TEST_F(InfoTest, VectorQuestionsAndTheirAnswersInTheLog) {
    Network(3);
    Permutation({1, 2, 3});
    vec& v = Vector({1, 2, 3});
    // count and first; then the dividing values (LineBuffer empty: asked).
    dialogs.AddAnswers({"5 -2", "1.5"});
    VectorInfoCommand(s, v, 0, AskHighestLowest);
    EXPECT_EQ(s.LineBuffer, "1.5");
    // With a network and a permutation present, the log first selects the permutation and then
    // names the command INFOVEC1, where the tests without them get INFOVEC2. The answer "5 -2" is
    // logged as -5 2, with the minus moved to the count.
    EXPECT_EQ(LogLines(), (VectorInfoLines{"P 1 SELECT", "V 1 INFOVEC1 1 1  -5 2 1.5"}));
    // Cancel in the first question: nothing at all.
    report.Memo1.Lines.clear();
    dialogs.AddAnswer("<cancel>");
    VectorInfoCommand(s, v, 0, AskHighestLowest);
    EXPECT_TRUE(report.Lines().empty());
    // The two lines are those of the first run; a cancelled run adds none.
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(InfoTest, VectorListingShowsLabelsOfTheCurrentNetwork) {
    net1& n = Network(3);
    // The label belongs to vertex 2, which also holds the highest value, 7, so the single listed
    // row must carry it.
    n.vd[2]->id = "beta";
    vec& v = Vector({1, 7, 3});
    s.LineBuffer = "#1";
    VectorInfoCommand(s, v, 1, 1);
    EXPECT_TRUE(Reported("         1         2" + VectorInfoCell("7.0000", 27) + "   beta"));
}

TEST(InfoHelpers, IntervalIndexMeanAndQuantile) {
    const std::vector<double> t = {1, 2, 3};
    struct Case {
        double x;
        vint index;
    };
    // The index is the number of dividing values strictly below x: 2 has only 1 below it and gives
    // 1, while 2.5 has 1 and 2 below it and gives 2. Values equal to a bound therefore stay in the
    // lower interval.
    for (const Case& c : {Case{2, 1}, Case{0.5, 0}, Case{1, 0}, Case{3.5, 3}, Case{2.5, 2}})
        EXPECT_EQ(FindIntervalIndex(c.x, t, 3), c.index) << c.x;
    // Element 0 is unused, as in the vectors of the program: the mean is (1 + 2 + 4) / 3.
    EXPECT_DOUBLE_EQ(MeanOfIntegers({0, 1, 2, 4}, 3), 7.0 / 3);
    // The missing value is never an order statistic.
    const std::vector<double> values = {0, 4, static_cast<double>(MissingValue), 1, 2, 3};
    const double limit = static_cast<double>(Infinity);
    // Five values are stored and four of them count. The position is 0.025 * 3 = 0.075, between 1
    // and 2.
    EXPECT_DOUBLE_EQ(ComputeVectorQuantile(values, 5, 4, limit, 0.025), 1.075);
    EXPECT_DOUBLE_EQ(ComputeVectorQuantile(values, 5, 4, limit, 0.975), 3.925);
    // The position is exactly the last valid value, so the result must be 4 with nothing mixed in
    // from the missing value after it.
    EXPECT_DOUBLE_EQ(ComputeVectorQuantile(values, 5, 4, limit, 1.0), 4);
}

} // namespace
} // namespace vanzo
