// The attributes of the lines of a picture: descriptions by keyword and by
// position, what carries over within a pass, the Draw window's line options,
// loops and parallel lines, hooks and value labels.
#include "export/line_draw_attr.h"
#include "export/shapes_file.h"
#include "support/session_fixture.h"

#include <cmath>

namespace vanzo {
namespace {

class LineDrawAttrTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        net = &Network(4);
        BuildDefaultShape(shapes);
        const TShapeDef& def = shapes.shapes.front();
        attrs.resize(5);
        const double pos[5][2] = {{0, 0}, {100, 100}, {300, 100}, {100, 300}, {300, 300}};
        for (int v = 1; v <= 4; ++v) {
            attrs[v].x = pos[v][0];
            attrs[v].y = pos[v][1];
            attrs[v].shape = def.name;
            attrs[v].xsize = attrs[v].ysize = def.s_size;
        }
        c.net = net;
        c.vertexAttrs = &attrs;
        c.shapes = &shapes;
        c.pageHeight = 400;
        c.options.linw = 2;
        c.options.arcw = 3;
        c.options.ars = 4;
        SetLineStyleDefaults(c, line);
    }
    // Parses and hooks one line; gives its ends.
    void Draw(const lines& l, const std::string& description) {
        std::string h1, h2;
        ParseLineDescription(c, l, description, line, from, to, h1, h2);
        SetLineHooks(c, l, from, to, h1, h2, line);
    }

    net1* net = nullptr;
    ShapeList shapes;
    std::vector<TVertexDrawAttr> attrs;
    LineAttrContext c;
    TLineDrawState line;
    vint from = 0, to = 0;
};

TEST_F(LineDrawAttrTest, KeywordsCarryOverWithinAPass) {
    const lines& arc = *AddLine(*net, 2, 1, 1, 1, 1.0, false);
    c.lineLabelMode = 1;
    Draw(arc, "c Red w 2 s 3 a B lp 0.25 l 'two words' font Courier");
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 1);
    EXPECT_EQ(line.color, ColorNameToEpsColor("Red", false));
    EXPECT_EQ(line.arcColor, line.color);
    EXPECT_EQ(line.width, 4);
    EXPECT_EQ(line.arcWidth, 6);
    EXPECT_EQ(line.arrowSize, 12);
    EXPECT_EQ(line.arrow, "B");
    EXPECT_EQ(line.lp, 0.25);
    EXPECT_EQ(line.label, "two words");

    // The next line of the pass keeps the style, not the per-line values.
    Draw(arc, "C 7");
    EXPECT_EQ(line.color, ColorNameToEpsColor("Red", false)); // a number is no colour
    EXPECT_EQ(line.width, 4);
    EXPECT_EQ(line.lp, 0.5);
    EXPECT_EQ(line.label, "");
    EXPECT_EQ(line.font, "Courier"); // FONT holds for the rest of the picture
    SetLineStyleDefaults(c, line);
    EXPECT_EQ(line.color, "Black");
    EXPECT_EQ(line.width, 2);
}

TEST_F(LineDrawAttrTest, PositionalDescriptions) {
    const lines& arc = *AddLine(*net, 1, 2, 1, 1, 1.0, false);
    const lines& edge = *AddLine(*net, 3, 4, 1, 1, 1.0, true);
    Draw(arc, "0 0 1 Blue Dots Z 2 30");
    EXPECT_EQ(line.pattern, "Dots");
    EXPECT_EQ(line.arrow, "Z");
    EXPECT_EQ(line.arrowSize, 8);
    EXPECT_EQ(line.a1, 30);
    Draw(edge, "0 0 1 Blue Dots 30 0.5 40");
    EXPECT_EQ(line.a1, 30); // an edge has no A and S
    EXPECT_EQ(line.k1, 0.5);
    EXPECT_EQ(line.a2, 40);
    EXPECT_EQ(line.arrow, "Z"); // left from the arc before
    // An item that is a keyword also acts as that keyword.
    Draw(arc, "0 0 1 Blue Solid A 3");
    EXPECT_EQ(line.arrow, "A");
    EXPECT_EQ(line.arrowSize, 12);
    // A single number puts the initial end on that hook of its shape.
    Draw(edge, "5");
    const TShapeHook& h = shapes.shapes.front().hooks[5];
    EXPECT_NEAR(line.x1, 100 + h.radius * std::cos(h.angle), 1e-9);
    EXPECT_NEAR(line.y1, 100 + h.radius * std::sin(h.angle), 1e-9);
}

TEST_F(LineDrawAttrTest, LoopsParallelLinesAndDrawWindowOptions) {
    const lines& loop = *AddLine(*net, 3, 3, 1, 1, 1.0, false);
    c.straightLinesOnly = true;
    Draw(loop, "");
    EXPECT_EQ(line.a1, -70);
    EXPECT_EQ(line.k2, 0.3);
    c.straightLinesOnly = false;

    const lines& p1 = *AddLine(*net, 1, 2, 1, 1, 1.0, false);
    const lines& p2 = *AddLine(*net, 1, 2, 1, 1, -2.0, false);
    Draw(p1, "");
    const double first = line.a1;
    Draw(p2, "W 9");
    EXPECT_EQ(std::fabs(first), 15);
    EXPECT_EQ(line.a1, -first);
    EXPECT_EQ(line.k1, 0.25);
    EXPECT_EQ(line.pattern, "Dots"); // a negative value

    c.differentWidths = true;
    c.arcRelationColors = true;
    c.relationOrder = DefaultRelationColors();
    Draw(p2, "W 9 S 9");
    EXPECT_EQ(line.arcWidth, 6);
    EXPECT_EQ(line.arrowSize, 8);
    EXPECT_EQ(line.arcColor, std::string(ClusterColor(1, c.relationOrder).s));
    c.greyScale = true;
    c.maxAbsLineValue = 2;
    Draw(p2, "");
    EXPECT_EQ(line.arcColor, "Black");
    EXPECT_EQ(line.color, "Black");
}

TEST_F(LineDrawAttrTest, HooksAndValueLabels) {
    const double border = 10; // the default shape's half size
    // An arc ends on the terminal vertex's border, an edge at its centre.
    const lines& arc = *AddLine(*net, 1, 2, 1, 1, 2.0, false);
    Draw(arc, "");
    EXPECT_EQ(line.x1, 100);
    EXPECT_EQ(line.y1, 300);
    EXPECT_NEAR(line.x2, 300 - border, 0.5);
    EXPECT_NEAR(line.y2, 300, 0.5);
    c.options.ap = 0.5;
    Draw(arc, "");
    EXPECT_EQ(line.x2, 300);
    c.options.ap = 0;
    const lines& edge = *AddLine(*net, 1, 3, 1, 1, 2.5, true);
    Draw(edge, "");
    EXPECT_EQ(line.y2, 100);
    c.linesFinishedAtBorder = true;
    Draw(edge, "");
    EXPECT_NEAR(line.y1, 300 - border, 0.5);
    EXPECT_NEAR(line.y2, 100 + border, 0.5);

    c.lineLabelMode = 2;
    const struct {
        double value;
        const char* label;
    } cases[] = {{2, "2"}, {2.5, "2.50"}, {2.999999, "3.00"}, {-4, "-4"}};
    for (const auto& k : cases) {
        const lines& l = *AddLine(*net, 2, 4, 1, 1, k.value, false);
        Draw(l, "");
        EXPECT_EQ(line.label, k.label) << k.value;
    }
}

} // namespace
} // namespace vanzo
