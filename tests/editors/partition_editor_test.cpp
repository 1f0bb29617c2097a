// The partition window: the grid editor, its logged edits, the label column
// and the clipboard, and the listing of its viewer face.
#include "objects/partition_window.h"

#include "editor_fixture.h"
#include "platform/clipboard.h"

namespace vanzo {
namespace {

// Each test gets its own window over the inherited session s. As a member of the derived class, w
// is constructed after the base part and destroyed before it.
class PartitionEditorTest : public EditorTest {
protected:
    TForm3 w{s};
};

// Builds the right-aligned text the cells should hold: Pad(3, 10) is nine blanks and "3". The
// number must fit in width, since size() is unsigned and a longer text would make the subtraction
// wrap to a huge count.
std::string Pad(vint v, int width) {
    std::string t = std::to_string(v);
    return std::string(static_cast<std::size_t>(width) - t.size(), ' ') + t;
}

TEST_F(PartitionEditorTest, FillsTheGridWithValuesAndLabels) {
    Network(3);
    // Three values for three vertices: the equal dimensions are what bring in the label column.
    // The largest value, 12, has two digits, so value cells are three characters wide.
    Partition({1, 12, 3});
    w.ShowPartitionEditor(true);
    EXPECT_EQ(w.Caption, "Editing Partition: 1. p (3)");
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(w.StringGrid1.Visible);
    EXPECT_FALSE(w.Memo1.Visible);
    EXPECT_FALSE(w.File1.Visible);
    EXPECT_TRUE(w.Edit1.Visible);
    EXPECT_EQ(w.Tag, s.CurrentNetwork->oznaka_tabele);
    ASSERT_EQ(w.StringGrid1.ColCount(), 3);
    // Row 0 holds the headings, so a grid row number is also the vertex number.
    ASSERT_EQ(w.StringGrid1.RowCount(), 4);
    EXPECT_EQ(w.StringGrid1.Cell(0, 0), "Vertex");
    EXPECT_EQ(w.StringGrid1.Cell(1, 0), "Val");
    EXPECT_EQ(w.StringGrid1.Cell(2, 0), "Label");
    // Values right-aligned in the width of the largest value plus one.
    EXPECT_EQ(w.StringGrid1.Cell(1, 2), " 12");
    EXPECT_EQ(w.StringGrid1.Cell(1, 1), "  1");
    // The vertex number fills ten places and one blank follows, which gives the 11 characters used
    // for the column width below.
    EXPECT_EQ(w.StringGrid1.Cell(0, 3), Pad(3, 10) + " ");
    EXPECT_EQ(w.StringGrid1.Cell(2, 3), "c");
    EXPECT_EQ(w.StringGrid1.DefaultRowHeight, 19);
    // The longest texts ("   3 " and "Val") whole in the 12-point font.
    EXPECT_EQ(w.StringGrid1.ColWidth(0), EditorColumnWidth(11, 12));
    EXPECT_EQ(w.StringGrid1.ColWidth(1), EditorColumnWidth(3, 12));
    EXPECT_EQ(w.StringGrid1.ColWidth(2), 3 * w.StringGrid1.DefaultColWidth);
}

TEST_F(PartitionEditorTest, ColumnsFollowTheFontSizeTheWindowTakes) {
    // 1000000 has seven digits; with the blank in front the value column needs eight characters.
    Partition({1000000, 2});
    w.ShowPartitionEditor(false);
    EXPECT_EQ(w.StringGrid1.Font.size, 12);
    EXPECT_EQ(w.StringGrid1.ColWidth(1), EditorColumnWidth(8, 12)); // " 1000000"
    // Changing the session's size alone does not touch the open window. FormActivate takes it
    // over, and both the font and the widths worked out from it must change there.
    s.FontSize = 20;
    w.FormActivate();
    EXPECT_EQ(w.StringGrid1.Font.size, 20);
    EXPECT_EQ(w.StringGrid1.ColWidth(0), EditorColumnWidth(11, 20));
    EXPECT_EQ(w.StringGrid1.ColWidth(1), EditorColumnWidth(8, 20));
}

TEST_F(PartitionEditorTest, NoLabelColumnWithoutAMatchingNetwork) {
    // Four vertices against three values: even with true passed, the label column is left out and
    // only the vertex and value columns remain.
    Network(4);
    Partition({1, 2, 3});
    w.ShowPartitionEditor(true);
    EXPECT_EQ(w.StringGrid1.ColCount(), 2);
}

TEST_F(PartitionEditorTest, EveryKeystrokeThatChangesTheValueIsStoredAndLogged) {
    clu1& p = Partition({1, 2, 3});
    w.ShowPartitionEditor(true);
    // Typing "45" over value 2 of vertex 2, then a letter, then erasing.
    for (const char* typed : {"4", "45", "45x", "", "2", "2"})
        w.StringGrid1SetEditText(1, 2, typed);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"C 1 PUT 2 4", "C 1 PUT 2 45", "C 1 PUT 2 0",
                                                    "C 1 PUT 2 2"}));
    EXPECT_EQ(p.p[2], 2);
    // Blanks in front (as the cell is shown) and a sign are read.
    w.StringGrid1SetEditText(1, 1, "   -7");
    EXPECT_EQ(p.p[1], -7);
    EXPECT_EQ(LastLog(), "C 1 PUT 1 -7");
    // Rows beyond the partition and the header row are ignored.
    const std::size_t logged = LogLines().size();
    // Column 1 is the value column in both calls, so only the row can be the reason for ignoring
    // them: 4 is one past the last vertex and 0 is the heading.
    w.StringGrid1SetEditText(1, 4, "9");
    w.StringGrid1SetEditText(1, 0, "9");
    EXPECT_EQ(LogLines().size(), logged);
}

TEST_F(PartitionEditorTest, EnteringAValueCellShowsItsIntegerRightAligned) {
    // The 100 makes value cells four characters wide.
    Partition({1, 100, 3});
    w.ShowPartitionEditor(true);
    std::string text = "7abc";
    // The text goes in and comes back through the same argument. The result is made from what is
    // passed, not from the partition: vertex 1 holds 1, yet "7abc" comes back as 7 behind three
    // blanks.
    w.StringGrid1GetEditText(1, 1, text);
    EXPECT_EQ(text, "   7");
    text = "label";
    w.StringGrid1GetEditText(2, 1, text);
    EXPECT_EQ(text, "label");
}

TEST_F(PartitionEditorTest, EditingALabelChangesTheVertexAndLogsNothing) {
    net1& net = Network(3);
    Partition({1, 2, 3});
    w.ShowPartitionEditor(true);
    // Column 2 writes through to the network's vertex, so the partition's log must stay empty.
    w.StringGrid1SetEditText(2, 2, "Bob");
    EXPECT_EQ(net.vd[2]->id, "Bob");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(PartitionEditorTest, TooLargePartitionsAreRefused) {
    Partition(std::vector<vint>(1000001, 1));
    // The window is shown first, so that finding it invisible afterwards proves the refusal hides
    // an open window.
    w.Show();
    w.ShowPartitionEditor(true);
    EXPECT_EQ(
        dialogs.MessageTexts(),
        std::vector<std::string>{"Does not work (too slow) for dimensions larger than 1000000."});
    EXPECT_FALSE(w.Visible);
    EXPECT_FALSE(w.StringGrid1.Visible);

    // Exactly at the limit the editor still opens, with one row more than the dimension for the
    // headings.
    Partition(std::vector<vint>(1000000, 1));
    w.ShowPartitionEditor(true);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.StringGrid1.RowCount(), 1000001);
}

TEST_F(PartitionEditorTest, ActivationFollowsTheCurrentObjects) {
    Network(3);
    Partition({1, 2, 3});
    w.ShowPartitionEditor(true);
    ASSERT_EQ(w.StringGrid1.ColCount(), 3);
    // The labelled network is gone: the label column goes too.
    s.CurrentNetwork = nullptr;
    w.FormActivate();
    EXPECT_EQ(w.StringGrid1.ColCount(), 2);
    // Another current partition: the editor shows it.
    Partition({5, 6}, "other");
    w.FormActivate();
    EXPECT_EQ(w.Caption, "Editing Partition: 2. other (2)");
    EXPECT_EQ(w.StringGrid1.Cell(1, 2), " 6");
}

TEST_F(PartitionEditorTest, CopiesTheTableOrTheValues) {
    Network(2);
    Partition({1, 2});
    w.ShowPartitionEditor(true);
    // The delimiter code comes from a replaceable callback that is asked when copying; here 2
    // gives semicolons.
    w.AsciiDelimiter = [] { return 2; };
    w.CopytoClipboard1Click();
    EXPECT_EQ(ClipboardText(),
              "Vertex;Label;1. p (2)\r" + Pad(1, 10) + " ;a; 1\r" + Pad(2, 10) + " ;b; 2\r");
    w.AsciiDelimiter = [] { return 4; };
    // Only one column is copied, so no delimiter shows up whatever the code is. The title heads
    // the values, which keep their padding.
    w.CopyPartitionClustersOnlytoClipboard1Click();
    EXPECT_EQ(ClipboardText(), "1. p (2)\r 1\r 2\r");
}

TEST_F(PartitionEditorTest, ViewerListsIntoTheWindow) {
    Partition({1, 2, 3});
    // The editor is opened first, so the viewer has to swap the controls: the grid and Edit1 go,
    // the memo and the menu come.
    w.ShowPartitionEditor(true);
    w.ViewPartition(*s.CurrentPartition);
    EXPECT_EQ(w.Caption, "Viewing Partition   ---    1. p (3)");
    EXPECT_TRUE(w.Memo1.Visible);
    EXPECT_TRUE(w.File1.Visible);
    EXPECT_FALSE(w.Edit1.Visible);
    EXPECT_FALSE(w.StringGrid1.Visible);
    ASSERT_EQ(w.Memo1.Lines.size(), 3u);
    EXPECT_EQ(w.Memo1.Lines[1], Pad(2, 10) + ". " + Pad(2, 10));
    // Activation leaves the viewer alone.
    Partition({4});
    // In the editor a new current partition would refill the window here. The unchanged caption
    // shows that activation tells the two faces apart.
    w.FormActivate();
    EXPECT_EQ(w.Caption, "Viewing Partition   ---    1. p (3)");
}

TEST_F(PartitionEditorTest, LongListingsAskBeforeGoingOn) {
    Partition(std::vector<vint>(1500, 1));
    // The answer has to be queued before the call, because the question comes up while the listing
    // is being filled. "no" after the first 1000 lines leaves the other 500 out.
    dialogs.AddAnswer("no");
    w.ViewPartition(*s.CurrentPartition);
    EXPECT_EQ(w.Memo1.Lines.size(), 1000u);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Still want to continue?"});
}

} // namespace
} // namespace vanzo
