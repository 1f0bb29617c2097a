// The current vertex values of a picture writer: only changes are written
// to an EPS body; label colour and size from partitions; radial labels; the
// tight box; and the SVG label text.
#include "export/vertex_drawing.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TVertexDrawAttr Vertex(double x, double y, const std::string& ic, double bw) {
    TVertexDrawAttr a;
    a.x = x;
    a.y = y;
    a.xsize = 10;
    a.ysize = 6;
    a.ic = ic;
    a.bc = "Black";
    a.bw = bw;
    a.r = 2;
    a.fos = 10;
    a.font = "Helvetica";
    return a;
}

TEST(VertexDrawingTest, EpsWritesOnlyChanges) {
    TExportState e;
    TWriterState w;
    w.exp = &e;
    VertexDrawingSources src;
    src.pageHeight = 500;
    src.rgbColors = true;
    std::vector<TVertexDrawAttr> attrs(5);
    attrs[1] = Vertex(100, 100, "White", 0); // the writer's own defaults
    attrs[2] = Vertex(200, 100, "White", 0);
    attrs[3] = Vertex(300, 100, "Red", 0);
    attrs[4] = Vertex(400, 100, "Red", 2);
    attrs[4].q = 0;
    attrs[4].font = "Courier";

    PrepareVertexDrawing(w, attrs, 1, 0.2, 0.2, src);
    const std::vector<std::string> firstLines = {"/ic { White } def ", "/bc { White } def ",
                                                 "/bw {     0.00 } def ", "/r {     2.00 } def "};
    EXPECT_EQ(w.body, firstLines);
    w.body.clear();
    PrepareVertexDrawing(w, attrs, 2, 0.4, 0.2, src);
    EXPECT_TRUE(w.body.empty());
    PrepareVertexDrawing(w, attrs, 3, 0.6, 0.2, src);
    const std::vector<std::string> red = {"/ic { Red } def ", "/bc { Red } def "};
    EXPECT_EQ(w.body, red);
    w.body.clear();
    PrepareVertexDrawing(w, attrs, 4, 0.8, 0.2, src);
    const std::vector<std::string> fourth = {"/bw {     2.00 } def ", "/q { 0.001 } def ",
                                             "/Courier fos  selectfont"};
    EXPECT_EQ(w.body, fourth);
    EXPECT_EQ(w.cy, 400);

    // The box reaches the larger half size plus half the border.
    EXPECT_EQ(e.minX, 90);
    EXPECT_EQ(e.maxX, 411);
    EXPECT_EQ(e.minY, 389);
    EXPECT_EQ(e.maxY, 411);

    // The same in SVG writes nothing but keeps the values.
    TWriterState s;
    src.svg = true;
    PrepareVertexDrawing(s, attrs, 3, 0.6, 0.2, src);
    EXPECT_TRUE(s.body.empty());
    EXPECT_EQ(s.ic, "Red");
}

TEST(VertexDrawingTest, PartitionsAndRadialLabels) {
    TWriterState w;
    VertexDrawingSources src;
    src.pageHeight = 500;
    src.fosOption = 12;
    src.symbolsOrder = DefaultPartitionColors();
    std::vector<TVertexDrawAttr> attrs(3);
    attrs[1] = Vertex(100, 100, "White", 1);
    attrs[2] = Vertex(200, 100, "White", 1);
    attrs[2].la = 360;
    src.fontColorClusters = {1, 2};
    src.fontSizeClusters = {3, 0};
    PrepareVertexDrawing(w, attrs, 1, 0.5, 0.5, src);
    EXPECT_EQ(w.lc, std::string(ClusterColor(1, src.symbolsOrder).s));
    EXPECT_EQ(w.fos, 15);
    EXPECT_EQ(w.body[w.body.size() - 2], "/fos     15.00  def ");
    // A vertex straight above the middle: the label turns to 90 degrees.
    PrepareVertexDrawing(w, attrs, 2, 0.5, 0.1, src);
    EXPECT_NEAR(w.la, 90, 1e-9);
    EXPECT_NEAR(w.lphi, 90, 1e-9);
    EXPECT_EQ(w.fos, 12);
    // A partition of another size is not used.
    src.fontColorClusters = {1};
    PrepareVertexDrawing(w, attrs, 1, 0.5, 0.5, src);
    EXPECT_EQ(w.lc, "");
}

TEST(VertexDrawingTest, SvgLabelText) {
    VertexLabelSources src;
    src.vertexLabelMode = 1;
    EXPECT_EQ(VertexLabelText("Tom's & Jerry", 3, true, src), "Tom&#39;s &#38; Jerry");
    src.subLabelStart = 2;
    src.subLabelStop = 3;
    EXPECT_EQ(VertexLabelText("abcdef", 3, true, src), "bc");
    src.vectorValues = true;
    src.vector1 = {1, 2, 1.5};
    EXPECT_EQ(VertexLabelText("abcdef", 3, true, src), "[1.50] bc");
    src.vector2 = {0, 0, -2};
    EXPECT_EQ(VertexLabelText("abcdef", 3, true, src), "[1.50,-2.00] bc");
    EXPECT_EQ(VertexLabelText("abcdef", 3, false, src), "bc");
    src.vertexLabelMode = 2;
    src.vectorValues = false;
    EXPECT_EQ(VertexLabelText("abcdef", 3, true, src), "3");
}

} // namespace
} // namespace vanzo
