// The EPS document around a drawing: header, prolog and trailer as written,
// and every procedure of the prolog run by ghostscript with the drawing
// where the page coordinates put it.
#include "core/text/postscript_text.h"
#include "export/eps_document.h"
#include "export/eps_render.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"
#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

// Writes EPS files through the header, prolog and trailer functions, compares their lines with
// fixed texts, and lets ghostscript draw pages whose pixels are sampled. A test sets the export
// state e and the writer state w, which points to e, and calls Write(), which runs the steps on
// one open file and returns its bytes. Write() also leaves the path in the fixture for rendering.
// The functions that fit texts into PostScript strings, comments and names are tested without the
// fixture.
class EpsDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-eps-");
        ASSERT_FALSE(folder.empty());
        e.pageWidth = 200;
        e.pageHeight = 100;
        e.title = "Test net";
        e.creationDate = "03-05-2024, 10:11:12";
        // The writer keeps the address of e, so a test may assign a whole new TExportState to e
        // and the link still holds.
        w.exp = &e;
    }
    void TearDown() override {
        if (!std::getenv("KEEP_EPS"))
            DeleteFolderTree(folder);
    }

    // Writes the whole file as the picture writer does and gives its text.
    std::string Write(const std::string& name = "t.eps") {
        path = JoinPath(folder, name);
        TextFileWriter f;
        EXPECT_TRUE(f.Open(path, {TextEncoding::Ansi, LineEnd::CrLf}));
        // f is local, so w.epsFile is good only until Write returns; each call sets it anew before
        // the header is written.
        w.epsFile = &f;
        EXPECT_TRUE(WriteEpsHeader(w));
        if (e.withProlog) {
            EXPECT_TRUE(WritePostScriptProlog(w));
        }
        EXPECT_TRUE(FinishEpsFile(w));
        EXPECT_TRUE(f.Close());
        return ReadBytes(path);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t p = 0;
        // A last line without a line end is kept, while a line end at the very end of the text
        // adds no empty entry, because p then equals the size.
        while (p < text.size()) {
            std::size_t e = text.find("\r\n", p);
            if (e == std::string::npos)
                e = text.size();
            out.push_back(text.substr(p, e - p));
            p = e + 2;
        }
        return out;
    }

    std::string folder, path;
    TExportState e;
    TWriterState w;
};

TEST_F(EpsDocumentTest, HeaderWithPageBoxAndTightBox) {
    e.backColor = "No";
    std::vector<std::string> lines = Lines(Write());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_EQ(lines[1], "%%Title: Test net");
    EXPECT_EQ(lines[2].rfind("%%Creator: Vanzo ", 0), 0u);
    EXPECT_EQ(lines[3], "%%CreationDate: 03-05-2024, 10:11:12");
    EXPECT_EQ(lines[4], "%%BoundingBox: 0 0 200 100");
    EXPECT_EQ(lines[5], "%");

    // Tight box: widened by the margins, never below 0 at left and bottom;
    // rounding halves to even; five digits get one blank in front.
    e.pageBox = false;
    // The margins are 15 here: 10 - 15 falls below 0 and becomes 0, 40.5 - 15 = 25.5 rounds to 26,
    // 99985 + 15 = 100000, and 62.5 + 15 = 77.5 rounds to 78.
    e.minX = 10;
    e.minY = 40.5;
    e.maxX = 99985;
    e.maxY = 62.5;
    lines = Lines(Write("tight.eps"));
    EXPECT_EQ(lines[4], "%%BoundingBox:     0   26 100000   78");
    // Writing stores the widened box back in e, so a test that writes again has to set the limits
    // first if it wants the same box.
    EXPECT_EQ(e.minX, 0);
    EXPECT_EQ(e.maxX, 100000);
}

TEST_F(EpsDocumentTest, TitleCannotLeaveItsComment) {
    e.title = "a\r\nshowpage (x) show";
    const std::vector<std::string> lines = Lines(Write());
    // Carriage return and line feed each become a blank, hence two blanks after the a. The creator
    // in the next line shows that the title took up one line.
    EXPECT_EQ(lines[1], "%%Title: a  showpage (x) show");
    EXPECT_EQ(lines[2].rfind("%%Creator:", 0), 0u);
}

TEST_F(EpsDocumentTest, PrologColoursByColourModel) {
    e.rgbColors = true;
    std::string text = Write();
    EXPECT_NE(text.find("\r\n /GreenYellow   {0.85   1      0.31   }def\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n /White         {1      1      1      }def\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n /Gray95        {0.05   0.05   0.05   }def\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  /c {setrgbcolor} def\r\n"), std::string::npos);
    e.rgbColors = false;
    text = Write("cmyk.eps");
    EXPECT_NE(text.find("\r\n /White         {0    0    0    0    }def\r\n"), std::string::npos);
    // A grey is black ink alone, here 0.10 as the fourth number. In the RGB model above, Gray95 is
    // 1 - 0.95 = 0.05 in each number.
    EXPECT_NE(text.find("\r\n /Gray10        {0    0    0    0.10 }def\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  /c {setcmykcolor} def\r\n"), std::string::npos);
}

TEST_F(EpsDocumentTest, PsKindsHaveNoProlog) {
    e.withProlog = false;
    const std::vector<std::string> lines = Lines(Write("t.ps"));
    EXPECT_EQ(lines[6].rfind("% Straight Arc:", 0), 0u);
    for (const std::string& line : lines)
        EXPECT_NE(line, "GraphPic begin");
}

TEST_F(EpsDocumentTest, BackgroundBoxAndRestoredVertexValues) {
    struct Case {
        std::string back, frame;
        bool pageBox;
        std::vector<std::string> expected; // the lines after "%" (empty: none)
    };
    // The box line gives half sizes, angle and centre. The page of 200 x 100 gives 100 and 50
    // around (100, 50); the tight box, 25 to 145 by 35 to 125, gives 60 and 45 around (85, 80). If
    // one of the two colours is "No", White takes its place; if both are, no box is drawn.
    const std::vector<Case> cases = {
        {"No", "no", true, {}},
        {"No",
         "Red",
         true,
         {"Solid setdash", "/ic { White } def ", "/bc { Red } def ", "/bw { 3 } def ",
          "/r { 4 } def ", "/box     100      50       0     100      50 fa", "/ic { Yellow } def ",
          "/bc { Black } def ", "/bw {     1.50 } def ", "/r {     5.00 } def "}},
        {"Cyan",
         "No",
         false,
         {"Solid setdash", "/ic { Cyan } def ", "/bc { White } def ", "/bw { 3 } def ",
          "/r { 4 } def ", "/box      60      45       0      85      80 fa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back + "/" + c.frame);
        // Writing changes the tight box in e, so each case starts from fresh defaults.
        e = TExportState{};
        e.pageWidth = 200;
        e.pageHeight = 100;
        e.backColor = c.back;
        e.frameColor = c.frame;
        e.frameWidth = 3;
        e.frameRadius = 4;
        e.pageBox = c.pageBox;
        e.minX = 40;
        e.maxX = 40 + 90; // widened: 25 .. 145
        e.minY = 50;
        e.maxY = 50 + 60; // widened: 35 .. 125
        // The box sets ic and bw for its own use, so these values must come back after it, as
        // Yellow and 1.50.
        w.ic = "Yellow";
        w.bw = 1.5;
        w.body = {"% body"};
        const std::vector<std::string> lines = Lines(Write());
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != "ColorDict begin GraphPic begin")
            ++at;
        ASSERT_LT(at + 1, lines.size());
        ASSERT_EQ(lines[at + 1], "%");
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(lines[at + 2 + i], c.expected[i]) << i;
        // A drawn box takes 10 lines: 6 for the box and 4 that restore the values. The last case
        // lists just the first 6, but its body still starts after 10.
        EXPECT_EQ(lines[at + 2 + (c.expected.empty() ? 0 : 10)], "% body");
        EXPECT_EQ(lines.back(), "showpage end end");
        // The x position is 30 left of the right edge: 200 - 30 = 170 on the page, 145 - 30 = 115
        // in the tight box.
        EXPECT_EQ(lines[lines.size() - 2],
                  c.pageBox ? "/vanzino 0.18 0.18 0 170 12 fa" : "/vanzino 0.18 0.18 0 115 46 fa");
    }
}

TEST(PostScriptText, StringsAndComments) {
    EXPECT_EQ(PostScriptStringText("a(b)c\\d"), "a\\(b\\)c\\\\d");
    // Control characters turn into three octal digits: line feed is 10, octal 012, and delete is
    // 127, octal 177. The next check shows that bytes above 127 pass unchanged.
    EXPECT_EQ(PostScriptStringText("x\ny\x7f"), "x\\012y\\177");
    EXPECT_EQ(PostScriptStringText("\xc3\xa9"), "\xc3\xa9");
    EXPECT_EQ(PostScriptCommentText("a\nb\tc"), "a b c");
    // Names keep only characters that cannot end a name.
    const struct {
        const char* in;
        const char* out;
    } names[] = {
        {"Helvetica", "Helvetica"},
        {"Times New Roman", "Times-New-Roman"},
        {"x(INJECTED)print/Helvetica", "xINJECTEDprintHelvetica"},
        {"x{showpage}exec[]<>%", "xshowpageexec"},
        {"a\tb\nc\x7f", "abc"},
        {"()", "Helvetica"},
        {"", "Helvetica"},
    };
    // A blank becomes a hyphen, but tabs and line feeds are dropped like brackets and slashes.
    // When nothing remains, the name is Helvetica.
    for (const auto& c : names)
        EXPECT_EQ(PostScriptNameText(c.in), c.out) << c.in;
}

// ---- Rendering with ghostscript ----

TEST_F(EpsDocumentTest, EveryProcedureRendersWhereItIsPlaced) {
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript is not installed";
    e.pageWidth = 400;
    e.pageHeight = 300;
    e.backColor = "LightYellow";
    e.frameColor = "Black";
    e.frameRadius = 10;
    w.body = {
        "/fos      15.00  def ",
        "/Helvetica fos  selectfont",
        // Lines of every form, with both arrow heads.
        "    1.00 Black Solid   380.00   290.00   300.00   290.00    se",
        "    1.00 Black Dots   380.00   280.00   300.00   280.00    de",
        "    1.00 Black Solid   330.00   200.00   370.00   200.00   380.00   "
        "250.00   300.00   250.00     e",
        "    1.00 Black Solid    10.00   380.00   220.00   380.00   260.00   300.00   220.00    "
        "oe",
        "/ArrowA     1.00   180.00     1.00 Black Solid   360.00   150.00   300.00   150.00    sa",
        "/ArrowB     1.00   180.00     1.00 Black Dashed   330.00   100.00   370.00   100.00   "
        "380.00   130.00   300.00   130.00     a",
        "    1.00 Black Solid   340.00    60.00    20.00     0.00   180.00  ce",
        // A vertex of every shape; the colours are sampled at their centres.
        "% Change to Solid line",
        "Solid setdash",
        "/ic { Red } def ",
        "/bc { Black } def ",
        "/bw {     1.00 } def ",
        "/r {     3.00 } def ",
        "/ellipse    12.00    12.00     0.00    40.00   260.00 fa",
        "/ic { Blue } def ",
        "/box    12.00     8.00     0.00    90.00   260.00 fa",
        "/ic { Green } def ",
        "/diamond    12.00    12.00     0.00   140.00   260.00 fa",
        "/ic { Yellow } def ",
        "/tria    30.00    30.00     0.00   190.00   260.00 fa",
        "/ic { Cyan } def ",
        "/house    12.00    12.00    45.00   240.00   260.00 fa",
        "/ic { Magenta } def ",
        "/man     3.00     8.00     0.00    40.00   180.00 fa",
        "/woman     3.00     8.00     0.00    90.00   180.00 fa",
        "/ic { Orange } def ",
        "/circle     1.00     1.00     0.00   140.00   180.00 fa",
        "/square     1.00     1.00     0.00   190.00   180.00 fa",
        "/cross     1.00     1.00     0.00   240.00   180.00 fa",
        "/helicopter    20.00    20.00     0.00    30.00   100.00 fs",
        "/empty     1.00     1.00     0.00    90.00   100.00 fa",
        "Black 1 Blue 140.00 100.00 10.00 v",
        // Labels: hostile texts stay texts.
        "(" + PostScriptStringText("a(b\\") + ") Black     0.00    40.00    40.00     l",
        "(" + PostScriptStringText(") showpage (") + ") Maroon    30.00   140.00    40.00    cl",
    };
    // The prolog defines the colours per model, so the same body is written and rendered again.
    // The expected RGB values stay the same; ghostscript converts the CMYK colours, and Near
    // allows 40 per channel for the difference.
    for (const bool rgb : {true, false}) {
        SCOPED_TRACE(rgb ? "RGB" : "CMYK");
        e.rgbColors = rgb;
        const std::string text = Write(rgb ? "rgb.eps" : "cmyk.eps");
        Raster raster;
        std::string messages;
        // Render fails on any output of the PNG run as well as on its exit code, so a procedure
        // that stops with an error is caught even where no probe lies on it, as with the
        // helicopter.
        ASSERT_TRUE(Render(path, folder, raster, messages)) << messages;
        ASSERT_EQ(raster.width, 400);
        ASSERT_EQ(raster.height, 300);
        struct Probe {
            int x, y;
            std::array<int, 3> colour;
        };
        // Probes at shape centres check colour and place together; /woman is sampled 5 points
        // above its centre. (340, 290) lies on the first straight line, and (5, 5) and (200, 150)
        // are background.
        const std::vector<Probe> probes = {
            {40, 260, {255, 0, 0}},      {90, 260, {0, 0, 255}},    {140, 260, {0, 255, 0}},
            {190, 260, {255, 255, 0}},   {240, 260, {0, 255, 255}}, {40, 180, {255, 0, 255}},
            {90, 185, {255, 0, 255}},    {140, 180, {255, 99, 33}}, {190, 180, {255, 99, 33}},
            {140, 100, {0, 0, 255}},     {5, 5, {255, 255, 153}},   {340, 290, {0, 0, 0}},
            {200, 150, {255, 255, 153}},
        };
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(raster.At(p.x, p.y), p.colour))
                << p.x << "," << p.y << ": " << raster.At(p.x, p.y)[0] << " "
                << raster.At(p.x, p.y)[1] << " " << raster.At(p.x, p.y)[2];
        // The frame is drawn at the page edge.
        EXPECT_TRUE(Near(raster.At(200, 0), {0, 0, 0}));
    }
}

} // namespace
} // namespace vanzo
