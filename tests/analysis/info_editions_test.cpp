// What the Info reports show differently in the editions: the width of
// vertex numbers, labels in the standard edition and VertexIDs in the large
// ones, the missing value, and the VertexID report.
#include "analysis/info_helpers.h"
#include "analysis/network_info.h"
#include "analysis/partition_info.h"
#include "analysis/permutation_info.h"
#include "analysis/vector_info.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using InfoLines = std::vector<std::string>;

// Pads on the left, so InfoRight("3", 10) is nine spaces and the digit. The text must not be
// longer than width, because the subtraction is unsigned.
std::string InfoRight(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

TEST_F(InfoTest, TagsAndWidthsFollowTheEdition) {
    EXPECT_EQ(NumberWidth, LargeEdition ? 11 : 10);
    const int w = NumberWidth;
    net1& n = Network(3);
    if (FullVertexData)
        n.vd[3]->id = "c";
    // VertexIDs of the large editions; the standard edition shows labels.
    Permutation({101, 102, 103});
    clu1& p = Partition({1, 2, 5});
    PartitionInfoCommand(s, p, 1, 1, 1);
    const std::string tag = LargeEdition ? "v103" : "c";
    // Vertex 3 holds the largest value, 5, so it makes the first row.
    EXPECT_TRUE(
        Reported(InfoRight("1", w) + InfoRight("3", w) + InfoRight("5", w) + "     " + tag));

    // Emptied so that the lines checked next can come only from the following command.
    report.Memo1.Lines.clear();
    AddLine(s, n, 3, 1, 1, 1, 2, false);
    NetworkInfoCommand(s, 1, 1);
    const std::string ends = LargeEdition ? "    v103.v101" : "    c.v1";
    // The first end is aligned right and the second left, so the padding after "1" is one less
    // than the column width.
    EXPECT_TRUE(Reported(InfoRight("1", w) + "   " + InfoRight("3", w) + "." + "1" +
                         std::string(static_cast<std::size_t>(w) - 1, ' ') +
                         InfoRight("2.00000", 22) + ends));

    report.Memo1.Lines.clear();
    vec& v = Vector({1, 2, static_cast<double>(MissingValue)});
    s.LineBuffer = "#1";
    VectorInfoCommand(s, v, 1, 1);
    // The gap grows by two for each extra column of number width: 4 spaces at width 10, 6 at width
    // 11.
    EXPECT_TRUE(Reported("Missing values:           " + std::string(2 * w - 16, ' ') +
                         InfoRight("1", 13) + " (values larger than " + IntToString(Infinity - 2) +
                         ")"));
    // The missing value is the largest number in the vector, yet the first row is vertex 2 with 2:
    // missing values are not ranked.
    EXPECT_TRUE(Reported(InfoRight("1", w) + InfoRight("2", w) + InfoRight("2.0000", 28) + "   " +
                         (LargeEdition ? "v102" : "v2")));
}

// Here the missing value is not left out: it counts as the highest value, and the lowest is padded
// to its width.
TEST_F(InfoTest, VertexIdReportShowsTheRangeOfValues) {
    clu1& ids = Permutation({40, MissingValue, 7});
    VertexIdInfoCommand(s, ids);
    const std::string high = IntToString(MissingValue);
    EXPECT_EQ(Body(),
              (InfoLines{"Dimension: 3",
                         "The lowest value:  " + InfoRight("7", static_cast<int>(high.size())),
                         "The highest value: " + high}));
    EXPECT_EQ(LogLines(), InfoLines{"P 1 INFOVERTEXID 1 (3)"});
}

} // namespace
} // namespace vanzo
