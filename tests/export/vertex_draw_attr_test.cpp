// The drawing attributes of the vertices: shape, description keywords,
// partition colours, vector sizes, radial turns and the figures in EPS.
#include "export/shapes_file.h"
#include "export/vertex_draw_attr.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace vanzo {
namespace {

constexpr double Pi = std::numbers::pi;

class VertexDrawAttrTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-vattr-");
        ASSERT_FALSE(folder.empty());
        shapes.options.shapesFileName = JoinPath(folder, "shapes.cfg");
        shapes.options.overwriteShapes = false;
        std::ofstream(shapes.options.shapesFileName, std::ios::binary)
            << "SHAPE DOT\r\nellipse\r\ns_size 10\r\nx_fact 3\r\ny_fact 1\r\nic Red\r\n"
               "ENDSHAPE\r\n"
               "SHAPE MAN\r\nman\r\ns_size 10\r\nx_fact 1\r\ny_fact 1\r\nENDSHAPE\r\n"
               "SHAPE BOX\r\nbox\r\ns_size 10\r\nx_fact 1\r\ny_fact 1\r\nic Green\r\n"
               "ENDSHAPE\r\n";
        BuildDefaultShape(shapes);
    }
    void TearDown() override { DeleteFolderTree(folder); }

    TVertexDrawAttr Attr(const std::string& description, double lx = 0.5, double ly = 0.5,
                         std::int64_t v = 1) {
        TVertexDrawAttr a;
        SetVertexDrawAttributes(description, v, lx, ly, shapes, sources, a);
        return a;
    }

    std::string folder;
    ShapeList shapes;
    VertexAttrSources sources;
};

TEST_F(VertexDrawAttrTest, ShapeAndKeywords) {
    const TVertexDrawAttr dot = Attr("DOT");
    EXPECT_EQ(dot.shape, "DOT");
    EXPECT_EQ(dot.xsize, 30);
    EXPECT_EQ(dot.ysize, 10);
    EXPECT_EQ(dot.ic, "Red");

    // X_FACT counts from s_size, whatever the shape's own x_fact.
    const TVertexDrawAttr a = Attr("DOT x_fact 2 PHI 90 ic 5 bc Blue fos 12x bw abc lc");
    EXPECT_EQ(a.xsize, 20);
    EXPECT_NEAR(a.phi, Pi / 2, 1e-12);
    EXPECT_EQ(a.ic, "White"); // a number as a fill colour
    EXPECT_EQ(a.bc, "Blue");
    EXPECT_EQ(a.fos, 12); // the leading number counts
    EXPECT_EQ(a.bw, 0);   // no leading number
    EXPECT_EQ(a.lc, "");  // a keyword at the end gets an empty value
    EXPECT_EQ(Attr("DOT NOSUCH 7 BW 3").bw, 3);

    // Lower-case ic first: the shape comes from the Shape option.
    shapes.options.shapeItem = 1;
    const TVertexDrawAttr box = Attr("ic Yellow");
    EXPECT_EQ(box.shape, "box");
    EXPECT_EQ(box.ic, "Yellow");
    // Upper-case IC is a shape name: not found, the fallback shape is used
    // and the colour is read as a keyword.
    const TVertexDrawAttr upper = Attr("IC Yellow");
    EXPECT_NE(upper.ic, "Yellow");
    EXPECT_NE(FindShapeByName(shapes, upper.shape), nullptr);
}

TEST_F(VertexDrawAttrTest, PartitionAndVectors) {
    sources.usePartition = true;
    sources.clusters = {3, 0};
    sources.order = DefaultPartitionColors();
    EXPECT_EQ(Attr("DOT IC Yellow", 0.5, 0.5, 1).ic, std::string(ClusterColor(3, sources.order).s));
    sources.usePartition = false;

    sources.useVector = true;
    sources.vector1 = {-4, 9};
    const TVertexDrawAttr one = Attr("DOT", 0.5, 0.5, 1);
    EXPECT_EQ(one.xsize, 60);
    EXPECT_EQ(one.ysize, 20);
    sources.vector2 = {0.5, 1};
    const TVertexDrawAttr two = Attr("DOT", 0.5, 0.5, 1);
    EXPECT_EQ(two.xsize, 120);
    EXPECT_EQ(two.ysize, 5);
}

TEST_F(VertexDrawAttrTest, RadialTurn) {
    // A vertex right above the middle of the layout: direction 90 degrees.
    EXPECT_NEAR(Attr("DOT PHI 360", 0.5, 0.1).phi, Pi / 2, 1e-9);
    EXPECT_NEAR(Attr("DOT PHI 370", 0.5, 0.1).phi, Pi / 2 + Pi / 18, 1e-9);
    EXPECT_NEAR(Attr("DOT PHI 359.9", 0.5, 0.1).phi, 359.9 * Pi / 180, 1e-9);
}

TEST_F(VertexDrawAttrTest, FiguresKeepOneSizeInEps) {
    int warnings = 0;
    sources.showWarning = [&](const std::string& text) {
        ++warnings;
        EXPECT_EQ(text.rfind("Cannot resize 'man' and 'woman' shapes", 0), 0u);
    };
    const TVertexDrawAttr a = Attr("MAN X_FACT 1 Y_FACT 2");
    EXPECT_EQ(a.xsize, 15);
    EXPECT_EQ(a.ysize, 15);
    Attr("MAN X_FACT 1 Y_FACT 3");
    EXPECT_EQ(warnings, 1);

    sources.svg = true;
    const TVertexDrawAttr s = Attr("MAN X_FACT 1 Y_FACT 2");
    EXPECT_EQ(s.xsize, 10);
    EXPECT_EQ(s.ysize, 20);
}

} // namespace
} // namespace vanzo
