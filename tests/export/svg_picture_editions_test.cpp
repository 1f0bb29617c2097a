// SVG pictures of layouts and their HTML pages: the elements of vertices and
// lines, the document, the groups of each kind, the page and its series
// links; every picture is checked by xmllint and rsvg-convert, the pages by
// Chromium headless, and texts from the network stay text.
#include "export/html_page.h"
#include "export/shapes_file.h"
#include "export/svg_picture.h"
#include "export/svg_tools.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace vanzo {
namespace {

// Holds all five characters that XML reserves, so one label exercises each escape. It begins with
// a closing text tag, so an unescaped copy would end its own element and start a script element.
constexpr const char* Hostile = "</text><script>alert(1)</script>&<b>\"'";

// Fixture whose members form one complete set of inputs for a three-vertex picture. A test changes
// single fields and calls Export again. Changes last until the end of the test, so a field that
// would disturb a later check has to be set back by hand.
class SvgPictureTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        net = &Network(3);
        // Has to run before the loop below, which copies the first shape of the list.
        BuildDefaultShape(shapes);
        for (const char* kind :
             {"box", "diamond", "tria", "house", "man", "woman", "empty", "cross"}) {
            // A copy, not a reference: the default shape must keep its own name, because the
            // vertices refer to it by that name. The new entries differ from it only in name and
            // kind word.
            TShapeDef shape = shapes.shapes.front();
            shape.name = kind;
            shape.kindWord = kind;
            shapes.shapes.push_back(shape);
        }
        // One entry more than there are vertices: entry 0 stays unused so that the index is the
        // vertex number. The layout and the vertex labels below follow the same rule, while the
        // cluster lists in the tests start with vertex 1 at index 0.
        attrs.resize(4);
        // Picture points (y down) 100,200  200,100  300,200 on a 400 x 300 page.
        const double pos[4][2] = {{0, 0}, {100, 200}, {200, 100}, {300, 200}};
        const char* fills[4] = {"", "Red", "Blue", "Green"};
        for (int v = 1; v <= 3; ++v) {
            TVertexDrawAttr& a = attrs[v];
            a.x = pos[v][0];
            // The attributes count y from the bottom of the page, the picture from the top. Vertex
            // 1 is stored as 300 - 200 = 100 and is expected in the SVG at cy 200 again, which
            // needs the page height of 300 set below.
            a.y = 300 - pos[v][1];
            a.shape = shapes.shapes.front().name;
            a.xsize = a.ysize = 10;
            a.ic = fills[v];
            a.bc = "Black";
            a.bw = 1;
            a.fos = 10;
            a.font = "Arial";
            a.lc = "Black";
            a.lr = 25; // labels off the vertex centres
            a.lphi = 90;
        }
        src.lineCtx.net = net;
        // Points to the vector itself, not to its elements, so a test may append entries and the
        // pointer stays valid.
        src.lineCtx.vertexAttrs = &attrs;
        src.lineCtx.shapes = &shapes;
        src.lineCtx.pageHeight = 300;
        src.vertex.pageHeight = 300;
        src.layout = {{0, 0}, {0.25, 0.66}, {0.5, 0.33}, {0.75, 0.66}};
        // The first label holds a backslash and the letter n, not a line feed. The tests expect
        // this pair to split the label into two lines.
        src.vertexLabels = {"", "a\\nb", Hostile, "c"};
        src.labels.vertexLabelMode = 1;
        w.exp = &e;
        w.fontName = "Arial";
        e.pageWidth = 400;
        e.pageHeight = 300;
        o.title = std::string("net ") + Hostile + " -- x";
        o.creationDate = "03-05-2024, 10:11:12";
        o.fileName = Path("net.svg");
    }

    // Writes the picture with the current fields and returns its texts. A result that is neither
    // written nor cancelled fails the test with the name of the file concerned; a cancelled one
    // passes here, and the test that provokes it checks the flag itself.
    SvgPictureResult Export() {
        SvgPictureResult r = WriteSvgPicture(w, src, o);
        EXPECT_TRUE(r.written || r.cancelled) << r.failedFile;
        return r;
    }
    // The lines of a vertex item, after its comment line.
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        // A line counts only when its CR LF is found, so text after the last line end is dropped.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", start)) {
            out.push_back(text.substr(start, at - start));
            start = at + 2;
        }
        return out;
    }
    // Returns the lines that belong to one item of the picture, namely those following its marker
    // line. The marker must match a whole line, including the padding of the vertex numbers.
    static std::vector<std::string> After(const std::string& text, const std::string& marker) {
        const std::vector<std::string> all = Split(text);
        auto at = std::find(all.begin(), all.end(), marker);
        std::vector<std::string> out;
        // An item ends at the next comment line, at an empty line, or at a closing group tag
        // followed by a space. The tags that close a shape's own groups have no space after them,
        // so they stay in the result and can be compared.
        for (++at; at < all.end() && at->rfind("<!--", 0) != 0 && !at->empty() &&
                   at->rfind("</g> ", 0) != 0;
             ++at)
            out.push_back(*at);
        return out;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // The programs read the file on disk under o.fileName, while the last two checks read the
    // texts in r. Call it right after the Export that made r, before the file name changes or
    // another export replaces the file. A program that is not installed skips only its own check.
    // The page has a script of its own, so only the one from the label is forbidden there.
    void CheckWithPrograms(const SvgPictureResult& r) {
        if (HaveProgram("xmllint")) {
            EXPECT_EQ(XmlLintErrors(o.fileName), "");
        }
        if (HaveProgram("rsvg-convert")) {
            std::string messages;
            EXPECT_TRUE(RenderSvg(o.fileName, folder, messages)) << messages;
        }
        EXPECT_FALSE(Has(r.svgText, "<script")) << r.svgText;
        EXPECT_FALSE(Has(r.htmlText, "<script>alert"));
    }

    net1* net = nullptr;
    ShapeList shapes;
    // Indexed by vertex number, entry 0 unused.
    std::vector<TVertexDrawAttr> attrs;
    EpsBodySources src;
    SvgOptions o;
    TExportState e;
    TWriterState w;
};

TEST_F(SvgPictureTest, VertexOutlines) {
    // Without labels an item consists of its outline alone, so the whole item can be compared.
    src.labels.vertexLabelMode = 0;
    struct Case {
        const char* shape;
        double phi;
        std::vector<std::string> lines;
    };
    // Angles are in radians and come out in degrees with the sign turned, since y grows downwards:
    // 0.5 * 180 / pi = 28.65, written as -28.65. The box's 0.00005 is about 0.003 degrees and
    // would print as zero, so only the moving group is expected, without a rotating one. The empty
    // shape leaves nothing after its comment line.
    const std::vector<Case> cases = {
        {"circdef",
         0,
         {"<ellipse cx=\"100.00\" cy=\"200.00\" rx=\"10.00\" ry=\"10.00\" "
          "style=\"fill:rgb(255,0,0);stroke:rgb(0,0,0);stroke-width:1.00;\"/>"}},
        {"cross",
         0.5,
         {"<g transform=\"translate(100.00 200.00)\">", "<g transform=\"rotate(-28.65)\">",
          "<ellipse cx=\"0.00\" cy=\"0.00\" rx=\"10.00\" ry=\"10.00\" "
          "style=\"fill:rgb(255,0,0);stroke:rgb(0,0,0);stroke-width:1.00;\"/>",
          "</g></g>"}},
        {"box",
         0.00005,
         {"<g transform=\"translate(100.00 200.00)\">",
          "<path d=\"M -10.00 -10.00 L 10.00 -10.00 L 10.00 10.00 L -10.00 10.00 "
          "z\" style=\"fill:rgb(255,0,0);stroke:rgb(0,0,0);stroke-width:1.00;\"/>",
          "</g>"}},
        {"tria",
         0,
         {"<g transform=\"translate(100.00 200.00)\">",
          "<path d=\"M 5.00 5.00 L 0 -5.00 L -5.00 5.00 z\" "
          "style=\"fill:rgb(255,0,0);stroke:rgb(0,0,0);stroke-width:1.00;\"/>",
          "</g>"}},
        {"empty", 0, {}},
    };
    // Each case changes vertex 1 only and exports the whole picture anew.
    for (const Case& c : cases) {
        attrs[1].shape = c.shape;
        attrs[1].phi = c.phi;
        EXPECT_EQ(After(Export().svgText, "<!-- Vertex:     1 -->"), c.lines) << c.shape;
    }
    // Man and woman are drawn at 0.64 and 0.65 of their sizes.
    attrs[1].phi = 0;
    attrs[1].shape = "man";
    EXPECT_TRUE(Has(Export().svgText, "<path d=\"M -0.96 57.86 A 3.20 3.20 0 0 1 -13.76 57.86"));
    attrs[1].shape = "woman";
    EXPECT_TRUE(Has(Export().svgText, "<path d=\"M -1.69 58.83 "));

    // Opacity below 1, no border, the 3D gradient of an RGB colour.
    attrs[1].shape = "circdef";
    // With a border width of 0 the style is expected to carry no stroke entries at all. The
    // gradient's id is the colour's text without its brackets, and the fill refers to it by that
    // id.
    attrs[1].bw = 0;
    attrs[1].ic = "RGB(0,0,0)";
    o.vertexOpacity = "0.5";
    o.effect3dLinear = true;
    const std::string text = Export().svgText;
    EXPECT_EQ(After(text, "<!-- Vertex:     1 -->").at(0),
              "<ellipse cx=\"100.00\" cy=\"200.00\" rx=\"10.00\" ry=\"10.00\" "
              "style=\"fill:url(#RGB0,0,0);opacity:0.50;\"/>");
    EXPECT_TRUE(Has(text, " <linearGradient id=\"RGB0,0,0\" x1=\"0%\""));
    EXPECT_TRUE(Has(text, "  <stop offset=\"0%\" style=\"stop-color:rgb(160,160,160)\"/>"));
    CheckWithPrograms(Export());
}

TEST_F(SvgPictureTest, LabelsTooltipsAndMarks) {
    // A distance of 0 puts the label on the vertex centre. The first baseline lies a third of the
    // font size below it, 200 + 12.5 / 3 = 204.17, and the second a full size further down,
    // 216.67. The position uses 12.5 although the style prints 12px.
    attrs[1].lr = 0;
    attrs[1].fos = 12.5;
    std::vector<std::string> item = After(Export().svgText, "<!-- Vertex:     1 -->");
    ASSERT_EQ(item.size(), 3u);
    EXPECT_EQ(item[1], "<text x=\"100.00\" y=\"204.17\" style=\"font-family:Arial;font-size:12px;"
                       "fill:rgb(0,0,0);text-anchor:middle;\">a</text>");
    EXPECT_EQ(item[2], "<text x=\"100.00\" y=\"216.67\" style=\"font-family:Arial;font-size:12px;"
                       "fill:rgb(0,0,0);text-anchor:middle;\">b</text>");
    // A hostile label stays text in the picture.
    item = After(Export().svgText, "<!-- Vertex:     2 -->");
    // The outline and a single text line, as this label has no line split.
    ASSERT_EQ(item.size(), 2u);
    EXPECT_TRUE(Has(item[1], ">&#60;/text&#62;&#60;script&#62;alert(1)&#60;/script&#62;&#38;"
                             "&#60;b&#62;&#34;&#39;</text>"))
        << item[1];

    // A font size of 0 in the third partition hides the label.
    src.vertex.fontSizeClusters = {0, 1, 1};
    // Only the outline is left. The cluster list starts at index 0, so its first entry, the 0,
    // belongs to vertex 1.
    EXPECT_EQ(After(Export().svgText, "<!-- Vertex:     1 -->").size(), 1u);
    // Left in place, the list would go on hiding the label of vertex 1 in the exports below.
    src.vertex.fontSizeClusters.clear();

    // Tooltips: the label goes into the title and is not drawn.
    o.titlesVertices = true;
    item = After(Export().svgText, "<!-- Vertex:     1 -->");
    // The outline is compared with itself, because VertexOutlines already covers its content; what
    // is checked here is the frame around it and the title, where the split label takes two lines.
    EXPECT_EQ(item,
              (std::vector<std::string>{"<g>", item[1], "<title>a", "b", "</title>", "</g>"}));

    // Cluster numbers of the second partition; symbols at a fixed size.
    o.titlesVertices = false;
    src.clustersOfSecond = true;
    // Vertex 3 takes the third entry, 9. Its symbol size of 1 gives 20px here, and the baseline
    // follows the same rule as for labels: 200 + 20 / 3 = 206.67.
    src.second = {7, 8, 9};
    src.symbolSize = 1;
    item = After(Export().svgText, "<!-- Vertex:     3 -->");
    EXPECT_EQ(item.back(), "<text x=\"300.00\" y=\"206.67\" style=\"font-family:Arial;font-size:"
                           "20px;fill:rgb(0,0,0);text-anchor:middle;\">9</text>");
    src.clustersOfSecond = false;
    src.symbolsOfSecond = true;
    // A negative size is taken as the font size itself, here 12px. The two symbols are several
    // bytes long in UTF-8, so they must be picked by character. Cluster 9 goes beyond the two and
    // is expected to give the second, U+25CF, which is 9679 in decimal.
    src.symbolSize = -12;
    src.symbolChars = "\u25A0\u25CF";
    item = After(Export().svgText, "<!-- Vertex:     3 -->");
    EXPECT_TRUE(Has(item.back(), "font-size:12px;") && Has(item.back(), ">&#9679;</text>"))
        << item.back();
    CheckWithPrograms(Export());
}

TEST_F(SvgPictureTest, LinesArrowsAndLabels) {
    src.labels.vertexLabelMode = 0;
    AddLine(*net, 1, 3, 1, 1, 1.0, false);
    std::vector<std::string> item = After(Export().svgText, "<!-- Arc:     1    3 -->");
    // Two opening groups, the head's path, one line closing both groups, and the line itself. The
    // target's border is at 300 - 10 = 290, and 290 - 6.5 = 283.50 is where the head stands and
    // where the line stops.
    ASSERT_EQ(item.size(), 5u);
    // The head first, its notch LineEndMargin (6.5) before the hook; then
    // the line.
    EXPECT_EQ(item[0], "<g transform=\"translate(283.50 200.00)\">");
    // A line running straight to the right is written with a full turn, not with 0.
    EXPECT_EQ(item[1], "<g transform=\"rotate(360.00)\">");
    EXPECT_EQ(item[3], "</g></g>");
    EXPECT_EQ(item[4], "<line x1=\"100.00\" y1=\"200.00\" x2=\"283.50\" y2=\"200.00\" "
                       "style=\"stroke-width:1.00;stroke:rgb(0,0,0)\"/>");

    // Arrow in the middle: the whole line, then the head; gradient colours.
    src.lineCtx.options.ap = 0.5;
    o.colorGradientLines = true;
    o.lineOpacity = "0.5";
    const std::string text = Export().svgText;
    // With the head in the middle, at 100 + 0.5 * 200 = 200, the line runs from centre to centre,
    // hence 100 to 300. The head gets a second gradient, because it is drawn in its own moved and
    // turned coordinates.
    EXPECT_TRUE(Has(text, "<linearGradient id=\"lg1-3\" x1=\"100.00\" x2=\"300.00\""));
    EXPECT_TRUE(Has(text, "<linearGradient id=\"lg1-3a\" x1=\"-1.00\" x2=\"5.00\""));
    item = After(text, "</linearGradient>");
    EXPECT_TRUE(Has(text, "stroke:url(#lg1-3);opacity:0.50\"/>\r\n<g transform=\"translate(200.00 "
                          "200.00)\">"));
    EXPECT_TRUE(Has(text, "style=\"fill:url(#lg1-3a);opacity: 0.50\"/>"));

    // A label with a hostile text, drawn along the line; as tooltip instead.
    o.colorGradientLines = false;
    o.lineOpacity = "1.00";
    src.lineCtx.options.ap = 0;
    src.lineCtx.lineLabelMode = 1;
    // The description is a keyword followed by its value: the L introduces the label, and only the
    // text after it is expected in the picture.
    src.lineDescription = [](const lines&) { return std::string("L ") + "a<b>&c"; };
    std::string t = Export().svgText;
    EXPECT_TRUE(Has(t, "text-anchor:middle;\">a&#60;b&#62;&#38;c</text>")) << t;
    o.titlesLines = true;
    t = Export().svgText;
    // The title has to stand inside the line element to act as its tooltip, so the element is
    // closed by a separate tag.
    EXPECT_TRUE(Has(t, "<title>a&#60;b&#62;&#38;c</title>\r\n</line> "));
    CheckWithPrograms(Export());

    // Grey shade and width of class 2 of 2 in the line-value kinds.
    o.titlesLines = false;
    o.kind = PictureKind::SvgLineValuesClasses;
    o.lineValueStyle = 5;
    // One dividing value makes two classes. The arc's value 1.0 lies above 0.5, so it falls in the
    // second, which is expected as width 2.00 and black.
    o.dividingValues = std::vector<double>{0.5};
    t = Export().svgText;
    EXPECT_TRUE(Has(t, "style=\"stroke-width:2.00;stroke:rgb(0,0,0)\"")) << t;
}

// A long line label running past the right edge: the view box grows to
// hold it; with the line labels off it stays the page.
TEST_F(SvgPictureTest, ViewBoxHoldsTheLineLabels) {
    src.labels.vertexLabelMode = 0;
    attrs[3].x = 390;
    AddLine(*net, 2, 3, 1, 1, 1.0, true);
    src.lineDescription = [](const lines&) { return "L " + std::string(60, 'w'); };
    // Reads the four numbers of the view box. When the key is missing, reading starts at the
    // beginning of the text, so that the failed check is reported and substr does not throw; 9 is
    // the length of the key.
    auto viewBox = [](const std::string& text) {
        const std::size_t at = text.find("viewBox=\"");
        EXPECT_NE(at, std::string::npos);
        std::istringstream in(text.substr(at == std::string::npos ? 0 : at + 9));
        std::array<int, 4> b{};
        in >> b[0] >> b[1] >> b[2] >> b[3];
        return b;
    };
    src.lineCtx.lineLabelMode = 0;
    EXPECT_EQ(viewBox(Export().svgText), (std::array<int, 4>{0, 0, 400, 300}));
    src.lineCtx.lineLabelMode = 1;
    const SvgPictureResult r = Export();
    const std::array<int, 4> b = viewBox(r.svgText);
    // 60 characters of 10 points, 360 long, centred on the line and turned
    // along it: well past the page's 400.
    EXPECT_EQ(b[0], 0);
    // The line runs from (200, 100) to (390, 200), with its middle at (295, 150) and a slope of
    // about 28 degrees. Half the label, 180, reaches about 159 to the right, to 454, and about 84
    // up and down, which stays within the page's 300. That is why only the width grows.
    EXPECT_GT(b[2], 440);
    EXPECT_LT(b[2], 600);
    EXPECT_EQ(b[3], 300);
    CheckWithPrograms(r);
}

// The curved edge of the EPS test (angles 30 and -20) in picture points
// (y grows downwards): the same curve, its control points mirrored.
TEST_F(SvgPictureTest, CurvedLineControlPoints) {
    src.labels.vertexLabelMode = 0;
    AddLine(*net, 1, 3, 1, 1, 1.0, true);
    src.lineDescription = [](const lines&) { return std::string("A1 30 A2 -20"); };
    const std::vector<std::string> item = After(Export().svgText, "<!-- Edge:     1    3 -->");
    ASSERT_EQ(item.size(), 1u) << ::testing::PrintToString(item);
    // Each control point lies half the line's length, 100, from its end. At 30 degrees this gives
    // 100 + 86.60 and 200 + 50; at -20 degrees from the other end, 300 - 93.97 and 200 - 34.20.
    // The first 69 characters end with the path's data, so the style is not compared.
    EXPECT_EQ(item[0].substr(0, 69),
              "<path d=\"M 100.00 200.00 C 186.60 250.00 206.03 165.80 300.00 200.00\"");
}

TEST_F(SvgPictureTest, DocumentAndBackground) {
    e.pageWidth = 500;
    e.pageHeight = 400;
    std::string t = Export().svgText;
    EXPECT_TRUE(Has(t, "viewBox=\"0 0 500 400\""));
    // Both numbers follow the page and lie 18 inside it: 400 - 18 = 382 here and 500 - 18 = 482 in
    // the path below.
    EXPECT_TRUE(Has(t, "<g transform=\"translate(3 382)\">"));
    EXPECT_TRUE(Has(t, "path=\"M3 0 L482 0\""));
    EXPECT_FALSE(Has(t, "VanzoBack"));
    // The title stays inside its comment and its element.
    EXPECT_TRUE(Has(t, "<title>net &#60;/text&#62;&#60;script&#62;"));
    // Two hyphens in a row are not allowed inside an XML comment, so a space is expected between
    // them.
    EXPECT_TRUE(Has(t, "&#39; - - x -->"));
    o.frameColor = "Red";
    t = Export().svgText;
    EXPECT_TRUE(Has(t,
                    "<rect width=\"500\" height=\"400\" rx=\"0\" style=\"fill:rgb(255,255,255);"
                    "fill-opacity:1.00;stroke-opacity:1;stroke:rgb(255,0,0);stroke-width:1;\" />"));
    o.gradients = 2;
    o.backColor2 = "Blue";
    t = Export().svgText;
    EXPECT_TRUE(Has(t, " <radialGradient id=\"MyGradient\" gradientUnits=\"objectBoundingBox\">\r\n"
                       "   <stop offset=\"0%\" style=\"stop-color:rgb(255,255,255)\"/>\r\n"
                       "   <stop offset=\"100%\" style=\"stop-color:rgb(0,0,255)\"/>\r\n"));
    // Radial 3D gradients, one per fill colour.
    attrs[3].ic = "Red";
    o.effect3dRadial = true;
    t = Export().svgText;
    EXPECT_TRUE(Has(t, " <radialGradient id=\"Red\" cx=\"30%\""));
    EXPECT_TRUE(Has(t, "  <stop offset=\"1\" style=\"stop-color:rgb(128,0,0)\"/>"));
    // Vertices 1 and 3 are now both red. The search starts just behind the first id, so it would
    // find a second gradient with the same name; an id may occur only once in a document.
    EXPECT_FALSE(Has(t.substr(t.find("id=\"Red\"") + 1), "id=\"Red\""));
    CheckWithPrograms(Export());
    // Colour and font names from descriptions stay inside their attributes.
    attrs[2].ic = "Red\"/><script>";
    attrs[2].font = "F\"><script>";
    t = Export().svgText;
    // The gradient's id is built from the colour's name, so it needs the same escaping as the
    // fill.
    EXPECT_TRUE(Has(t, "id=\"Red&#34;/&#62;&#60;script&#62;\""));
    EXPECT_TRUE(Has(t, "font-family:F&#34;&#62;&#60;script&#62;"));
    CheckWithPrograms(Export());
    // Set back so that the pictures below have an ordinary fill again; the odd font name stays.
    attrs[2].ic = "Blue";

    // A URL of a description links the vertex; one that runs script does not.
    o.vertexDescriptions = {"", "URL \"https://example.org/?a=1&b=2\"",
                            "URL \"javascript:alert(1)\"", "URL x\"><script>"};
    t = Export().svgText;
    EXPECT_TRUE(Has(t, "<a xlink:href=\"https://example.org/?a=1&#38;b=2\">"));
    EXPECT_FALSE(Has(t, "javascript"));
    EXPECT_TRUE(Has(t, "<a xlink:href=\"x&#34;&#62;&#60;script&#62;\">"));
    CheckWithPrograms(Export());
    // Into a file the caller opened: the same picture, put in place on Close.
    o.fileName = Path("given.svg");
    TextFileWriter file;
    ASSERT_TRUE(file.Open(o.fileName, {TextEncoding::Utf8, LineEnd::CrLf}));
    const SvgPictureResult r = WriteSvgPicture(w, src, o, &file);
    EXPECT_TRUE(r.written);
    // The caller still holds the writer, so nothing stands under the final name yet, although the
    // result already says written. The file appears on Close with exactly the bytes of svgText.
    EXPECT_FALSE(std::filesystem::exists(o.fileName));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(o.fileName), r.svgText);
    EXPECT_TRUE(std::filesystem::exists(Path("given.htm")));
}

TEST_F(SvgPictureTest, ControlsAndLayers) {
    AddLine(*net, 1, 2, 1, 1, 1.0, false);
    src.lineDescription = [](const lines&) { return std::string("L lab"); };
    src.lineCtx.lineLabelMode = 1;
    // Without edges, three layers remain and are numbered without a gap: 0 for the arc labels, 1
    // for the arcs, 2 for the vertices. That is why no group 3 may exist.
    src.drawEdges = false;
    o.kind = PictureKind::SvgLabelsArcsEdges;
    o.pictureControls = false;
    SvgPictureResult r = Export();
    EXPECT_TRUE(Has(r.svgText, "\r\n\r\n<g id=\"0\">\r\n<g transform="));
    EXPECT_TRUE(Has(r.svgText, "\r\n\r\n<g id=\"1\">\r\n<!-- Arc:     1    2 -->"));
    EXPECT_TRUE(Has(r.svgText, "\r\n\r\n<g id=\"2\">\r\n<!-- Vertex:     1 -->"));
    EXPECT_FALSE(Has(r.svgText, "id=\"3\""));
    const std::size_t a = r.htmlText.find("hilite_elem(this,0)\">ArcsLabels");
    const std::size_t b = r.htmlText.find("hilite_elem(this,1)\">Arcs<");
    const std::size_t c = r.htmlText.find("hilite_elem(this,2)\">VerticesLabels");
    // A search that fails gives npos, the largest value, so a missing entry breaks the order
    // unless it is the last one. The check on c covers that case.
    EXPECT_TRUE(a < b && b < c && c != std::string::npos) << r.htmlText;
    CheckWithPrograms(r);

    o.pictureControls = true;
    r = Export();
    // Controls inside the picture are rows of a dot and a text, 13 apart: dots at 10 and 23, texts
    // at 14 and 27. The page then passes names such as c2 instead of bare numbers.
    EXPECT_TRUE(Has(r.svgText, "rx=\"5\" ry=\"5\" cx=\"6\" cy=\"10\"/> "));
    EXPECT_TRUE(Has(r.svgText, "x=\"16\" y=\"14\"><tspan>ArcsLabels</tspan></text>"));
    EXPECT_TRUE(Has(r.svgText, "cx=\"6\" cy=\"23\"/> "));
    EXPECT_TRUE(Has(r.svgText, "x=\"16\" y=\"27\"><tspan>Arcs</tspan></text>"));
    EXPECT_TRUE(Has(r.htmlText, "ONCLICK=\"hilite_elem(this,'c2')\">VerticesLabels</TD></tr>"));
    CheckWithPrograms(r);

    // Labels as tooltips: the label group is opened but stays empty.
    o.pictureControls = false;
    o.titlesLines = true;
    r = Export();
    // The empty group has to stay, so that the arcs and vertices keep the numbers 1 and 2 that the
    // controls use.
    EXPECT_TRUE(Has(r.svgText, "<g id=\"0\">\r\n</g>\r\n"));
    EXPECT_TRUE(Has(r.svgText, "<title>lab</title>\r\n</line> "));
    CheckWithPrograms(r);
}

TEST_F(SvgPictureTest, PartitionClasses) {
    // Vertex 1 is alone in class 1; vertices 2 and 3 form class 2. The edge 1-2 joins two classes
    // and goes to group 0, while the edge 2-3 lies within class 2 and goes to group 2, ahead of
    // that group's vertices.
    o.classClusters = {1, 2, 2};
    o.classIsColorPartition = false;
    o.pictureControls = false;
    o.titlesClusters = true;
    AddLine(*net, 1, 2, 1, 1, 1.0, true);
    AddLine(*net, 2, 3, 1, 1, 1.0, true);
    o.kind = PictureKind::SvgClasses;
    SvgPictureResult r = Export();
    const std::size_t g0 = r.svgText.find("<g id=\"0\">\r\n<!-- Edge:     1    2 -->");
    const std::size_t g1 = r.svgText.find("<g id=\"1\">\r\n<!-- Vertex:     1 -->");
    const std::size_t g2 = r.svgText.find("<g id=\"2\">\r\n<!-- Edge:     2    3 -->");
    EXPECT_TRUE(g0 < g1 && g1 < g2 && g2 != std::string::npos) << r.svgText;
    EXPECT_TRUE(Has(r.htmlText, "hilite_elem(this,0)\">Lines among clusters</TD></tr>"));
    CheckWithPrograms(r);

    // Classes with semi-lines: the line between the classes is in both, each
    // half from its end in the class to the midpoint.
    o.kind = PictureKind::SvgClassesSemiLines;
    o.pictureControls = true;
    r = Export();
    // The edge from (100, 200) to (200, 100) is cut at its midpoint (150, 150). One half is drawn
    // with class 1 and the other with class 2.
    EXPECT_TRUE(Has(r.svgText, "<line x1=\"100.00\" y1=\"200.00\" x2=\"150.00\" y2=\"150.00\""));
    EXPECT_TRUE(Has(r.svgText, "<line x1=\"150.00\" y1=\"150.00\" x2=\"200.00\" y2=\"100.00\""));
    // The legend lists the members of each class in its title.
    EXPECT_TRUE(Has(r.svgText, "    <title>" + std::string("a\\nb") + "</title>"));
    CheckWithPrograms(r);

    // Missing values form the last class; all missing: no group.
    o.kind = PictureKind::SvgNestedClasses;
    o.classClusters = {MissingValue, 1, MissingValue};
    r = Export();
    // Vertex 2 has the only real class, 1, so the missing values become class 2. The groups count
    // from 0 here, so the element numbered 1 carries the caption 2.
    EXPECT_TRUE(Has(r.htmlText, "hilite_elem(this,1)\">2</TD>"));
    // The renumbering of missing values must not reach the caller's options, which are used again
    // for the next export.
    EXPECT_EQ(o.classClusters[0], MissingValue);
    o.classClusters = {MissingValue, MissingValue, MissingValue};
    r = Export();
    EXPECT_FALSE(Has(r.svgText, "<!-- Vertex:"));
    CheckWithPrograms(r);
}

TEST_F(SvgPictureTest, LineValueClassesAndRelations) {
    AddLine(*net, 1, 2, 1, 1, 1.0, true);
    AddLine(*net, 2, 3, 1, 2, 2.0, true);
    AddLine(*net, 3, 1, 1, 2, 5.0, true);
    o.pictureControls = false;
    // Two dividing values make three classes, each including its upper limit: the values 1, 2 and
    // 5 fall in classes 0, 1 and 2.
    o.dividingValues = std::vector<double>{1.5, 3};
    o.kind = PictureKind::SvgLineValuesClasses;
    SvgPictureResult r = Export();
    for (const char* label : {"(...1.50]", "(1.50...3.00]", "(3.00...)"})
        EXPECT_TRUE(Has(r.htmlText, std::string("\">") + label + "</TD>")) << label;
    // Vertex 1 has lines of classes 0 and 2: in both groups in kind 7.
    auto count = [](const std::string& t, const std::string& part) {
        int n = 0;
        for (std::size_t at = t.find(part); at != std::string::npos; at = t.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(r.svgText, "<!-- Vertex:     1 -->"), 2);
    o.kind = PictureKind::SvgLineValuesNested;
    r = Export();
    EXPECT_EQ(count(r.svgText, "<!-- Vertex:     1 -->"), 1);
    EXPECT_TRUE(Has(r.htmlText, "for (var i = element_name+1;"));
    CheckWithPrograms(r);
    // Without dividing values (cancelled) nothing is written.
    o.dividingValues.reset();
    // A new name, because net.svg and its page already exist from the exports above and would make
    // the checks for missing files fail.
    o.fileName = Path("cancelled.svg");
    r = Export();
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(std::filesystem::exists(o.fileName));
    EXPECT_FALSE(std::filesystem::exists(Path("cancelled.htm")));

    // Relations, highest first, with their labels; vertices outside.
    o.fileName = Path("net.svg");
    net->mulnet = "*1* \"friend\" *2* \"boss</TD><script>\"";
    o.kind = PictureKind::SvgMultipleRelations;
    r = Export();
    // The relation's name comes from the network, so its markup has to arrive as escaped text
    // within the table cell.
    const std::size_t two = r.htmlText.find("\">2 boss&#60;/TD&#62;&#60;script&#62;</TD>");
    const std::size_t one = r.htmlText.find("\">1 friend</TD>");
    EXPECT_TRUE(two < one && one != std::string::npos) << r.htmlText;
    // The vertices follow the closed group of the last relation, so switching a relation off
    // leaves them visible.
    EXPECT_TRUE(Has(r.svgText, "</g>\r\n\r\n<!-- Vertex:     1 -->"));
    CheckWithPrograms(r);
}

// Texts that could break the document: control characters, bytes that are
// no UTF-8, CDATA and comment ends, and a long second line cut inside its
// references. Every picture must still parse.
TEST_F(SvgPictureTest, HostileTextsKeepTheDocumentWellFormed) {
    if (!HaveProgram("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    AddLine(*net, 1, 2, 1, 1, 1.0, false);
    src.lineCtx.lineLabelMode = 1;
    const std::vector<std::string> texts = {
        "\x01\x1f\x7f tab\t",
        "\xff\xfe\xc3",
        "]]> -- <!-- --> <![CDATA[",
        "a\\n" + std::string(999, 'x') + "&&&&",
        "\\n\\n\\n",
    };
    o.titlesVertices = true;
    o.kind = PictureKind::SvgLabelsArcsEdges;
    for (const std::string& text : texts) {
        src.vertexLabels[2] = text;
        o.title = text;
        // The text is captured by value, because the function stays in src after this pass of the
        // loop has ended. The same text thus goes into a vertex label, the title, a line label and
        // a relation's name.
        src.lineDescription = [text](const lines&) { return "L " + text; };
        net->mulnet = "*1* \"" + text + "\"";
        for (PictureKind kind :
             {PictureKind::SvgLabelsArcsEdges, PictureKind::SvgMultipleRelations}) {
            o.kind = kind;
            Export();
            EXPECT_EQ(XmlLintErrors(o.fileName), "") << static_cast<int>(kind) << " " << text;
        }
    }
}

TEST_F(SvgPictureTest, RenderedVerticesStandWhereTheLayoutPutsThem) {
    if (!HaveProgram("rsvg-convert") || !HaveProgram("convert"))
        GTEST_SKIP() << "rsvg-convert or ImageMagick is not installed";
    src.labels.vertexLabelMode = 0;
    AddLine(*net, 1, 2, 1, 1, 1.0, false);
    Export();
    std::string messages;
    SvgRaster raster;
    ASSERT_TRUE(RenderSvg(o.fileName, folder, messages, &raster)) << messages;
    ASSERT_EQ(raster.width, 400);
    ASSERT_EQ(raster.height, 300);
    // The margin of 40 per colour channel allows for smoothing and conversion by the two programs,
    // while still telling the plain colours apart.
    auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > 40)
                return false;
        return true;
    };
    // The arc starts at the centre of vertex 1, so red at this point also shows that the vertex is
    // painted over the line. The last point, (350, 50), is away from all vertices and the line and
    // must show the white page.
    EXPECT_TRUE(near(raster.At(100, 200), {255, 0, 0}));
    EXPECT_TRUE(near(raster.At(200, 100), {0, 0, 255}));
    EXPECT_TRUE(near(raster.At(300, 200), {0, 255, 0}));
    EXPECT_TRUE(near(raster.At(350, 50), {255, 255, 255}));
}

TEST(HtmlPageNames, SeriesNumbersAndLinks) {
    struct Case {
        const char* svg;
        std::int64_t k;
        const char* page;
        const char* previous;
    };
    // The number comes from the digits before the extension, and 0 stands for no series. Links
    // hold the file name without its folder and keep the leading zeros, as in net0998. In the last
    // case a folder name contains .svg: the number is expected to be 0, and the page name changes
    // only the final extension.
    const Case cases[] = {
        {"C:\\pics\\net.svg", 0, "C:\\pics\\net.htm", ""},
        {"/p/map2024.svg", 2024, "/p/map2024.htm", "map2023.htm"},
        {"/p/net0001.svg", 1, "/p/net0001.htm", ""},
        {"/p/net0999.svg", 999, "/p/net0999.htm", "net0998.htm"},
        {"C:\\my.svg.dir\\net0002.svg", 0, "C:\\my.svg.dir\\net0002.htm", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeriesNumber(c.svg), c.k) << c.svg;
        EXPECT_EQ(HtmlPageFileName(c.svg), c.page);
        // Series start at 1, so the first picture has no previous page to name.
        if (c.k > 1) {
            EXPECT_EQ(SeriesPageName(c.svg, c.k - 1), c.previous);
        }
    }
    EXPECT_EQ(SeriesPageName("/p/net0999.svg", 1000), "net1000.htm");

    HtmlPageInfo info{"/p/net0001.svg", 700, 500, PictureKind::SvgGeneral, "t", true};
    HtmlPage page(info);
    page.WriteHtmlHead();
    page.WriteHtmlBodyStart();
    page.WriteHtmlTail();
    const std::vector<std::string>& lines = page.Text().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   HEIGHT=\"500.00\" WIDTH=\"700.00\""),
              lines.end());
    // The first picture of a series has no previous page; 14 fixed spaces are expected in the
    // place of that link.
    std::string nbsp14 = " ";
    for (int i = 0; i < 14; ++i)
        nbsp14 += "&nbsp;";
    EXPECT_NE(std::find(lines.begin(), lines.end(), nbsp14), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        " &nbsp;<a href=\"net0002.htm\">Next</a>&nbsp;&nbsp;"),
              lines.end());
    // The general kind has no groups to switch, so its page needs no script.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("SCRIPT") != l.npos; }),
              0);
}

// The pages in a browser, all in one driver page (one browser start): on the
// nested page a click on the third of four checkboxes hides the groups before
// it and its own, and shows the one after it; every kind's page opens without
// a script error and its title stays text. The pages' scripts do not depend
// on the vertex number's width, so the large editions leave this to Vanzo.
TEST_F(SvgPictureTest, PagesOpenInChromiumWithoutScriptErrors) {
    if (!FullVertexData)
        GTEST_SKIP() << "the pages are the standard edition's";
    if (!HaveProgram("chromium"))
        GTEST_SKIP() << "chromium is not installed";
    net = &Network(4);
    // The context still points to the three-vertex network from SetUp and has to follow the new
    // one. The attributes, layout, labels and classes below each get an entry for the fourth
    // vertex as well.
    src.lineCtx.net = net;
    attrs.push_back(attrs[3]);
    attrs[4].x = 350;
    src.layout.push_back({0.9, 0.5});
    src.vertexLabels.push_back("d");
    o.classClusters = {1, 2, 3, 4};
    o.kind = PictureKind::SvgNestedClasses;
    o.fileName = Path("nested0001.svg");
    o.nextObjectsExist = true;
    Export();
    const std::vector<int> kinds = {1, 2, 3, 5, 8};
    for (int kind : kinds) {
        o.kind = static_cast<PictureKind>(kind);
        o.fileName = Path("kind" + std::to_string(kind) + ".svg");
        Export();
        // Stops here if a page is missing, since its frame in the driver would otherwise just stay
        // blank.
        ASSERT_TRUE(std::filesystem::exists(HtmlPageFileName(o.fileName))) << kind;
    }
    // The driver lies in the same folder as the pages, so the frames can name them without a path.
    const std::string driver = Path("driver.htm");
    {
        TextFileWriter f;
        ASSERT_TRUE(f.Open(driver));
        f.WriteLine("<html><body><pre id=\"out\">none</pre><iframe id=\"f\" src=\"nested0001.htm\" "
                    "width=\"800\" height=\"600\"></iframe>");
        for (int kind : kinds) {
            const std::string k = std::to_string(kind);
            f.WriteLine("<iframe id=\"k" + k + "\" src=\"kind" + k +
                        ".htm\"></iframe><pre id=\"dom" + k + "\"></pre>");
        }
        f.WriteLine("<script>");
        // The embedded picture may load later than its page, so run tries again every 50 ms until
        // the SVG document is there.
        f.WriteLine("function run() { var d = document.getElementById('f').contentDocument;");
        f.WriteLine(
            " var svg = d.network.getSVGDocument(); if (!svg) { setTimeout(run, 50); return; }");
        f.WriteLine(" d.hilite_form.elements[2].click(); var s = '';");
        // Writes one mark per class: x or - for the checkbox, then the group's display value, with
        // inline standing for an attribute that is not set.
        f.WriteLine(" for (var i = 0; i < 4; i++) s += (d.hilite_form.elements[i].checked ? 'x' : "
                    "'-') + (svg.getElementById(i).getAttribute('display') || 'inline') + ' ';");
        f.WriteLine(" document.getElementById('out').textContent = s;");
        // Setting the page's markup as text content makes the browser escape it in the dumped
        // driver. A script tag that came alive in a page would therefore show up as an escaped
        // tag, which is what the check below looks for.
        f.WriteLine(" for (var k of document.querySelectorAll('iframe[id^=k]'))"
                    " document.getElementById('dom' + k.id.slice(1)).textContent ="
                    " k.contentDocument.documentElement.outerHTML; }");
        f.WriteLine("window.onload = run;</script></body></html>");
        ASSERT_TRUE(f.Close());
    }
    std::string dom, errors;
    ASSERT_TRUE(OpenInChromium(driver, dom, errors));
    EXPECT_EQ(errors, "");
    // The click cleared the first three boxes and hid their groups; the fourth stays checked and
    // visible. The initial text none would remain if run had never finished.
    EXPECT_TRUE(Has(dom, "<pre id=\"out\">-none -none -none xinline </pre>")) << dom;
    // The kinds' pages stand in the driver as text, their markup escaped.
    EXPECT_FALSE(Has(dom, "&lt;script&gt;alert")) << dom;
    // Finding each page's embed tag shows that the frame really loaded, so the check above did not
    // pass on empty frames.
    for (int kind : kinds)
        EXPECT_TRUE(Has(dom, "&lt;embed src=\"kind" + std::to_string(kind) + ".svg\"")) << dom;
}

} // namespace
} // namespace vanzo
