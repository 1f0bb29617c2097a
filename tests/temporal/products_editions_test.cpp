// What the products and the relation commands do differently in the large
// editions: VertexID objects of the results and their SELECT lines, no line
// labels, no vertex records.
#include "support/session_fixture.h"
#include "temporal/multiple_relations.h"
#include "temporal/network_products.h"

namespace vanzo {
namespace {

class ProductsEditionsTest : public SessionTest {};

TEST_F(ProductsEditionsTest, TwoModeProductTakesVertexIdsFromBothNetworks) {
    // The second mode of a, vertices 3 to 5, matches the first mode of b, vertices 1 to 3. The
    // product keeps the rows 1-2 of a and the columns 4-5 of b, so its identifiers are 10 and 20
    // from the first permutation and 7 and 9 from the second.
    net1& a = Network(5, 2);
    AddLine(a, 1, 3, 1, 1, 1, true);
    net1& b = Network(5, 3);
    AddLine(b, 1, 4, 1, 1, 1, true);
    clu1& ids = Permutation({10, 20, 30, 40, 50});
    clu1& secondIds = Permutation({1, 2, 3, 7, 9});
    // Making the second permutation changed the current one, and the product reads the identifiers
    // of a from there.
    s.CurrentPermutation = &ids;
    ASSERT_TRUE(MultiplyNetworks(s, a, b, TwoModeProduct, &secondIds));
    const std::vector<std::string> log = LogLines();
    if (LargeEdition) {
        ASSERT_NE(s.CurrentPermutation, &ids);
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 10, 20, 7, 9}));
        EXPECT_EQ(s.CurrentPermutation->vsebina, "3. VertexID of N3 (4)");
        ASSERT_GE(log.size(), 3u);
        // The lines are counted from the end: both selections must come directly before the
        // command that uses them.
        EXPECT_EQ(log[log.size() - 3], "P 1 SELECT");
        EXPECT_EQ(log[log.size() - 2], "P 2 SELECT2");
    } else {
        EXPECT_EQ(s.CurrentPermutation, &ids);
    }
    EXPECT_EQ(log.back(), "N 3 MULTIPLYNET 1 2 22 (4)");
}

TEST_F(ProductsEditionsTest, OneModeOfColumnsAndMultipleLines) {
    net1& a = Network(4, 2);
    for (vint r : {1, 2})
        for (vint c : {3, 4})
            AddLine(a, r, c, 1, 1, 1, true);
    // The columns are vertices 3 and 4, so the result takes the identifiers 7 and 8.
    clu1& ids = Permutation({5, 6, 7, 8});
    s.CurrentNetwork = &a;
    ASSERT_TRUE(TwoModeToOneModeMultipleLines(s, false, false, true, false));
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 2);
    EXPECT_EQ(LineLabel(made.l) == nullptr, LargeEdition);
    if (LargeEdition) {
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 7, 8}));
        EXPECT_EQ(LogLines()[LogLines().size() - 2],
                  "P " + IntToString(ids.oznaka_tabele) + " SELECT");
    } else {
        // A pointer comparison: the new network shares the vertex record of column 3.
        EXPECT_EQ(made.vd[1], a.vd[3]);
    }
}

TEST_F(ProductsEditionsTest, ThreeModeNetworkOfEveryEdition) {
    net1& a = Network(3);
    // The line has relation number 2, so there are two relations: 3 vertices, the same 3 again and
    // 2 relations make the 8 vertices, and the partition numbers these three groups.
    AddLine(a, 1, 2, 1, 2, 1, false);
    ASSERT_TRUE(MultiRelationalToThreeMode(s));
    EXPECT_EQ(s.CurrentNetwork->dimen, 8);
    EXPECT_EQ(s.CurrentNetwork->vd.empty(), !FullVertexData);
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
}

} // namespace
} // namespace vanzo
