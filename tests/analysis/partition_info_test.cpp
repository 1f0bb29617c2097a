// The partition and hierarchy Info report: range, missing values, the
// listing, the frequency table with its minimum frequency, the question and
// the log lines.
#include "analysis/partition_info.h"

#include "core/model/hierarchy_nodes.h"
#include "support/session_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using Lines = std::vector<std::string>;

// The lines from the first one equal to `from` to the end of the report.
Lines From(const Lines& body, const std::string& from) {
    // When `from` does not occur, find gives the end iterator and the result is empty, so a
    // missing header shows up as a failed comparison and not as a bad read.
    const auto at = std::find(body.begin(), body.end(), from);
    return Lines(at, body.end());
}

// One missing value among four vertices separates the two percentage bases. Freq% divides by all 4
// vertices and Valid% by the 3 valid ones, so cluster 1 with two vertices gets 2/4 = 50.0000 and
// 2/3 = 66.6667. Representative is the first vertex of the cluster, which is 3 for cluster 2.
TEST_F(InfoTest, PartitionWithAMissingValue) {
    clu1& p = Partition({1, 1, 2, MissingValue});
    PartitionInfoCommand(s, p, 0, 1, 1);
    // The Valid% and CumValid% columns are ten characters wide each, which is why this rule has 82
    // dashes where the table without missing values has 62.
    const std::string rule = " " + std::string(2, '-') + std::string(82, '-');
    const Lines expected = {
        "Dimension: 4",
        "The lowest value:  1",
        "The highest value: 2",
        "Number of values larger than 999999997 (missing values): 1",
        "",
        "Frequency distribution of cluster values:",
        "",
        "   Cluster      Freq     Freq%    Valid%   CumFreq  CumFreq% CumValid% Representative",
        rule,
        "         1         2   50.0000   66.6667         2   50.0000   66.6667         1",
        "         2         1   25.0000   33.3333         3   75.0000  100.0000         3",
        rule,
        "       Sum         3   75.0000  100.0000",
        "   Unknown         1   25.0000",
        " " + std::string(2 + 0 + 27, '-'),
        "     Total         4  100.0000",
        "",
    };
    // The whole report is compared, so an extra blank line or a changed column width fails here
    // too.
    EXPECT_EQ(Body(), expected);
    // Constants 1 and 2 hold the same numbers as the lowest and highest value lines.
    EXPECT_EQ(Constant(1), 1);
    EXPECT_EQ(Constant(2), 2);
    // After the number of the partition the log repeats the three arguments of the call: the count
    // to list, the first rank and the minimum frequency. The dimension follows in parentheses.
    EXPECT_EQ(LogLines(), Lines{"C 1 INFOCLU2 1 0 1 1 (4)"});
}

// Without missing values the table has no valid columns and no Unknown or Total lines. Just the
// part from the header on is compared.
TEST_F(InfoTest, PartitionTables) {
    struct Case {
        std::vector<vint> values;
        int minFrequency;
        Lines rows; // from the header of the table on
    };
    const std::string header = "   Cluster      Freq     Freq%   CumFreq  CumFreq% Representative";
    const std::string rule = " " + std::string(2, '-') + std::string(62, '-');
    // In the second case 1 occurs twice, 2 three times and 4 once. The row for 2 therefore has the
    // cumulative count 2 + 3 = 5 and 5/6 = 83.3333, while Sum still covers all 6 vertices,
    // including those whose clusters get no row.
    const Case cases[] = {
        // Only zeros: one row for cluster 0.
        {{0, 0, 0},
         1,
         {header, rule, "         0         3  100.0000         3  100.0000         1", rule,
          "       Sum         3  100.0000", ""}},
        // Minimum frequency 3: only 2 gets a row, but the cumulative
        // columns count the values before it.
        {{2, 1, 2, 4, 2, 1},
         3,
         {header, rule, "         2         3   50.0000         5   83.3333         1", rule,
          "       Sum         6  100.0000", ""}},
    };
    for (const Case& c : cases) {
        // Both cases print the same header and From stops at the first match, so rows left from an
        // earlier case would be compared in place of the new ones.
        report.Memo1.Lines.clear();
        clu1& p = Partition(c.values);
        PartitionInfoCommand(s, p, 0, 1, c.minFrequency);
        EXPECT_EQ(From(Body(), header), c.rows);
    }
}

// Three values are asked for but two are listed: 7 at vertex 3, then 5 at vertex 1. The missing
// value is larger than both as a number, yet it takes no rank.
TEST_F(InfoTest, PartitionListingStopsAtTheMissingValue) {
    clu1& p = Partition({5, MissingValue, 7});
    PartitionInfoCommand(s, p, 3, 1, 1);
    const Lines expected = {
        "The highest clusters values: ",
        "",
        "      Rank    Vertex   Cluster     Id",
        std::string(37, '-'),
        "         1         3         7",
        "         2         1         5",
        "",
        "Frequency distribution of cluster values:",
    };
    const Lines body = From(Body(), "The highest clusters values: ");
    // This must stop the test when the report is too short, because the next statement advances an
    // iterator by 8 without checking.
    ASSERT_GE(body.size(), expected.size());
    EXPECT_EQ(Lines(body.begin(), body.begin() + 8), expected);
}

// A negative count lists from the lowest value up. Of {4, 1, 3} the first two are 1 at vertex 2
// and 3 at vertex 3.
TEST_F(InfoTest, PartitionLowestListingShowsLabelsOfTheNetwork) {
    net1& n = Network(3);
    n.vd[2]->id = "b";
    // The log shows this permutation as selected before the Info line, yet the listing keeps the
    // partition's own vertex numbers: value 1 still stands at vertex 2.
    Permutation({3, 1, 2});
    clu1& p = Partition({4, 1, 3});
    PartitionInfoCommand(s, p, -2, 1, 1);
    EXPECT_TRUE(Reported("         1         2         1     b"));
    EXPECT_TRUE(Reported("         2         3         3     v3"));
    // The representative is the label.
    EXPECT_TRUE(Reported("         1         1   33.3333         1   33.3333 b"));
    // With a network the command is logged as INFOCLU1 and carries one number more than INFOCLU2
    // does in the tests without one.
    EXPECT_EQ(LogLines(), (Lines{"P 1 SELECT", "C 1 INFOCLU1 1 1 -2 1 1 (3)"}));
}

// A minimum frequency of -1 makes the command ask. The answer has two fields separated by a tab:
// the minimum frequency and the values to list. A refused answer gives a message and the question
// comes again, so three answers are queued for one call.
TEST_F(InfoTest, PartitionQuestionRefusesBadAnswersAndKeepsTheGoodOne) {
    clu1& p = Partition({1, 2, 2});
    PartitionInfoAnswers answers;
    dialogs.AddAnswers({"0\t3", "2\tx", "\t-2 5"});
    // The two sevens are replaced by what the answer says, as the log line below shows.
    PartitionInfoCommand(s, p, 7, 7, -1, &answers);
    EXPECT_EQ(dialogs.MessageTexts(),
              (Lines{"Input Minimum Frequency to Display.",
                     "Input Highest/Lowest or Interval of Values:\nInput 1 or 2 Numbers: "
                     "+/Highest, -/Lowest."}));
    // An empty first field is 1; -2 5 gives count -5 from rank 2.
    EXPECT_EQ(LogLines(), Lines{"C 1 INFOCLU2 1 -5 2 1 (3)"});
    EXPECT_EQ(answers.minFrequency, 1);
    EXPECT_EQ(answers.values, "-2 5");
    // The next question proposes them; "<ok>" keeps them.
    dialogs.AddAnswer("<ok>");
    PartitionInfoCommand(s, p, 0, 0, -1, &answers);
    EXPECT_EQ(dialogs.Records().back().caption, "Info Partition");
    // The arguments were 0 and 0 this time, so -5 and 2 can come just from the kept answers.
    EXPECT_EQ(LogLines().back(), "C 1 INFOCLU2 1 -5 2 1 (3)");
    // Cancel: nothing.
    const std::size_t reportLines = report.Lines().size();
    dialogs.AddAnswer("<cancel>");
    PartitionInfoCommand(s, p, 0, 0, -1, &answers);
    EXPECT_EQ(report.Lines().size(), reportLines);
}

// The sizes 2, 3 and 1 are treated like the values of a partition with three vertices. Dimension
// is therefore 3, the number of children, while the log line shows the 6 of the hierarchy itself.
// Size 3 belongs to the second child, hence its representative 2.
TEST_F(InfoTest, HierarchyReportsTheSizesOfTheRootsChildren) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    h.vsebina = "1. Tree (6)";
    h.dimen = 6;
    const vint sizes[] = {2, 3, 1};
    vozel* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The node made in the previous round is passed in, null for the first one, so the
        // children stand in the order 1, 2, 3 that the representatives rely on.
        last = AddChildNode(h.k, IntToString(i + 1), "", i + 2, 0, NodePlain, 0, last);
        last->num = sizes[i];
    }
    dialogs.AddAnswer("1");
    HierarchyInfoCommand(s, 0, 0, -1);
    EXPECT_EQ(dialogs.Records().back().caption, "Info Hierarchy");
    EXPECT_TRUE(Reported("Dimension: 3"));
    EXPECT_TRUE(Reported("The highest value: 3"));
    EXPECT_TRUE(Reported("         3         1   33.3333         3  100.0000         2"));
    EXPECT_EQ(LogLines(), Lines{"H 1 INFOHIE 1 1 (6)"});

    // A child whose name is not a whole number other than 0 refuses.
    report.Memo1.Lines.clear();
    AddChildNode(h.k, "0", "", 9, 0, NodePlain, 0, last);
    HierarchyInfoCommand(s, 0, 0, 1);
    EXPECT_EQ(dialogs.MessageTexts().back(),
              "Node labels in hierarchy must be integer numbers to get Info!");
    EXPECT_TRUE(report.Lines().empty());
    // The one log line is that of the first, accepted call; the refusal adds none.
    EXPECT_EQ(LogLines().size(), 1u);
}

// With no valid value the range is printed as 999999999 down to 0, the lowest above the highest,
// and the report ends before any table, where percentages of valid values would divide by zero.
TEST_F(InfoTest, PartitionOfOnlyMissingValues) {
    clu1& p = Partition({MissingValue, MissingValue});
    PartitionInfoCommand(s, p, 0, 1, 1);
    const Lines expected = {"Dimension: 2", "The lowest value:  999999999", "The highest value: 0",
                            "Number of values larger than 999999997 (missing values): 2",
                            "Only missing values!"};
    EXPECT_EQ(Body(), expected);
}

} // namespace
} // namespace vanzo
