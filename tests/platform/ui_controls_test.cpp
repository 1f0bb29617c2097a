/*
 * Checks how grid, memo, tree and check list controls treat indexes and text at the edge of their
 * content. Each test puts one control on its own Form and works it directly, with no renderer.
 * Cells, nodes and marks asked for outside the content come back empty, null or false.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(UiControls, StringGridResizeKeepsCellsInside) {
    Form f("F");
    StringGrid g(f, "StringGrid1");
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    g.Resize(3, 2);
    g.SetCell(0, 0, "a");
    g.SetCell(2, 1, "b");
    g.SetCell(3, 0, "outside"); // ignored
    g.SetCell(-1, 0, "outside");
    // Growing to 4 x 3 brings column 3 into range. Its cell (0, 3) by row and column must be
    // empty, so the earlier write outside was dropped and not kept for later.
    g.Resize(4, 3);
    EXPECT_EQ(g.Cell(0, 0), "a");
    EXPECT_EQ(g.Cell(2, 1), "b");
    EXPECT_EQ(g.Cell(3, 0), "");
    g.SetColCount(1);
    EXPECT_EQ(g.Cell(0, 0), "a");
    EXPECT_EQ(g.Cell(2, 1), "");
    EXPECT_EQ(g.Cell(100, -5), "");
    g.Resize(-2, 0);
    EXPECT_EQ(g.ColCount(), 0);
}

TEST(UiControls, MemoSplitsAndJoinsLines) {
    Form f("F");
    Memo m(f, "Memo1");
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A break at the end opens one more empty line, so "\n" gives two lines, while empty text
    // gives none.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two", ""}},
        {"\n", {"", ""}},
    };
    for (const Case& c : cases) {
        m.SetJoinedText(c.text);
        EXPECT_EQ(m.Lines, c.lines) << c.text;
    }
    m.Lines = {"a", "", "b"};
    EXPECT_EQ(m.JoinedText(), "a\n\nb");
}

TEST(UiControls, TreeViewNodeAtFollowsPath) {
    Form f("F");
    TreeView t(f, "TreeView1");
    // Paths hold child indexes from 0: {0, 1, 0} goes Root, B, B1.
    t.Items = {{"Root", {{"A", {}, false}, {"B", {{"B1", {}, false}}, false}}, true}};
    EXPECT_EQ(t.NodeAt({0})->Text, "Root");
    EXPECT_EQ(t.NodeAt({0, 1, 0})->Text, "B1");
    EXPECT_EQ(t.NodeAt({}), nullptr);
    EXPECT_EQ(t.NodeAt({0, 2}), nullptr);
    EXPECT_EQ(t.NodeAt({0, 0, 0}), nullptr);
    EXPECT_EQ(t.NodeAt({-1}), nullptr);
}

TEST(UiControls, CheckListBoxMarksGrowWithIndex) {
    Form f("F");
    CheckListBox c(f, "CheckListBox1");
    c.Items = {"a", "b", "c"};
    EXPECT_FALSE(c.IsChecked(2));
    c.SetChecked(2, true);
    EXPECT_TRUE(c.IsChecked(2));
    EXPECT_FALSE(c.IsChecked(0));
    EXPECT_FALSE(c.IsChecked(-1));
    c.SetChecked(-1, true); // ignored
    EXPECT_EQ(c.Checked.size(), 3u);
}

} // namespace
} // namespace vanzo
