// The widths of the grid editors' columns: whole texts in the monospaced
// font at the grid's size.
#include "objects/editor_grid.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(MonospacedTextWidth, CoversTheRenderedAdvanceOfTheMonospacedFaces) {
    // Widths the renderer's monospaced faces take for the characters (the
    // wider of the two faces), which the estimate must reach without
    // running far past.
    struct Case {
        std::size_t chars;
        int points;
        double rendered;
    } cases[] = {
        {1, 8, 6.609},    {7, 8, 46.27},    {11, 8, 72.70},   {1, 10, 7.812},   {11, 10, 85.94},
        {1, 11, 9.016},   {11, 11, 99.17},  {11, 12, 105.88}, {15, 12, 144.4},  {29, 12, 279.1},
        {11, 16, 139.05}, {11, 20, 178.75}, {11, 24, 211.92}, {11, 36, 317.80}, {11, 72, 635.77},
    };
    for (const Case& c : cases) {
        const int w = MonospacedTextWidth(c.chars, c.points);
        EXPECT_GE(w, c.rendered) << c.chars << " chars at " << c.points << " pt";
        EXPECT_LE(w, c.rendered + 2) << c.chars << " chars at " << c.points << " pt";
    }
    EXPECT_EQ(MonospacedTextWidth(0, 12), 0);
    EXPECT_EQ(MonospacedTextWidth(10, 0), MonospacedTextWidth(10, 10));
}

TEST(EditorColumns, AreSizedToTheLongestTextInTheGridsFont) {
    Form form("Form3");
    StringGrid grid(form, "StringGrid1");
    grid.Resize(3, 4);
    grid.SetCell(0, 0, "Vertex");
    grid.SetCell(1, 0, "Val");
    grid.SetCell(0, 1, "         1 ");
    grid.SetCell(1, 1, "    1000.000000");
    grid.SetCell(1, 2, "äöü"); // characters, not bytes
    grid.SetCell(2, 3, "a much longer label than the rest");
    EXPECT_EQ(LongestCellText(grid, 0), 11u);
    EXPECT_EQ(LongestCellText(grid, 1), 15u);
    EXPECT_EQ(LongestCellText(grid, 3), 0u);

    grid.SetColWidth(2, 99);
    for (int points : {8, 12, 20}) {
        grid.Font.size = points;
        SizeEditorColumns(grid, {11, 15});
        EXPECT_EQ(grid.ColWidth(0), EditorColumnWidth(11, points));
        EXPECT_EQ(grid.ColWidth(1), EditorColumnWidth(15, points));
        EXPECT_EQ(grid.ColWidth(2), 99); // the label column is left alone
    }
    // At 12 points "    1000.000000" is about 144 pixels wide; with the cell
    // margins it still fits.
    grid.Font.size = 12;
    SizeEditorColumns(grid, {11, 15});
    EXPECT_GE(grid.ColWidth(1), 145 + 7);
}

} // namespace
} // namespace vanzo
