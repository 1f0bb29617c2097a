// The pieces of the matrix pictures: the layout by size, the head's shape
// procedures and bounding box, the marks of the values, the cluster blocks
// with their sums, densities, labels and Report table, the rewriting of
// Inkscape's SVG and the Inkscape command lines.
#include "export/cluster_blocks.h"
#include "export/eps_to_svg_pdf.h"
#include "export/matrix_export.h"
#include "export/matrix_picture.h"
#include "platform/textfile.h"
#include "support/session_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// Walks q across its limits: a smaller side up to 15 gives 30, 16 to 25 gives 20, and 26 gives 10.
// The 8x40 case is there because 40 alone would ask for 10, yet the 8 decides.
TEST(MatrixLayoutTest, TheSmallerSideChoosesTheCell) {
    struct Case {
        std::int64_t rows, columns, q, r, s;
    };
    for (const Case c :
         {Case{15, 15, 30, 18, 165}, Case{16, 16, 20, 15, 110}, Case{25, 25, 20, 15, 110},
          Case{26, 26, 10, 8, 55}, Case{8, 40, 30, 18, 165}}) {
        const MatrixLayout m = MatrixLayoutFor(c.rows, c.columns);
        EXPECT_EQ(m.q, c.q) << c.rows << "x" << c.columns;
        EXPECT_EQ(m.r, c.r);
        EXPECT_EQ(m.s, c.s);
        // R is built from the columns and T from the rows, which only the non-square case can tell
        // apart: 8x40 has R = 41 x 30 + 165 = 1395 and T = 9 x 30 + 165 = 435.
        EXPECT_EQ(m.R, (c.columns + 1) * c.q + c.s);
        EXPECT_EQ(m.T, (c.rows + 1) * c.q + c.s);
    }
    EXPECT_EQ(MatrixLayoutFor(15, 15).labelCut, 15);
    EXPECT_EQ(MatrixLayoutFor(20, 20).labelCut, 10);
}

class MatrixHeadTest : public SessionTest {
protected:
    // Goes through a real file, h.eps, and reads it back after closing it, so the tests see the
    // finished lines. The checks are EXPECT because gtest's ASSERT macros return without a value
    // and do not compile in a function that returns one.
    std::vector<std::string> Head(const MatrixHead& h, const MatrixPictureOptions& o) {
        TextFileWriter out;
        EXPECT_TRUE(out.Open(Path("h.eps"), {TextEncoding::Ansi, LineEnd::Lf}));
        MatrixLayout layout;
        EXPECT_TRUE(WriteMatrixHead(out, h, o, layout));
        EXPECT_TRUE(out.Close());
        std::vector<std::string> lines;
        TextFileReader in;
        EXPECT_TRUE(in.Open(Path("h.eps")));
        std::string line;
        while (in.ReadLine(line))
            lines.push_back(line);
        return lines;
    }
    // Compares whole lines, so blanks count: the Helvetica 8 lines with one and with two blanks
    // are two separate requirements.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    MatrixHead head;
};

TEST_F(MatrixHeadTest, ShapeProceduresAsTheCellSizeMakesThem) {
    // 30x30 has q = 10 and r = 8, which gives the square of side 10 and the font size 8 in the
    // expected lines.
    head.rows = head.columns = 30;
    std::vector<std::string> lines = Head(head, {});
    EXPECT_TRUE(Has(lines, "/sq {moveto 0 10 rlineto 10 0 rlineto 0 -10 rlineto -10 0 rlineto "
                           "gsave setgray fill grestore stroke} bind def"));
    EXPECT_TRUE(Has(lines, "/Helvetica 8 selectfont"));
    EXPECT_TRUE(Has(lines, "/Helvetica  8 selectfont"));
    EXPECT_TRUE(Has(lines, "  0.5 setlinewidth"));
    // 31 horizontal and 31 vertical grid segments.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Solid "); }),
              62);
    // 5x5 has q = 30. The square now takes half of the cell, 7.50 + 15 + 7.50 = 30. The diamond
    // starts at 5.99, 15 and its steps of 9.01 lead around the cell's centre at 15, 15.
    head.rows = head.columns = 5;
    MatrixPictureOptions o;
    o.negativeShapes = o.greyScale = true;
    lines = Head(head, o);
    EXPECT_TRUE(Has(lines, "/sqhb    {moveto 5.99 15.00 rmoveto 9.01 9.01 rlineto 9.01 -9.01 "
                           "rlineto -9.01 -9.01 rlineto -9.01 9.01 rlineto gsave setgray fill "
                           "grestore Black setcmykcolor closepath stroke} bind def"));
    EXPECT_TRUE(Has(lines, "/sqnull {arc gsave setcmykcolor fill grestore 0 0 0 1 setcmykcolor "
                           "stroke} bind def"));
    EXPECT_TRUE(Has(lines, "/sq {moveto 7.50 7.50 rmoveto 0 15.00 rlineto 15.00 0 rlineto 0 "
                           "-15.00 rlineto -15.00 0 rlineto gsave setgray fill grestore stroke} "
                           "bind def"));
}

TEST_F(MatrixHeadTest, BoundingBoxAndTitle) {
    head.rows = head.columns = 5;
    head.title = "T\r\n%%EOF";
    head.low = 0;
    // Doubles of this size are 0.125 apart, so the nearest one ends in .875 and prints as .88, not
    // .90.
    head.high = -999999999999999.9;
    std::vector<std::string> lines = Head(head, {});
    EXPECT_EQ(lines[1], "%%Title: T  %%EOF"); // the title cannot leave its comment
    // R = T = 6 x 30 + 165 = 345; the box adds 20 across and 50 upwards. The fixed index also
    // depends on the title staying on one line.
    EXPECT_EQ(lines[4], "%%BoundingBox: 0 0 365 395");
    EXPECT_TRUE(Has(lines, "    5 365 moveto"));
    EXPECT_TRUE(Has(lines, "(Vanzo - shadow [0.00,-999999999999999.88]) show"));
    MatrixPictureOptions top;
    top.labelsTopRight = true;
    // Vertex numbers: both label lengths 4, a = b = 3.
    EXPECT_EQ(Head(head, top)[4], "%%BoundingBox: 165 150 411 411");
    // 0.75 x 6 and 0.75 x 10 go to the even neighbours 4 and 8.
    head.rowLabelLength = 6;
    head.columnLabelLength = 10;
    lines = Head(head, top);
    // Row labels widen the box and column labels heighten it, by 16 for each unit above the 3 of
    // the check before: 4 gives 411 + 16 = 427 and 8 gives 411 + 5 x 16 = 491. Unequal lengths
    // keep an exchange of the two from passing.
    EXPECT_EQ(lines[4], "%%BoundingBox: 165 150 427 491");
    EXPECT_TRUE(Has(lines, "  195 165 moveto"));
    MatrixPictureOptions svg;
    svg.forSvg = true;
    // A PostScript name ends at a blank or a parenthesis, so blanks become hyphens and the
    // parentheses are dropped.
    head.fontName = "DejaVu Sans (x)";
    EXPECT_TRUE(Has(Head(head, svg), "/DejaVu-Sans-x 18 selectfont"));
}

TEST(MatrixMarkTest, ValuesToMarks) {
    // With q = 30, a cell at 100, 200 has its centre at 115, 215. The circles for zero are drawn
    // there, with radius 9, or 13 for large shapes.
    const MatrixLayout l = MatrixLayoutFor(5, 5);
    MatrixPictureOptions plain, black, shapes, grey, large;
    black.onlyBlackBorders = true;
    shapes.negativeShapes = true;
    grey.negativeShapes = grey.greyScale = true;
    // Copied once grey has both flags, so large differs from it in largeShapes alone.
    large = grey;
    large.largeShapes = true;
    struct Case {
        double v, low, high;
        const MatrixPictureOptions* o;
        const char* mark;
    };
    // NaN is neither above, below nor equal to zero, but still has to give a complete mark: the
    // negative shape with 0.00. For a real negative that number is 10 x v / low, so -1 of -2 gives
    // 5.00.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Positive values print 1 - v / high: 1 of 4 gives 0.75, and 9 is held at 0.00 like 4 itself.
    // Grey negatives print 1 - v / low, 0.50 for -1 of -2; -0.1 of -1 would come to 0.90 that way
    // but is expected as 0.50, the palest grey they get here.
    for (const Case c : {
             Case{4, -2, 4, &plain, "0.00 100 200 sqw"},
             Case{4, -2, 4, &black, "0.00 100 200 sqb"},
             Case{1, -2, 4, &plain, "0.75 100 200 sqb"},
             Case{9, -2, 4, &plain, "0.00 100 200 sqw"},
             Case{0, -2, 4, &grey, "0 0 0 0 115 215 9 0 360 sqnull"},
             Case{0, -2, 4, &large, "0 0 0 0 115 215 13 0 360 sqnull"},
             Case{0, -2, 4, &shapes, "1 0 1 0 115 215 9 0 360 sqnull"},
             Case{0, -2, 4, &plain, "1 0 1 0 100 200 sqnull"},
             Case{-1, -2, 4, &grey, "0.50 100 200 sqhb"},
             Case{-2, -2, 4, &grey, "0.00 100 200 sqhw"},
             Case{-0.1, -1, 4, &grey, "0.50 100 200 sqhb"},
             Case{-1, -2, 4, &plain, "0 0.2 5.00 0.08 mul add 1 100 200 sqh"},
             Case{-1, -2, 4, &shapes, "0 0.2 5.00 0.08 mul add 1 100 200 sqh"},
             Case{nan, -2, 4, &plain, "0 0.2 0.00 0.08 mul add 1 100 200 sqh"},
         })
        EXPECT_EQ(MatrixMark(c.v, 100, 200, l, c.low, c.high, *c.o), c.mark) << c.v;
}

TEST(MatrixExportNamesTest, BaseAndLogNames) {
    EXPECT_EQ(MatrixBaseName("m.svg"), "m");
    EXPECT_EQ(MatrixBaseName("matrix"), "matrix");
    // The flag chooses the extension for a bare name; a name already ending in .eps is kept and
    // does not become a.b.eps.eps.
    EXPECT_EQ(MatrixLogFileName("matrix", false), "matrix.eps");
    EXPECT_EQ(MatrixLogFileName("matrix", true), "matrix.svg");
    EXPECT_EQ(MatrixLogFileName("a.b.eps", false), "a.b.eps");
}

class MatrixSizeTest : public SessionTest {};

TEST_F(MatrixSizeTest, LargeMatricesAreAskedAboutAndChecked) {
    // An empty text means there is nothing to ask. One column more brings the question, with the
    // size from q = 10 and s = 55: 1002 x 10 + 55 + 20 = 10095 and 1001 x 10 + 55 + 50 = 10115.
    EXPECT_EQ(LargeMatrixQuestion(1000, 1000), "");
    EXPECT_EQ(LargeMatrixQuestion(1000, 1001),
              "The matrix has 1000 rows and 1001 columns.\nIts picture will be 10095 x 10115 "
              "points. Export it?");
    EXPECT_TRUE(CheckMatrixPictureSize(s, 1000, 1000, 1000000, Path("m.eps")));
    EXPECT_FALSE(CheckMatrixPictureSize(s, 100000000, 3, 0, Path("m.eps")));
    // A 10x10 matrix leaves disk space as the only cause of refusal, as the 0 before it leaves
    // only the dimensions. The 1 has to be 64 bits wide, since shifting a 32-bit int by 50 is
    // undefined.
    EXPECT_FALSE(CheckMatrixPictureSize(s, 10, 10, std::int64_t{1} << 50, Path("m.eps")));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "The matrix is too large for a picture: 100000000 rows and 3 columns.");
    EXPECT_TRUE(messages[1].starts_with("Not enough disk space for the matrix picture"));
}

class ClusterBlocksTest : public SessionTest {
protected:
    // Reads the session's current network and partition through pointers, so a test must set up
    // both first. a and b name the clusters to split into vertices in the rows and in the columns;
    // 0 splits none.
    ClusterBlockMatrix Blocks(vint a, vint b, MatrixLabels labels = MatrixLabels::Numbers,
                              bool svg = false) {
        return BuildBlockMatrix(*s.CurrentNetwork, *s.CurrentPartition, a, b, labels, svg);
    }
};

TEST_F(ClusterBlocksTest, SelectedClusterBecomesSingleVertexBlocks) {
    net1& net = Network(5);
    Partition({1, 1, 2, 2, 3});
    AddLine(s, net, 1, 2, 1, 1, 1, true);  // within cluster 1: 2 in its cell
    AddLine(s, net, 3, 4, 1, 1, 1, false); // vertex 3 to cluster 2
    AddLine(s, net, 1, 5, 1, 1, 1, false);
    AddLine(s, net, 3, 3, 1, 1, 1, true); // an edge loop counts twice
    ClusterBlockMatrix m = Blocks(2, 0);
    EXPECT_EQ(m.rows.count, 4);
    // Blocks count from 1, so entry 0 is a filler. Splitting cluster 2 gives the rows cluster 1,
    // vertex 3, vertex 4 and cluster 3, and first holds the lowest vertex of each.
    EXPECT_EQ(m.rows.size, (std::vector<vint>{0, 2, 1, 1, 1}));
    EXPECT_EQ(m.rows.first, (std::vector<vint>{0, 1, 3, 4, 5}));
    EXPECT_EQ(m.columns.count, 3);
    EXPECT_EQ(m.At(1, 1), 2);
    // The arc from 3 to 4 gives 1 and the edge loop on 3 gives 2. Vertex 4 gets nothing in its own
    // row, as an arc counts only from its start.
    EXPECT_EQ(m.At(2, 2), 3);
    EXPECT_EQ(m.At(1, 3), 1);
    std::int64_t kr = 0, kc = 0;
    // Counts from the partition alone, without the network, and has to agree with the matrix built
    // above.
    CountClusterBlocks(*s.CurrentPartition, 5, 2, 0, kr, kc);
    EXPECT_EQ(kr, 4);
    EXPECT_EQ(kc, 3);
    // Must come before ComputeBlockDensities, which overwrites the sums in m that this table
    // expects.
    ReportBlockTable(s, m, 0);
    const std::vector<std::string> lines = ReportLines();
    const std::string rule(70, '-');
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "", rule, "         2         2         1    |                     Freq",
                  "        #1        #2        #3    |", rule,
                  "         2         0         1    |         #1             2",
                  "         0         3         0    |          3              ",
                  "         0         0         0    |          4              ",
                  "         0         0         0    |         #3             1", rule, ""}));
    ComputeBlockDensities(m, DensityKind::Structural);
    EXPECT_EQ(m.At(1, 1), 1);   // 2 within a cluster of 2: 2 x 1 pairs
    EXPECT_EQ(m.At(2, 2), 3);   // a vertex against its own cluster of 2: by 1
    EXPECT_EQ(m.At(1, 3), 0.5); // cluster of 2 against cluster of 1
    EXPECT_EQ(m.high, 3);
    EXPECT_EQ(m.low, 0);
}

TEST_F(ClusterBlocksTest, DeltaDensitiesUseTheLargestLineCounts) {
    net1& net = Network(5);
    Partition({1, 1, 1, 2, 2});
    AddLine(s, net, 1, 4, 1, 1, 1, false);
    AddLine(s, net, 2, 4, 1, 1, 1, false);
    AddLine(s, net, 1, 5, 1, 1, 1, false);
    // Each kind of density needs a freshly built matrix, because the computation replaces the sums
    // in place.
    ClusterBlockMatrix structural = Blocks(0, 2);
    ComputeBlockDensities(structural, DensityKind::Structural);
    ClusterBlockMatrix delta = Blocks(0, 2);
    ComputeBlockDensities(delta, DensityKind::Delta);
    // Row block cluster 1 (3 vertices) against column vertex 4: 2 lines.
    EXPECT_NEAR(structural.At(1, 2), 2.0 / 3, 1e-12);
    EXPECT_EQ(delta.At(1, 2), 1); // by the most lines into one column vertex (2)
    EXPECT_EQ(delta.At(1, 3), 0.5);
}

TEST_F(ClusterBlocksTest, TwoModeShowsFirstModeRowsAndSecondModeColumns) {
    net1& net = Network(6, 3);
    Partition({1, 2, 3, 4, 5, 6});
    AddLine(s, net, 1, 4, 1, 1, 1, false);
    // Six clusters of one vertex each, three per mode. Columns keep their numbers from the whole
    // partition, so the first one shown is block 4 and is labelled #4.
    const ClusterBlockMatrix m = Blocks(0, 0);
    EXPECT_EQ(m.shownRows, 3);
    EXPECT_EQ(m.firstColumn, 4);
    EXPECT_EQ(m.ShownColumns(), 3);
    EXPECT_EQ(ClusterBlockLabel(m, 4, false, false, 10), "#4        ");
}

TEST_F(ClusterBlocksTest, LabelsOfBlocks) {
    net1& net = Network(3);
    SetDefaultVertexData(net, "");
    net.vd[1]->id = "abcdefghijkl";
    net.vd[2]->id = "a(b)\xC3\xA9";
    net.vd[3]->id = "z";
    Partition({1, 2, 2});
    const ClusterBlockMatrix eps = Blocks(0, 2, MatrixLabels::Labels, false);
    // The # marks a block that is a cluster, named by its first vertex, and counts towards the
    // width: # and nine letters make 10.
    EXPECT_EQ(ClusterBlockLabel(eps, 1, true, false, 10), "#abcdefghi");
    EXPECT_EQ(ClusterBlockLabel(eps, 1, false, true, 9), "#abcdefgh");
    // Parentheses delimit PostScript strings, so they become braces, and the two-byte letter
    // becomes a single question mark.
    EXPECT_EQ(ClusterBlockLabel(eps, 2, true, true, 10), "#a{b}?    ");
    EXPECT_EQ(ClusterBlockLabel(eps, 2, false, true, 9), "    a{b}?");
    const ClusterBlockMatrix svg = Blocks(0, 2, MatrixLabels::Labels, true);
    // SVG text keeps both. The width counts characters, not bytes: one blank in place of the #,
    // five characters and four blanks make 10, in 11 bytes.
    EXPECT_EQ(ClusterBlockLabel(svg, 2, false, false, 10), " a(b)\xC3\xA9    ");
}

TEST(MatrixSvgRewriteTest, LabelsAndTitleAsTheProgramHasThem) {
    const std::vector<std::string> inkscape = {
        "<svg>",
        "  <rect",
        "     x=\"5\" />",
        "  <text",
        "  id=\"text16\"><tspan",
        "    x=\"0 12.006\"",
        "    y=\"0\"",
        "    id=\"tspan14\">Vanzo - shadow [-1.00,2.00]</tspan></text>",
        "  <text",
        "  id=\"text54\"><tspan",
        "    x=\"0 10.008\"",
        "    id=\"tspan44\">a{b}c</tspan><tspan",
        "    x=\"0 9\"",
        "    id=\"tspan46\">x</tspan></text>",
        "    id=\"tspan47\">more</tspan></text>",
        "  <rect",
        "     x=\"6\" />",
        "</svg>"};
    SvgLabelSource labels;
    labels.labels = true;
    labels.rows = 1;
    labels.columnStart = 1;
    labels.columnEnd = 1;
    // Both texts hold characters that need care: the parenthesis must come back as it is, the &
    // and < as numeric entities.
    labels.text = [](vint i, bool column) { return (column ? "c&<" : "r(") + std::to_string(i); };
    // Inkscape's x list places glyphs one by one and would not fit a replaced label. For version
    // 10 the list line is dropped and the id gives way to this single x; the x lines of the
    // rectangles stay.
    const std::string at = std::string(13, ' ') + "x=\"0\">";
    bool found = false;
    EXPECT_EQ(
        RewriteMatrixSvgLines(inkscape, labels, 10, found),
        (std::vector<std::string>{
            "<svg>", "  <rect", "     x=\"5\" />", "  <text", "  id=\"text16\"><tspan",
            "    y=\"0\"", at + "Vanzo - shadow [-1.00,2.00]</tspan></text>", "  <text",
            "  id=\"text54\"><tspan", at + "r(1</tspan><tspan", at + "c&#38;&#60;1</tspan></text>",
            "    id=\"tspan47\">more</tspan></text>", "  <rect", "     x=\"6\" />", "</svg>"}));
    EXPECT_TRUE(found);
    // For version 14 the x list and the id stay and only the label text changes, so the line
    // indexes are those of the input.
    const std::vector<std::string> v14 = RewriteMatrixSvgLines(inkscape, labels, 14, found);
    EXPECT_EQ(v14[5], "    x=\"0 12.006\"");
    EXPECT_EQ(v14[7], inkscape[7]);
    EXPECT_EQ(v14[11], "    id=\"tspan44\">r(1</tspan><tspan");
    // found is still true from the calls above, so this also checks that the function resets it.
    labels.labels = false;
    EXPECT_EQ(RewriteMatrixSvgLines(inkscape, labels, 10, found), inkscape);
    EXPECT_FALSE(found);
}

TEST(InkscapeCommandTest, CommandLinesByVersionClass) {
    using V = std::vector<std::string>;
    // The EPS step writes mtmp.svg, while the PDF step below reads m.svg. Class 0 takes the old
    // short options, and the font strategy is expected last for 13.
    EXPECT_EQ(InkscapeEpsToSvgCommand("ink", "mtmp.eps", "m", 0),
              (V{"ink", "-z", "-f", "mtmp.eps", "-l", "mtmp.svg"}));
    EXPECT_EQ(InkscapeEpsToSvgCommand("ink", "mtmp.eps", "m", 10),
              (V{"ink", "--export-type=svg", "-l", "mtmp.eps", "--export-filename=mtmp.svg"}));
    EXPECT_EQ(InkscapeEpsToSvgCommand("ink", "mtmp.eps", "m", 13).back(),
              "--pdf-font-strategy=substitute");
    EXPECT_EQ(InkscapeSvgToPdfCommand("ink", "m", 0, true),
              (V{"ink", "-z", "-f", "m.svg", "-A", "m.pdf"}));
    EXPECT_EQ(InkscapeSvgToPdfCommand("ink", "m", 14, true),
              (V{"ink", "--export-type=pdf", "--pdf-poppler", "m.svg", "--export-filename=m.pdf"}));
    EXPECT_EQ(InkscapeSvgToPdfCommand("ink", "m", 10, false),
              (V{"ink", "--export-type=pdf", "m.svg", "--export-filename=m.pdf"}));
}

} // namespace
} // namespace vanzo
