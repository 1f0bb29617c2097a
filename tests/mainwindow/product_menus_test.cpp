// The product items: which product the shapes of the two networks choose,
// the question that picks between the one- and two-mode result, and the
// 2-Mode to 1-Mode items with Include Loops and Multiple Lines.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

// Runs the product items on small networks and checks the resulting sizes, line values and
// messages. The current network is the first factor and the one named in the second selector is
// the other. Creating a network or a successful product changes the current one, so the tests set
// it back before the next click. Option items keep their state between clicks within a test, so
// the order of the steps matters.
class ProductMenus : public ::testing::Test {
protected:
    ProductMenus() : f(s, d) {}
    // Makes a network with the given rows in its first mode, 0 meaning one-mode, and leaves it
    // current. The number in the name keeps it distinct when the second selector refers to it.
    net1& Net(vint n, vint rows = 0) {
        NewCurrentNetwork(s, n, rows);
        s.CurrentNetwork->vsebina = std::to_string(s.CurrentNetwork->oznaka_tabele) + ". N";
        return *s.CurrentNetwork;
    }
    void Second(net1& net) {
        f.Druginet.Visible = true;
        f.Druginet.Text = net.vsebina;
    }
    // Questions count as messages too. The text of an earlier step stays last if a click says
    // nothing.
    std::string LastMessage() const {
        return d.MessageTexts().empty() ? "" : d.MessageTexts().back();
    }
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(ProductMenus, ShapesChooseTheProduct) {
    net1& a = Net(3);
    f.Item("MultiplyFirstSecond1").OnClick();
    EXPECT_EQ(LastMessage(), "Select two Networks first.");
    net1& b = Net(4);
    Second(b);
    s.CurrentNetwork = &a;
    f.Item("MultiplyFirstSecond1").OnClick();
    EXPECT_EQ(LastMessage(), "Selected two Networks cannot be multiplied.");
    // Two-mode of matching sizes: the answer picks the kind of result.
    net1& c = Net(5, 2);
    // Vertices 3 to 5 are the columns of this 2 by 3 network, so the line is the entry in row 1,
    // column 1.
    AddLine(c, 1, 3, 1, 1, 2, true);
    net1& t = Net(5, 3);
    AddLine(t, 1, 4, 1, 1, 3, true);
    Second(t);
    s.CurrentNetwork = &c;
    d.AddAnswers({"yes"});
    f.Item("MultiplyFirstSecond1").OnClick();
    EXPECT_EQ(LastMessage(), "Result is a 1-Mode Network?");
    // 2 by 3 times 3 by 2 gives 2 by 2: two vertices as one-mode, or 2 + 2 = 4 as two-mode below.
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
    s.CurrentNetwork = &c;
    d.AddAnswers({"no"});
    f.Item("MultiplyFirstSecond1").OnClick();
    EXPECT_EQ(s.CurrentNetwork->dimen, 4);
    EXPECT_EQ(s.CurrentNetwork->dimen2, 2);
    // Loops only: the two-mode product of networks of other sizes has none.
    net1& u = Net(4, 3);
    // 2 by 3 times 3 by 1 can be multiplied, but the 2 by 1 result is not square and has no
    // diagonal.
    Second(u);
    s.CurrentNetwork = &c;
    f.Item("MultiplyNetworksDiagonalOnly1").OnClick();
    EXPECT_EQ(LastMessage(), "Result is not a 1-Mode Network.");
    EXPECT_EQ(s.VectorList, nullptr);
    Second(t);
    s.CurrentNetwork = &c;
    f.Item("MultiplyNetworksDiagonalOnly1").OnClick();
    ASSERT_NE(s.CurrentVector, nullptr);
    // The only contribution to the first diagonal entry is 2 * 3 = 6.
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], 6);
    EXPECT_EQ(f.Vector.Text, s.CurrentVector->vsebina);
}

TEST_F(ProductMenus, TwoModeToOneModeItems) {
    // The first element spells out std::pair so that the list's type can be deduced for the
    // others.
    for (const auto& [item, caption] : {std::pair{"Rows1", "Rows"},
                                        {"Columns1", "Columns"},
                                        {"Rowsmin1", "Rows (min)"},
                                        {"Rowsmax1", "Rows (max)"},
                                        {"RowsCols1", "Rows=Cols"},
                                        {"Cols01", "Cols=0"}})
        EXPECT_EQ(f.Item(item).Caption, caption);
    Net(3);
    AddLine(*s.CurrentNetwork, 1, 2, 1, 1, 1, true);
    f.Item("Rows1").OnClick();
    EXPECT_EQ(LastMessage(), "Selected Network is not a 2-Mode Network.");
    // Multiple Lines stays on from here until its second click below, and its refusal is worded
    // with different capitals.
    f.Item("MultipleLines2").OnClick();
    f.Item("Columns1").OnClick();
    EXPECT_EQ(LastMessage(), "Selected network is not a 2-Mode network.");
    net1& a = Net(4, 2);
    for (vint r : {1, 2})
        for (vint c : {3, 4})
            AddLine(a, r, c, 1, 1, 1, true);
    // Multiple Lines with a partition of the network's size asks whether
    // the partition numbers the relations.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    // Index 0 is unused; column vertices 3 and 4 get clusters 3 and 4.
    s.CurrentPartition->p = {0, 0, 0, 3, 4};
    d.AddAnswers({"yes"});
    f.Item("Rows1").OnClick();
    EXPECT_EQ(LastMessage(), "Generate Multi Relational Network?");
    net1& made = *s.CurrentNetwork;
    ASSERT_NE(made.l, nullptr);
    // l points to the last line of a ring, whose relation number comes from the cluster of column
    // vertex 4.
    EXPECT_EQ(made.l->nnum, 4);
    EXPECT_EQ(f.Relations.Text, made.vsebina);
    // Valued with loops, minimum.
    f.Item("MultipleLines2").OnClick();
    f.Item("IncludeLoops1").OnClick();
    s.CurrentNetwork = &a;
    f.Item("Columnsmin1").OnClick();
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              std::to_string(s.CurrentNetwork->oznaka_tabele) +
                  ". Network from COLS [MIN] in affiliation network N2 (2)");
    // Each pair of columns sums min(1, 1) over two rows, giving 2. The pairs 1-1, 1-2 and 2-2 make
    // three lines, two of them loops.
    std::int64_t count = 0;
    // The walk starts after the last line and stops once that line itself has been counted.
    for (const lines* l = s.CurrentNetwork->l->nextl;; l = l->nextl) {
        ++count;
        EXPECT_DOUBLE_EQ(l->val, 2);
        if (l == s.CurrentNetwork->l)
            break;
    }
    EXPECT_EQ(count, 3);
}

} // namespace
} // namespace vanzo
