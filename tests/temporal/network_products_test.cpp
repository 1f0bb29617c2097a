// Products of networks and the one-mode networks of a two-mode network.
#include "../transform/line_list.h"
#include "support/session_fixture.h"
#include "temporal/network_products.h"
#include "transform/network_command.h"

#include <map>
#include <tuple>

namespace vanzo {
namespace {

using NetworkProductsLineSpec = std::tuple<vint, vint, bool, double>; // from, to, edge, value

// Expected products come from two sources: hand-worked line lists for the small two-mode cases,
// and for the one-mode case a plain triple loop over the matrix built here, which shares no
// multiplication code with the commands.
class ProductsTest : public SessionTest {
protected:
    // With rows 0 the network is one-mode; otherwise vertices 1 to rows are the rows and the rest
    // the columns. The relation is fixed at 1.
    net1& Net(vint n, vint rows, std::initializer_list<NetworkProductsLineSpec> specs) {
        net1& net = Network(n, rows);
        for (auto [a, b, edge, value] : specs)
            AddLine(net, a, b, 1, 1, value, edge);
        return net;
    }
    // The matrix of line values: an edge counts both ways, a loop once.
    static std::map<std::pair<vint, vint>, double> Matrix(const net1& net) {
        std::map<std::pair<vint, vint>, double> m;
        ForEachLine(net, [&m, &net](const lines& l) {
            vint a = l.i, b = l.j;
            // Only an arc needs its tail and head told apart; an edge is entered in both
            // directions below, so the order of its ends does not matter.
            if (!l.edge)
                LineEnds(net, &l, a, b);
            // Parallel lines add up, as the product must treat them.
            m[{a, b}] += l.val;
            // Without a != b a loop stored as an edge would count twice: 4-4 with value 2 would
            // enter the diagonal as 4.
            if (l.edge && a != b)
                m[{b, a}] += l.val;
        });
        return m;
    }
};

TEST_F(ProductsTest, OneModeProductSumsOverMiddleVerticesAndLoopsMatchItsDiagonal) {
    // The lines mix the awkward cases: parallel arcs 1->2 that sum to 2.5, an edge, a loop as an
    // arc and one as an edge, and a negative value.
    net1& a = Net(4, 0,
                  {{1, 2, false, 2},
                   {2, 3, true, 3},
                   {3, 3, false, 1.5},
                   {4, 1, false, -1},
                   {2, 4, false, 4},
                   {1, 2, false, 0.5},
                   {4, 4, true, 2}});
    const auto m = Matrix(a);
    ASSERT_TRUE(MultiplyNetworks(s, a, a, OneModeProduct, nullptr));
    net1& p = *s.CurrentNetwork;
    EXPECT_EQ(p.vsebina, "2. Multiplying N1 * N1 [1-Mode] (4)");
    EXPECT_EQ(LastLog(), "N 2 MULTIPLYNET 1 1 1 (4)");
    std::map<std::pair<vint, vint>, double> got;
    ForEachLine(p, [&got, &p](const lines& l) {
        EXPECT_FALSE(l.edge);
        vint x = 0, y = 0;
        LineEnds(p, &l, x, y);
        // Terms for the same pair must be summed into one line; a second line would also overwrite
        // the first in got.
        EXPECT_EQ(got.count({x, y}), 0u) << "one line per entry";
        got[{x, y}] = l.val;
    });
    for (vint i = 1; i <= 4; ++i)
        for (vint k = 1; k <= 4; ++k) {
            // Entry (3,3), for example, is 3 * 3 through vertex 2 plus 1.5 * 1.5 through the loop,
            // 11.25. Pairs missing from m add nothing.
            double want = 0;
            for (vint j = 1; j <= 4; ++j) {
                auto x = m.find({i, j}), y = m.find({j, k});
                if (x != m.end() && y != m.end())
                    want += x->second * y->second;
            }
            auto g = got.find({i, k});
            // A pair without a line in the product counts as 0.
            EXPECT_DOUBLE_EQ(g == got.end() ? 0.0 : g->second, want) << i << "," << k;
        }
    // Rows in order, columns ascending.
    std::pair<vint, vint> previous{0, 0};
    ForEachLine(p, [&previous, &p](const lines& l) {
        std::pair<vint, vint> ends{0, 0};
        LineEnds(p, &l, ends.first, ends.second);
        // Pairs compare by tail first, then head. The start {0, 0} lies below every real pair, and
        // the strict comparison also rules out a repeated one.
        EXPECT_LT(previous, ends);
        previous = ends;
    });
    s.CurrentNetwork = &a;
    // This variant makes a vector of the diagonal instead of a network, so it must agree with the
    // loops found above, with 0 where there is none.
    ASSERT_TRUE(MultiplyNetworksLoopsOnly(s, a, a, OneModeProduct));
    const vec& loops = *s.CurrentVector;
    EXPECT_EQ(loops.vsebina, "1. Loops of Multiplication N1 * N1 (4)");
    EXPECT_EQ(LastLog(), "V 1 MULTIPLYNETDIAG 1 1 (4)");
    for (vint i = 1; i <= 4; ++i) {
        auto g = got.find({i, i});
        EXPECT_DOUBLE_EQ(loops.p[i], g == got.end() ? 0.0 : g->second) << i;
    }
}

TEST_F(ProductsTest, TwoModeProductsMatchColumnsOfTheFirstWithRowsOfTheSecond) {
    // First: rows 1..2, columns 3..5. Second: rows 1..3, columns 4..5.
    net1& a = Net(5, 2, {{1, 3, true, 1}, {1, 4, true, 2}, {2, 4, true, 3}, {2, 5, true, 1}});
    net1& b = Net(5, 3, {{1, 4, true, 5}, {2, 4, true, 1}, {2, 5, true, 2}, {3, 5, true, -2}});
    // Column 2 + j of a meets row j of b. Entry (1,1) is 1 * 5 through column 3 plus 2 * 1 through
    // column 4, 7; entry (2,2) is 3 * 2 + 1 * -2, 4.
    ASSERT_TRUE(MultiplyNetworks(s, a, b, RowsProduct, nullptr));
    // Column 4 of b is row 1 of the result, column 5 row 2.
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->1 v=7.0000 r=1", "1->2 v=4.0000 r=1",
                                                   "2->1 v=3.0000 r=1", "2->2 v=4.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Multiplying N1 * N2 [1-Mode] (2)");
    // The same values now come as edges between the 2 rows of a and the 2 columns of b, which
    // become vertices 3 and 4.
    ASSERT_TRUE(MultiplyNetworks(s, a, b, TwoModeProduct, nullptr));
    net1& t = *s.CurrentNetwork;
    EXPECT_EQ(t.dimen, 4);
    EXPECT_EQ(t.dimen2, 2);
    EXPECT_EQ(LineTexts(t), (Texts{"1-3 v=7.0000 r=1", "1-4 v=4.0000 r=1", "2-3 v=3.0000 r=1",
                                   "2-4 v=4.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 4 MULTIPLYNET 1 2 22 (4)");
    EXPECT_EQ(t.vd[3], b.vd[4]); // the second's columns keep their records
    ASSERT_TRUE(MultiplyNetworksLoopsOnly(s, a, b, RowsProduct));
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], 7);
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[2], 4);
}

// The product sums 1 * 1 + -1 * 1 to 0 and still writes the loop with value 0; the one-mode
// network from rows reaches the same sum of 0 and writes no line.
TEST_F(ProductsTest, CancellingTermsGiveAZeroLineInTheProductOnly) {
    net1& a = Net(3, 1, {{1, 2, true, 1}, {1, 3, true, -1}});
    net1& b = Net(3, 2, {{1, 3, true, 1}, {2, 3, true, 1}});
    ASSERT_TRUE(MultiplyNetworks(s, a, b, RowsProduct, nullptr));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->1 v=0.0000 r=1"}));
    s.CurrentNetwork =
        &Net(4, 2, {{1, 3, true, 1}, {2, 3, true, 1}, {1, 4, true, 1}, {2, 4, true, -1}});
    ASSERT_TRUE(TwoModeToOneModeValued(s, true, false, 1));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), Texts{});
}

TEST_F(ProductsTest, ShapesThatDoNotFitAreRefused) {
    net1& one = Net(3, 0, {{1, 2, false, 1}});
    net1& other = Net(4, 0, {});
    net1& two = Net(3, 1, {{1, 2, true, 1}});
    net1& bad = Net(3, 1, {{2, 3, true, 1}}); // a line between two columns
    // The refused pairs include different sizes, a one-mode with a two-mode network, two columns
    // against a single row, and a product type of 7.
    const std::tuple<net1*, net1*, int> cases[] = {
        {&one, &other, OneModeProduct},
        {&one, &two, OneModeProduct},
        {&two, &two, RowsProduct},
        {&bad, &bad, TwoModeProduct},
        {&one, &one, 7},
        {&two, &one, TwoModeProduct},
    };
    const std::int32_t before = s.NetworkCounter;
    for (auto [x, y, type] : cases) {
        EXPECT_FALSE(MultiplyNetworks(s, *x, *y, type, nullptr)) << type;
        EXPECT_FALSE(MultiplyNetworksLoopsOnly(s, *x, *y, type)) << type;
    }
    // A refusal must leave no trace: the counter stands still and no vector exists, only messages
    // are shown.
    EXPECT_EQ(s.NetworkCounter, before);
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(Messages().back(), "Selected two Networks cannot be multiplied.");
}

TEST_F(ProductsTest, ProductsBeyondMemoryAreRefusedBeforeAnyLineIsMade) {
    net1& a = Net(3, 0, {{1, 2, false, 1}, {2, 3, false, 1}, {1, 3, false, 1}});
    s.MemoryBudget = 1; // byte
    const std::int32_t before = s.NetworkCounter;
    EXPECT_FALSE(MultiplyNetworks(s, a, a, OneModeProduct, nullptr));
    s.CurrentNetwork = &Net(4, 2, {{1, 3, true, 1}, {2, 3, true, 1}, {1, 4, true, 1}});
    EXPECT_FALSE(TwoModeToOneModeValued(s, true, true, 1));
    EXPECT_FALSE(TwoModeToOneModeMultipleLines(s, true, true, true, false));
    // The one extra network is the two-mode source made by the test after the count was taken; the
    // three refused commands add none.
    EXPECT_EQ(s.NetworkCounter, before + 1);
    EXPECT_EQ(Messages().back(), "Not enough memory!");
}

TEST_F(ProductsTest, RowsOfAnAffiliationNetwork) {
    // Rows a = 1 and b = 2 both tied to the columns x = 3 and y = 4.
    net1& a = Net(4, 2, {{1, 3, true, 1}, {2, 3, true, 1}, {1, 4, true, 1}, {2, 4, true, 1}});
    // The rows share two columns, so the products sum to 1 * 1 + 1 * 1 = 2. The arguments after
    // the session choose rows, loops and the way values are combined.
    ASSERT_TRUE(TwoModeToOneModeValued(s, true, false, 1));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-2 v=2.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "2. Network from ROWS [MUL] in affiliation network N1 (2)");
    EXPECT_EQ(LastLog(), "N 2 AFFILMULT 1 TRUE FALSE 1 (2)");
    EXPECT_EQ(s.CurrentNetwork->vd[2], a.vd[2]);
    s.CurrentNetwork = &a;
    // With loops, each row is also paired with itself, again over both columns, which gives the
    // two loops of value 2.
    ASSERT_TRUE(TwoModeToOneModeValued(s, true, true, 1));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1-1 v=2.0000 r=1", "1-2 v=2.0000 r=1", "2-2 v=2.0000 r=1"}));
    s.CurrentNetwork = &a;
    // Here the pair gets one line of value 1 for each shared column instead of a sum, and the line
    // carries the label of that column.
    ASSERT_TRUE(TwoModeToOneModeMultipleLines(s, true, false, true, false));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-2 v=1.0000 r=1", "1-2 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 4 AFFIL 1 TRUE FALSE TRUE (2)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Network from ROWS in affiliation network N1 (2)");
    // The entry l points to the newest line, so l->nextl is the oldest, the one made through
    // column 3.
    const lines* first = s.CurrentNetwork->l->nextl;
    ASSERT_NE(LineLabel(first), nullptr);
    EXPECT_EQ(LineLabel(first)->op, " l \"v3\"");
    // Counting instead of lines, pairs in the order of the rings from their
    // entries; relations from a partition.
    s.CurrentNetwork = &a;
    ASSERT_TRUE(TwoModeToOneModeMultipleLines(s, true, true, false, false));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"2-2 v=2.0000 r=1", "1-2 v=2.0000 r=1", "1-1 v=2.0000 r=1"}));
    s.CurrentNetwork = &a;
    Partition({0, 0, 5, 7});
    // The last flag takes the relation from the partition value of the shared column: 5 for vertex
    // 3 and 7 for vertex 4.
    ASSERT_TRUE(TwoModeToOneModeMultipleLines(s, true, false, true, true));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-2 v=1.0000 r=5", "1-2 v=1.0000 r=7"}));
    EXPECT_EQ(LastLog(), "N 6 AFFILMRN 1 1 TRUE FALSE TRUE (2)");
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "6. Network from ROWS in affiliation Network N1, relations determined by C1 (2)");
}

TEST_F(ProductsTest, CombinationsAndParallelLines) {
    // Columns: rows 1 and 2 share column 3 with values 3 and 5.
    net1& a = Net(3, 2, {{1, 3, true, 3}, {2, 3, true, 5}});
    const std::pair<int, const char*> cases[] = {
        {1, "1-2 v=15.0000 r=1"}, {2, "1-2 v=3.0000 r=1"}, {3, "1-2 v=5.0000 r=1"}};
    // Combination 1 multiplies the values 3 and 5, 2 takes the smaller and 3 the larger. The
    // source is set again each time because the result becomes current.
    for (auto [combination, want] : cases) {
        s.CurrentNetwork = &a;
        ASSERT_TRUE(TwoModeToOneModeValued(s, true, false, combination));
        EXPECT_EQ(LineTexts(*s.CurrentNetwork), Texts{want}) << combination;
    }
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "4. Network from ROWS [MAX] in affiliation network N1 (2)");
    // Two parallel lines make a loop without Include Loops.
    s.CurrentNetwork = &Net(2, 1, {{1, 2, true, 2}, {1, 2, true, 3}});
    // The two lines from row 1 to the same column are paired with each other, 2 * 3 = 6. Neither
    // is paired with itself, as that would add 4 and 9.
    ASSERT_TRUE(TwoModeToOneModeValued(s, true, false, 1));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-1 v=6.0000 r=1"}));
    // Columns of the network: the rows are the middle vertices.
    s.CurrentNetwork = &a;
    // The single column becomes vertex 1, and its loop sums the squares over the rows: 3 * 3 + 5 *
    // 5 = 34.
    ASSERT_TRUE(TwoModeToOneModeValued(s, false, true, 1));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1-1 v=34.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "7. Network from COLS [MUL] in affiliation network N1 (1)");
    // Not two-mode.
    s.CurrentNetwork = &Net(3, 0, {{1, 2, false, 1}});
    EXPECT_FALSE(TwoModeToOneModeValued(s, true, false, 1));
    EXPECT_FALSE(TwoModeToOneModeMultipleLines(s, true, false, true, false));
}

} // namespace
} // namespace vanzo
