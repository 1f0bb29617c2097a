// The vector window: the grid editor with its logged edits, scalars, the
// clipboard texts and the viewer listing.
#include "objects/vector_window.h"

#include "editor_fixture.h"
#include "platform/clipboard.h"

namespace vanzo {
namespace {

// Holds a new window for each test over the inherited session, constructed after the base part and
// destroyed before it.
class VectorEditorTest : public EditorTest {
protected:
    TForm12 w{s};
};

TEST_F(VectorEditorTest, FillsTheGridWithFormattedValues) {
    Network(3);
    // The -250 has the largest magnitude and sets the width for the whole column: 3 digits plus 10
    // plus the blank in front make the 14 characters checked below.
    Vector({1.5, -250, 3});
    w.ShowVectorEditor(true);
    EXPECT_EQ(w.Caption, "Editing Vector: 1. x (3)");
    ASSERT_EQ(w.StringGrid1.ColCount(), 3);
    // Three digits of the largest magnitude plus ten, one blank in front.
    EXPECT_EQ(w.StringGrid1.Cell(1, 1), "      1.500000");
    EXPECT_EQ(w.StringGrid1.Cell(1, 2), "   -250.000000");
    EXPECT_EQ(w.StringGrid1.ColWidth(1), EditorColumnWidth(14, 12));
    EXPECT_EQ(w.StringGrid1.Cell(2, 1), "a");
}

TEST_F(VectorEditorTest, ScientificFormatWidensTheValueColumn) {
    s.Options.ScientificFormat = true;
    Vector({1, 2});
    w.ShowVectorEditor(true);
    // The width is compared with the longest text really in the column; the next check makes sure
    // that this text is a long one, so a short format cannot pass.
    EXPECT_EQ(w.StringGrid1.ColWidth(1), EditorColumnWidth(LongestCellText(w.StringGrid1, 1), 12));
    EXPECT_GE(LongestCellText(w.StringGrid1, 1), 20u);
}

TEST_F(VectorEditorTest, ChangedValuesAreStoredAndLoggedAsShown) {
    vec& v = Vector({1, 2, 3});
    w.ShowVectorEditor(true);
    // "2" and "2." both read as the stored 2, and "2.50" equals the 2.5 before it, so nothing is
    // logged for them. "abc" reads as 0. Five calls leave two log lines, with the value padded as
    // in its cell.
    for (const char* typed : {"2", "2.", "2.5", "2.50", "abc"})
        w.StringGrid1SetEditText(1, 2, typed);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"V 1 PUT 2     2.500000", "V 1 PUT 2     0.000000"}));
    EXPECT_EQ(v.p[2], 0.0);
    // The longest leading part that forms a number counts: -1.25e1 is -12.5, the rest is dropped,
    // and the result is padded to the cell's 12 characters.
    std::string text = "  -1.25e1xyz";
    w.StringGrid1GetEditText(1, 2, text);
    EXPECT_EQ(text, "  -12.500000");
}

TEST_F(VectorEditorTest, EditingAScalarRebuildsItsTitle) {
    vec& v = Vector({2});
    v.vsebina = "1. my scalar (Scalar, 2.000000)";
    std::vector<std::string> renamed;
    // Records the description passed on when a scalar changes. The title contains the value, so a
    // new value needs a new title, built around the old "my scalar".
    w.ChangeVectorLabel = [&](const std::string& d) { renamed.push_back(d); };
    w.ShowVectorEditor(true);
    w.StringGrid1SetEditText(1, 1, "3");
    EXPECT_EQ(v.p[1], 3.0);
    EXPECT_EQ(renamed, std::vector<std::string>{"my scalar"});
}

TEST(VectorTitleDescription, IsBetweenTheFirstBlankAndTheBlankBeforeTheLastParenthesis) {
    // Parentheses inside the description survive, since the cut is made at the last one. A title
    // without a blank, as in the third case, gives an empty description.
    EXPECT_EQ(VectorTitleDescription("12. a (b) c (Scalar, 1)"), "a (b) c");
    EXPECT_EQ(VectorTitleDescription("1. x (3)"), "x");
    EXPECT_EQ(VectorTitleDescription("nothing"), "");
}

TEST_F(VectorEditorTest, TooLargeVectorsAreRefused) {
    Vector(std::vector<double>(1000001, 0));
    w.ShowVectorEditor(true);
    EXPECT_EQ(
        dialogs.MessageTexts(),
        std::vector<std::string>{"Does not work (too slow) for dimensions larger than 1000000."});
    EXPECT_FALSE(w.Visible);
}

TEST_F(VectorEditorTest, CopiesValuesInTheExchangeForm) {
    // One value for each form: a fraction with nine decimals, a whole number without any, and a
    // small number with an exponent.
    Vector({1.5, 2, 0.0001});
    w.ShowVectorEditor(true);
    w.CopyTabletoClipboardCtrlC1Click();
    EXPECT_EQ(ClipboardText(), "Vertex\t1. x (3)\r"
                               "         1 \t1.500000000\r"
                               "         2 \t2\r"
                               "         3 \t1.0000000E-4\r");
    w.AsciiDelimiter = [] { return 3; };
    // With a single column the delimiter code has no visible effect; the values come without the
    // padding of the grid.
    w.CopyVectorValuestoClipboard1Click();
    EXPECT_EQ(ClipboardText(), "1. x (3)\r1.500000000\r2\r1.0000000E-4\r");
}

TEST_F(VectorEditorTest, ViewerListsIntoTheWindow) {
    Vector({1.5, 2});
    // The viewer is called without opening the editor first, so it has to set up the window by
    // itself.
    w.ViewVector(*s.CurrentVector);
    EXPECT_EQ(w.Caption, "Viewing Vector   ---    1. x (2)");
    EXPECT_FALSE(w.StringGrid1.Visible);
    EXPECT_EQ(w.Memo1.Lines,
              (std::vector<std::string>{"         1.                       1.500000",
                                        "         2.                       2.000000"}));
}

} // namespace
} // namespace vanzo
