// The body of an EPS picture: what is written for lines, arrows, labels and
// vertices, and a whole picture rendered by ghostscript with its vertices
// where the layout puts them.
#include "core/text/token_readers.h"
#include "export/eps_body.h"
#include "export/eps_document.h"
#include "export/eps_render.h"
#include "export/shapes_file.h"
#include "platform/textfile.h"

#include <algorithm>

namespace vanzo {
namespace {

// Checks the PostScript text that WriteEpsBody produces for a net of three vertices, and then such
// a body as a rendered picture. The fixture fills the drawing sources by hand and links them by
// pointers, so a test changes a member and calls Body() again to see the effect. Tests look for a
// comment line such as "% Edge:" and read the drawing line below it. The last test wraps the body
// in header, prolog and trailer and samples the pixels.
class EpsBodyTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        net = &Network(3);
        BuildDefaultShape(shapes);
        // A copy, not a reference, because push_back may move the elements of the list it was
        // taken from.
        TShapeDef flat = shapes.shapes.front();
        flat.name = "flat";
        flat.kindWord = "box";
        shapes.shapes.push_back(flat);
        attrs.resize(4);
        // Page points (y up) 100,100  200,200  300,100 on a 400 x 300 page.
        const double pos[4][2] = {{0, 0}, {100, 100}, {200, 200}, {300, 100}};
        // The attributes are indexed by vertex number, so entry 0 stays unused. Their y counts
        // down from the top of the page: page point (100, 100) is stored with y = 300 - 100 = 200.
        for (int v = 1; v <= 3; ++v) {
            TVertexDrawAttr& a = attrs[v];
            a.x = pos[v][0];
            a.y = 300 - pos[v][1];
            a.shape = shapes.shapes.front().name;
            a.xsize = a.ysize = 10;
            a.ic = "Red";
            a.bc = "Black";
            a.bw = 1;
            a.fos = 10;
            a.font = "Helvetica";
            a.lc = "Black";
        }
        // The context holds addresses of fixture members, so later changes to attrs or shapes are
        // seen at once. A test that calls Network again must store the new pointer in lineCtx.net
        // as well.
        src.lineCtx.net = net;
        src.lineCtx.vertexAttrs = &attrs;
        src.lineCtx.shapes = &shapes;
        src.lineCtx.pageHeight = 300;
        src.vertex.pageHeight = 300;
        src.vertex.rgbColors = true;
        // Fractions of the page, close to the positions above but not equal: 0.33 x 300 is 99,
        // which would put vertex 2 at 201 from the bottom. The 200.00 expected for it matches the
        // attributes.
        src.layout = {{0, 0}, {0.25, 0.66}, {0.5, 0.33}, {0.75, 0.66}};
        src.vertexLabels = {"", "a\\nb", "x(y)", "c"};
        w.exp = &e;
        e.pageWidth = 400;
        e.pageHeight = 300;
    }
    std::vector<std::string> Body() {
        // Starting empty keeps indexes and counts of one call apart from the next. The lines also
        // stay in w.body, where FinishEpsFile finds them in the last test.
        w.body.clear();
        WriteEpsBody(w, src);
        return w.body;
    }
    static std::size_t Find(const std::vector<std::string>& body, const std::string& start,
                            std::size_t from = 0) {
        // Matches the start of a line; body.size() means that no line fits, which tests use to
        // demand absence.
        for (std::size_t i = from; i < body.size(); ++i)
            if (body[i].rfind(start, 0) == 0)
                return i;
        return body.size();
    }
    static std::vector<std::string> Words(const std::string& line) {
        std::vector<std::string> out;
        // ReadWord counts positions from 1 and moves p on; an empty word ends the line. Starting
        // at the first character keeps the slash of /ArrowA.
        std::size_t p = 1;
        for (std::string t = ReadWord(line, p); !t.empty(); t = ReadWord(line, p))
            out.push_back(t);
        return out;
    }

    net1* net = nullptr;
    ShapeList shapes;
    std::vector<TVertexDrawAttr> attrs;
    EpsBodySources src;
    TExportState e;
    TWriterState w;
};

TEST_F(EpsBodyTest, WithoutLines) {
    const std::vector<std::string> body = Body();
    ASSERT_GE(body.size(), 5u);
    EXPECT_EQ(body[0], "/fos     10.00  def ");
    EXPECT_EQ(body[1], "/Helvetica fos  selectfont");
    EXPECT_EQ(body[2], "% Change to Solid line");
    EXPECT_EQ(body[3], "Solid setdash");
    EXPECT_EQ(body[4], "/ic { Red } def ");
    EXPECT_EQ(Find(body, "% Label:"), body.size()); // no labels asked for
    EXPECT_EQ(body[Find(body, "% Vertex:     2") + 1],
              "/" + shapes.shapes.front().kindWord +
                  "    10.00    10.00     0.00   200.00   200.00 fa");
}

TEST_F(EpsBodyTest, LinesAndArrows) {
    AddLine(*net, 1, 3, 1, 1, 1.0, false);
    src.lineCtx.options.ap = 0.5;
    src.lineCtx.options.arcw = 2;
    std::vector<std::string> body = Body();
    std::size_t i = Find(body, "% Edge:     1    3");
    ASSERT_LT(i + 2, body.size()) << ::testing::PrintToString(body);
    EXPECT_EQ(Words(body[i + 1]).front(), "2.00"); // the arc's width
    EXPECT_EQ(body[i + 1].substr(body[i + 1].size() - 6), "    se");
    const std::vector<std::string> arrow = Words(body[i + 2]);
    ASSERT_EQ(arrow.size(), 11u);
    EXPECT_EQ(arrow[0], "/ArrowA");
    EXPECT_EQ(arrow[10], "sa");
    // Halfway along the arc: 100 + 0.5 x 200 = 200 across, and 100 up like both ends. Words 6 to 9
    // are two points, which coincide here.
    EXPECT_EQ(arrow[6], "200.00");
    EXPECT_EQ(arrow[7], "100.00");
    EXPECT_EQ(arrow[8], "200.00");
    EXPECT_EQ(arrow[9], "100.00");

    // An edge with the arrow position gets no arrowhead.
    net = &Network(3);
    src.lineCtx.net = net;
    AddLine(*net, 1, 3, 1, 1, 1.0, true);
    body = Body();
    // The arrow position is still 0.5, so the missing arrowhead is due to the line being an edge.
    EXPECT_EQ(std::count_if(body.begin(), body.end(),
                            [](const std::string& l) { return l.find("Arrow") != l.npos; }),
              0);
    EXPECT_LT(Find(body, "% Edge:     1    3"), body.size());

    // The oval form runs right, then up, rounding the corner at (300, 100).
    net = &Network(3);
    src.lineCtx.net = net;
    src.lineCtx.options.ap = 0;
    src.lineDescription = [](const lines&) { return std::string("K1 -1 K2 20 H2 0"); };
    AddLine(*net, 1, 2, 1, 1, 1.0, false);
    body = Body();
    i = Find(body, "% Oval Edge:     1    2");
    ASSERT_LT(i + 1, body.size());
    const std::vector<std::string> oval = Words(body[i + 1]);
    ASSERT_EQ(oval.size(), 11u);
    EXPECT_EQ(oval[3], "20.00");
    // The corner: the line leaves (100, 100) level and arrives at (200, 200) from below, so it
    // turns at (200, 100).
    EXPECT_EQ(oval[4], "200.00");
    EXPECT_EQ(oval[5], "100.00");
    EXPECT_EQ(oval[10], "oe");
    EXPECT_LT(Find(body, "/ArrowA", i), body.size());

    // Circular: k1 -3 takes the other arc of the same circle as -2.
    std::vector<std::string> forms;
    for (const char* d : {"K1 -2 K2 200", "K1 -3 K2 200"}) {
        const std::string text = d;
        src.lineDescription = [text](const lines&) { return text; };
        body = Body();
        i = Find(body, "% Circular Edge:");
        ASSERT_LT(i + 1, body.size());
        forms.push_back(body[i + 1]);
    }
    const std::vector<std::string> c2 = Words(forms[0]), c3 = Words(forms[1]);
    EXPECT_EQ(c2[3], c3[3]); // the same centre and radius
    EXPECT_EQ(c2[5], c3[5]);
    EXPECT_NE(c2[6], c3[6]);
}

// A curved edge from (100, 100) to (300, 100) with the angles 30 and -20:
// the control points lie half the chord (velocity 1) from the ends, 30
// degrees below the chord at the start and 20 degrees above it at the end
// (page y grows upwards). The SVG test checks the same curve.
TEST_F(EpsBodyTest, CurvedLineControlPoints) {
    AddLine(*net, 1, 3, 1, 1, 1.0, true);
    src.lineDescription = [](const lines&) { return std::string("A1 30 A2 -20"); };
    const std::vector<std::string> body = Body();
    const std::size_t i = Find(body, "% Edge:     1    3");
    ASSERT_LT(i + 1, body.size()) << ::testing::PrintToString(body);
    const std::vector<std::string> e = Words(body[i + 1]);
    ASSERT_EQ(e.size(), 12u) << body[i + 1];
    // Half the chord is 100, so the first control point is (100 + 100 cos 30, 100 - 100 sin 30) =
    // (186.60, 50.00) and the second (300 - 100 cos 20, 100 + 100 sin 20) = (206.03, 134.20). The
    // end point follows, and the start point comes last.
    EXPECT_EQ(std::vector<std::string>(e.begin() + 3, e.end()),
              (std::vector<std::string>{"186.60", "50.00", "206.03", "134.20", "300.00", "100.00",
                                        "100.00", "100.00", "e"}));
}

TEST_F(EpsBodyTest, LabelsAndShapes) {
    src.labels.vertexLabelMode = 1;
    attrs[3].shape = "flat";
    attrs[3].xsize = 0;
    std::vector<std::string> body = Body();
    std::size_t i = Find(body, "% Label:     1");
    ASSERT_LT(i + 2, body.size());
    // The label holds a backslash and an n as two characters, which split it into two lines; the
    // second is one font size lower, 100 - 10 = 90.
    EXPECT_EQ(body[i + 1], "(a) Black     0.00   100.00   100.00    cl");
    EXPECT_EQ(body[i + 2], "(b) Black     0.00   100.00    90.00    cl");
    // Round brackets in a label come out as braces inside the PostScript string.
    EXPECT_EQ(body[Find(body, "% Label:     2") + 1].rfind("(x{y}) ", 0), 0u);
    // A box of width 0 is only its comment.
    i = Find(body, "% Vertex:     3");
    ASSERT_LT(i + 1, body.size());
    EXPECT_EQ(body[i + 1].rfind("% Label:     3", 0), 0u);

    // "Mark Cluster Only": only members are labelled, unless no cluster.
    src.markClusterOnly = true;
    // Membership counts from 0, so vertex v is entry v - 1 and this cluster holds vertex 2 alone.
    src.clusterMembers = {false, true, false};
    body = Body();
    EXPECT_EQ(Find(body, "% Label:     1"), body.size());
    EXPECT_LT(Find(body, "% Label:     2"), body.size());
    src.clusterMembers.clear();
    body = Body();
    EXPECT_LT(Find(body, "% Label:     1"), body.size());

    // Cluster numbers of the second partition, in white on dark fills.
    src.clustersOfSecond = true;
    // Also indexed from 0: vertex 1 has cluster 7. Its fill is Red, for which black text is
    // expected.
    src.second = {7, 8, 9};
    body = Body();
    i = Find(body, "(7) ");
    ASSERT_LT(i, body.size());
    EXPECT_EQ(body[i], "(7) Black     0.00   100.00   100.00 cl");
}

TEST_F(EpsBodyTest, GhostscriptDrawsVerticesWhereTheLayoutPutsThem) {
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript is not installed";
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-epsbody-");
    attrs[2].ic = "Blue";
    attrs[3].ic = "Green";
    for (TVertexDrawAttr& a : attrs) {
        a.lr = 25; // labels above the vertices, off the sampled centres
        a.lphi = 90;
    }
    src.labels.vertexLabelMode = 1;
    // Written raw, the first label would close its string and run showpage within the drawing, and
    // the second would turn its backslash and b into an escape.
    src.vertexLabels = {"", ") showpage (", "a\\b", "c"};
    AddLine(*net, 1, 2, 1, 1, 1.0, false);
    src.lineDescription = [](const lines& l) {
        return std::string(l.edge ? "" : "A1 30 A2 30 C Maroon L lab(el)");
    };
    src.lineCtx.lineLabelMode = 1;
    AddLine(*net, 2, 3, 1, 1, 1.0, true);
    AddLine(*net, 3, 1, 1, 1, 1.0, false);
    Body();
    e.title = "body";
    e.creationDate = "03-05-2024, 10:11:12";
    e.rgbColors = true;
    const std::string path = JoinPath(folder, "body.eps");
    TextFileWriter f;
    ASSERT_TRUE(f.Open(path, {TextEncoding::Ansi, LineEnd::CrLf}));
    w.epsFile = &f;
    ASSERT_TRUE(WriteEpsHeader(w));
    ASSERT_TRUE(WritePostScriptProlog(w));
    ASSERT_TRUE(FinishEpsFile(w));
    ASSERT_TRUE(f.Close());
    Raster raster;
    std::string messages;
    ASSERT_TRUE(Render(path, folder, raster, messages)) << messages;
    ASSERT_EQ(raster.width, 400);
    ASSERT_EQ(raster.height, 300);
    EXPECT_TRUE(Near(raster.At(100, 100), {255, 0, 0}));
    EXPECT_TRUE(Near(raster.At(200, 200), {0, 0, 255}));
    EXPECT_TRUE(Near(raster.At(300, 100), {0, 255, 0}));
    EXPECT_TRUE(Near(raster.At(350, 250), {255, 255, 255}));
    if (!std::getenv("KEEP_EPS"))
        DeleteFolderTree(folder);
}

} // namespace
} // namespace vanzo
