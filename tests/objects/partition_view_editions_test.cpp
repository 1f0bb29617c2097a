/*
 * Checks the listings, dispose question and file names of partitions and permutations where they
 * depend on the edition. Object builds test data through AppendPartitionNode, so list, current
 * object and counter move along with it; Pad gives the column width the expected lines need. The
 * large edition treats the permutation list as vertex ids, which changes titles, extensions and
 * the labels in a partition listing.
 */
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "objects/partition_file.h"
#include "objects/partition_object.h"
#include "objects/partition_view.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using PartitionViewTest = ObjectFileTest;

// Takes head and current by reference, so the append changes the session's own pointers. Values
// land from slot 1 on, and the new object is left current.
clu1* Object(Session& s, bool isPartition, std::vector<vint> values, const std::string& title) {
    clu1*& head = isPartition ? s.PartitionList : s.PermutationList;
    clu1*& current = isPartition ? s.CurrentPartition : s.CurrentPermutation;
    AppendPartitionNode(s, head, current, static_cast<vint>(values.size()), isPartition);
    for (std::size_t i = 0; i < values.size(); ++i)
        current->p[i + 1] = values[i];
    current->vsebina = title;
    return current;
}

std::string Pad(vint v) {
    return IntToStringWidth(v, Edition == 1 ? 10 : 11);
}

TEST_F(PartitionViewTest, ListingsShowLabelsOrVertexIds) {
    NewCurrentNetwork(s, 3, 0);
    clu1* partition = Object(s, true, {5, 6, 7}, "1. p (3)");
    // Being the current permutation, these ids label the vertices in the large edition: vertex 2
    // shows as v12. The standard edition shows v2.
    clu1* ids = Object(s, false, {11, 12, 13}, "1. ids (3)");
    const ObjectListing parts = ViewPartition(s, *partition);
    EXPECT_EQ(parts.Caption(), "Viewing Partition   ---    1. p (3)");
    if (LargeEdition) {
        EXPECT_EQ(parts.Lines()[1], Pad(2) + ". " + Pad(6) + " - v12");
    } else {
        EXPECT_EQ(parts.Lines()[1], Pad(2) + ". " + Pad(6) + " - v2");
    }
    // Slot 0 stays filler. In the standard edition value 3 gets the label v3, while 9 lies beyond
    // the 3 vertices and gets none.
    ids->p = {0, 3, 1, 9};
    const ObjectListing perm = ViewPermutation(s, *ids);
    if (LargeEdition) {
        EXPECT_EQ(perm.Caption(), "Viewing VertexID ---    1. ids (3)");
        EXPECT_EQ(perm.Lines()[0], Pad(1) + ". " + Pad(3));
    } else {
        EXPECT_EQ(perm.Caption(), "Viewing Permutation ---    1. ids (3)");
        EXPECT_EQ(perm.Lines()[0], Pad(1) + ". " + Pad(3) + " - v3");
        EXPECT_EQ(perm.Lines()[2], Pad(3) + ". " + Pad(9));
    }

    const std::string kind = LargeEdition ? "VertexID " : "permutation ";
    // Queued before the call, because the question takes its answer from this queue.
    dialogs.AddAnswer("yes");
    ASSERT_TRUE(DisposePartitionAsk(s, s.PermutationList, s.CurrentPermutation, kind));
    EXPECT_EQ(Boxes().back(), "Dispose " + kind + "1. ids (3) ?");
    EXPECT_EQ(log.back(), "P 1 DP  (3)");
    EXPECT_EQ(s.PermutationList, nullptr);
}

TEST_F(PartitionViewTest, ListingStopsWhenTheUserSaysNo) {
    // With 10001 values and two yes answers the listing runs to its end; with 10000 values a no to
    // the first question stops it at 1000 lines.
    std::vector<vint> values(10001, 1);
    clu1* partition = Object(s, true, values, "1. big (10001)");
    dialogs.AddAnswers({"yes", "yes"});
    EXPECT_EQ(ViewPartition(s, *partition).Lines().size(), 10001u);
    values.pop_back();
    clu1* smaller = Object(s, true, values, "2. big (10000)");
    dialogs.ClearRecords();
    dialogs.AddAnswer("no");
    EXPECT_EQ(ViewPartition(s, *smaller).Lines().size(), 1000u);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PartitionViewTest, VertexIdFilesOfEachEdition) {
    // 7 occurs twice and -1 is no vertex number: accepted without a note as vertex ids, but not a
    // permutation, so the standard edition adds one.
    Put(LargeEdition ? "ids.vid" : "ids.per", "*Vertices 3\r\n7\r\n7\r\n-1\r\n");
    ASSERT_TRUE(ReadPartitionFile(s, s.PermutationList, Path("ids"), s.CurrentPermutation, false));
    EXPECT_EQ(begun.back(), std::string("Reading ") + (LargeEdition ? "VertexID" : "Permutation") +
                                "   ---    " + Path("ids"));
    EXPECT_EQ(s.CurrentPermutation->p[3], -1);
    // Only the standard edition checks that a permutation is one.
    EXPECT_EQ(ReportLines().size(), LargeEdition ? 0u : 1u);
    ASSERT_TRUE(WritePartitionFile(s, *s.CurrentPermutation, Path("out"), false));
    EXPECT_EQ(log.back(), "P 1 WP \"" + Path(LargeEdition ? "out.vid" : "out.per") + "\" (3)");
    EXPECT_EQ(begun.back(), std::string("Saving ") + (LargeEdition ? "VertexID" : "permutation") +
                                " to file   ---    " + Path(LargeEdition ? "out.vid" : "out.per"));
}

} // namespace
} // namespace vanzo
