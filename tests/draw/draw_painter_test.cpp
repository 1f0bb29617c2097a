/*
 * Draws small networks onto a recording canvas and checks the calls it receives, so a picture is
 * tested as a list of texts such as "Ellipse" or "LineTo". Each test places vertices, adds lines
 * and sets options first, because Drawn() paints the state as it stands at that moment. Two
 * pictures are compared whole with stored recordings, while other tests count calls or look at
 * single ones. The rest covers what painting brings with it: a layout for a network that has none,
 * the hit test, pending picture files, log lines and automatic vertex sizes.
 */
#include "draw_fixture.h"
#include "export/palette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vanzo {

namespace {

class PainterTest : public DrawTest {};

TEST_F(PainterTest, PictureOfASmallNetworkMatchesItsRecording) {
    BuildPaletteOrders(s);
    net1& net = Placed({{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.8}});
    AddLine(s, net, 1, 2, 1, 1, 1.0, true);
    AddLine(s, net, 2, 3, 1, 2, 2.0, false);
    AddLine(s, net, 3, 1, 1, 1, -1.0, false);
    Partition({1, 2, 0});
    form.PartitionShown = true;
    const auto log = Drawn();
    // The whole list is compared, so a changed order of calls fails just as a changed coordinate
    // or colour does.
    EXPECT_EQ(log, ExpectedRecording("triangle", log));
}

// Vertices of different sizes (a vector shown, one a triangle): each line
// and arrow ends at the size of its own ends.
TEST_F(PainterTest, LinesAndArrowsEndAtEachVertexsOwnSize) {
    net1& net = Placed({{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.8}, {0.2, 0.8}});
    Describe(net, 3, "v3 triangle");
    AddLine(s, net, 1, 2, 1, 1, 1.0, false);
    AddLine(s, net, 2, 3, 1, 1, 1.0, false);
    AddLine(s, net, 3, 1, 1, 1, 1.0, false);
    AddLine(s, net, 4, 3, 1, 1, 1.0, true);
    // Sizes follow the square roots of the vector, so 1, 4, 9 and 4 draw the vertices in the
    // proportion 1 : 2 : 3 : 2.
    Vector({1, 4, 9, 4});
    form.VectorShown = true;
    form.Options.MarkVerticesUsing = MarkMode::NoLabels;
    const auto log = Drawn();
    EXPECT_EQ(log, ExpectedRecording("sizes", log));
}

// Painting has to invent coordinates here and stores them in the network. Vertex 1 lands at 0.1,
// 0.5, which is 0.4 to the left of the centre, and the layout is logged as a command of its own.
TEST_F(PainterTest, NetworkWithoutLayoutIsLaidOnACircle) {
    net1& net = Network(4);
    Drawn();
    EXPECT_DOUBLE_EQ(net.vd[1]->x, 0.1);
    EXPECT_DOUBLE_EQ(net.vd[1]->y, 0.5);
    EXPECT_EQ(LastLog(), "E 1 CIRCULAR");
}

// A first vertex at 0, 0 is not enough to take the layout for missing; another vertex with real
// coordinates must keep the circle from replacing it.
TEST_F(PainterTest, RealLayoutWithFirstVertexAtOriginStays) {
    net1& net = Placed({{0, 0}, {0.5, 0.7}});
    Drawn();
    EXPECT_EQ(net.vd[1]->x, 0);
    EXPECT_EQ(net.vd[2]->y, 0.7);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(PainterTest, WhatIsLeftOut) {
    net1& net = Placed({{0.2, 0.2}, {0.6, 0.6}, {1.5, 0.5}, {1.6, 0.5}});
    AddLine(s, net, 1, 1, 1, 1, 1.0, true); // a loop
    AddLine(s, net, 2, 3, 1, 1, 1.0, true); // one end outside: drawn
    AddLine(s, net, 3, 4, 1, 1, 1.0, true); // both ends outside: not drawn
    form.Options.MarkVerticesUsing = MarkMode::NoLabels;
    const auto log = Drawn();
    EXPECT_EQ(Count(log, "Ellipse"), 2); // vertices 3 and 4 lie right of the square
    // The single LineTo belongs to the line from 2 to 3: the loop adds none, and the line from 3
    // to 4 has no end in view.
    EXPECT_EQ(Count(log, "LineTo"), 1);
}

TEST_F(PainterTest, DepthOrderAndGreyLabelsBehind) {
    net1& net = Placed({{0.2, 0.2}, {0.8, 0.8}});
    net.vd[1]->z = 0.4;
    AddLine(s, net, 1, 2, 1, 1, 1.0, true);
    const auto log = Drawn();
    // Index 0 doubles as "not found yet", which relies on the first recorded call not being an
    // Ellipse. The first Ellipse found goes to first and a later one to second.
    std::size_t first = 0, line = 0, second = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind("Ellipse", 0) == 0)
            (first == 0 ? first : second) = i;
        if (log[i].rfind("LineTo", 0) == 0)
            line = i;
    }
    EXPECT_LT(first, line);
    EXPECT_LT(line, second);
    // The label is recorded directly after its vertex's Ellipse. Vertex 1 has the depth 0.4 and
    // lies behind, so its label is grey.
    EXPECT_NE(log[first + 1].find("\"v1\" font=Arial/8/B/#808080"), std::string::npos)
        << log[first + 1];
}

// A negative value makes a line dotted, but a pattern in the line's own description wins over
// that. The checks use fixed places in the log, so an extra call recorded before the lines would
// shift them.
TEST_F(PainterTest, LineStylesFromValuesAndDescriptions) {
    net1& net = Placed({{0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}});
    AddLine(s, net, 1, 2, 1, 1, -1.0, true);
    AddLine(s, net, 1, 3, 1, 1, -1.0, true, "p Solid");
    form.Options.MarkVerticesUsing = MarkMode::NoLabels;
    const auto log = Drawn();
    EXPECT_EQ(Count(log, "LineTo"), 2);
    EXPECT_NE(log[2].find("/Dot"), std::string::npos) << log[2];
    EXPECT_NE(log[4].find("/Solid"), std::string::npos) << log[4];
}

TEST_F(PainterTest, LabelsOnTwoLinesAndFixedSymbolSize) {
    net1& net = Placed({{0.5, 0.5}});
    // The label holds a backslash and the letter n, not a real line break; the painter splits the
    // text there, which gives two TextOut calls besides the one for the symbol.
    net.vd[1]->id = "up\\ndown";
    Partition({3});
    s.SecondPartition = s.CurrentPartition;
    form.PartitionClasses1.Checked = true;
    // A negative symbol size is a fixed font size, so -10 gives Arial 10.
    form.SizeofSymbol = -10;
    const auto log = Drawn();
    EXPECT_EQ(Count(log, "TextOut"), 3);
    EXPECT_NE(log[2].find("\"3\" font=Arial/10/"), std::string::npos) << log[2];
    EXPECT_NE(log[3].find("\"up\""), std::string::npos);
    EXPECT_NE(log[4].find("\"down\""), std::string::npos);
}

// Labels have their size in pixels: one that would run past an edge of the
// window shrinks the drawing until it ends inside, as labels drawn left of
// their vertex, centred or on two lines do; short labels leave the drawing as
// it was. The vertices' points, the hit test and a zoom band follow what is
// shown.
TEST_F(PainterTest, LabelsAtTheEdgesStayInTheWindow) {
    const std::string longLabel = "a label of thirty characters..";
    const struct {
        std::string label;
        bool centred;
        bool shrinks;
    } rows[] = {{"", false, false},
                {longLabel, false, true},
                {longLabel, true, true},
                {"up\\n" + longLabel, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label + (row.centred ? " centred" : ""));
        // The window size is set again for each row and a new network is placed, so that one row's
        // shrinking cannot carry over to the next.
        form.SetClientWidth(600);
        form.SetClientHeight(400);
        net1& net = Placed({{0.05, 0.05}, {0.95, 0.95}});
        net.vd[1]->id = "";
        net.vd[2]->id = row.label;
        form.CenterLabels.Checked = row.centred;
        const std::vector<std::string> log = Drawn();
        // Without shrinking, 0.95 * 600 is exactly pixel 570, so any smaller position shows that
        // the drawing was shrunk.
        EXPECT_EQ(form.WorldToScreenX(0.95) < 570, row.shrinks);
        EXPECT_EQ(form.WorldToScreenX(0), 0); // nothing sticks out left
        for (const std::string& call : log) {
            if (call.rfind("TextOut", 0) != 0)
                continue;
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "TextOut %d,%d", &x, &y), 2) << call;
            // The drawn text stands between the first two quotes of the call. Its length gives the
            // width: 30 characters take 30 * 11 * 11 / 20 = 181 pixels, so such a label may start
            // at pixel 419 at the latest.
            const std::size_t open = call.find('"');
            const std::string text = call.substr(open + 1, call.find('"', open + 1) - open - 1);
            // The recording canvas's width of a text: 11/20 of the font's pixels a character.
            EXPECT_LE(x + static_cast<int>(text.size()) * 11 * 11 / 20, 600) << call;
            EXPECT_GE(x, 0) << call;
            EXPECT_LE(y + 12, 400) << call;
        }
        vint v = 0;
        ASSERT_TRUE(form.FindVertexAt(form.WorldToScreenX(0.95), form.WorldToScreenY(0.95), v));
        EXPECT_EQ(v, 2);
        // A band around the vertex as drawn zooms onto it.
        const int x = form.WorldToScreenX(0.95), y = form.WorldToScreenY(0.95);
        form.FormMouseDown(MouseButton::Right, {}, x - 5, y - 5);
        form.FormMouseMove(false, true, {}, x + 5, y + 5);
        form.FormMouseUp(MouseButton::Right, {}, x + 5, y + 5);
        EXPECT_LT(form.ZoomWindow.xmin, 0.95);
        EXPECT_GT(form.ZoomWindow.xmax, 0.95);
        EXPECT_LT(form.ZoomWindow.ymin, 0.95);
        EXPECT_GT(form.ZoomWindow.ymax, 0.95);
        // The zoom made by the band has to be removed together with its stack, or the next row
        // would be drawn zoomed in.
        form.ZoomWindow = ZoomRect{};
        form.ZoomStack.clear();
    }
}

TEST_F(PainterTest, HitTestTakesTheSmallerNumber) {
    Placed({{0.5, 0.5}, {0.51, 0.5}, {0.1, 0.1}});
    vint v = 0;
    // Pixel 101 lies within reach of both vertex 1 and vertex 2, and the lower number wins.
    ASSERT_TRUE(form.FindVertexAt(101, 100, v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(form.FindVertexAt(150, 150, v));
}

TEST_F(PainterTest, PendingPicturesAreSavedAndLogged) {
    Placed({{0.5, 0.5}});
    Partition({1});
    form.PartitionShown = true;
    // A pending name makes the next painting save itself. The name also picks the kind of picture:
    // the clipboard text, .jpg with its quality, or .bmp.
    form.PendingPictureFile = "Copy to Clipboard";
    Drawn();
    form.PendingPictureFile = "net.jpg";
    Drawn();
    form.PendingPictureFile = "net.bmp";
    Drawn();
    EXPECT_EQ(saves, (std::vector<std::string>{"clipboard", "jpg net.jpg 100", "bmp net.bmp"}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"E 1 BITMAP 1 0 0 0 0 \"Copy to Clipboard\"",
                                                    "E 1 JPEG 1 0 0 0 0 \"net.jpg\" 100 0",
                                                    "E 1 BITMAP 1 0 0 0 0 \"net.bmp\""}));
}

TEST_F(PainterTest, DrawLogLineWithTwoVectors) {
    Placed({{0.5, 0.5}});
    Vector({2});
    vec& second = Vector({3});
    // Creating the second vector made it the current one, so the first is chosen again before the
    // log line is written.
    s.CurrentVector = s.VectorList;
    form.VectorShown = true;
    form.VectorChoice = SecondVectorSource::Line;
    form.SecondVector = &second;
    form.LogDrawCommand();
    // The two vectors appear by number as 1 and 2; the 0 before them stands for the partition,
    // since none is shown.
    EXPECT_EQ(LastLog(), "E 1 DRAW 0 1 2 0 0");
}

TEST_F(PainterTest, AutomaticSizeMakesTheMeanHalfSizeEight) {
    Placed({{0.3, 0.3}, {0.6, 0.6}});
    Vector({4, 16});
    form.VectorShown = true;
    form.ofVertices1.Checked = true;
    Drawn();
    // sqrt(4) and sqrt(16) times the size average to 8.
    EXPECT_NEAR(form.VertexSize(1, false) + form.VertexSize(2, false), 16, 1e-9);
    // Every vertex of size 0: the size stays as it was.
    Vector({0, 0});
    // With every root 0 no factor can bring the mean to 8, so the calculation must be skipped and
    // the 5 kept.
    form.SizeofVertices = 5;
    Drawn();
    EXPECT_EQ(form.SizeofVertices, 5);
}

} // namespace

} // namespace vanzo
