// The dendrogram picture of a hierarchy: geometry and settings, the binary
// test, the file names, the inner-node numbers, the log line, and the SVG +
// PDF road through Inkscape when it is installed.
#include "analysis/dendrogram_export.h"

#include "analysis/eps_to_svg_pdf.h"
#include "analysis/hierarchical_clustering.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/vertex_lists.h"
#include "objects/hierarchy_object.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cstdlib>

#include "support/picture_facts.h"
#include "support/session_fixture.h"

namespace vanzo {
namespace {

class DendrogramExportTest : public SessionTest {
protected:
    // A network of n labelled vertices and the hierarchy of merges in which
    // merge t joins the cluster so far with vertex t + 1 at height t.
    hier& Chain(vint n) {
        net1& net = Network(n);
        for (vint v = 1; v <= n; ++v)
            net.vd[static_cast<std::size_t>(v)]->id = "v" + IntToString(v);
        std::vector<MergeStep> merges;
        for (vint t = 1; t < n; ++t)
            merges.push_back({static_cast<double>(t), t == 1 ? 1 : -(t - 1), t + 1});
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        hier& tree = *s.CurrentHierarchy;
        tree.dimen = n;
        tree.vsebina = "1. Chain (" + IntToString(n) + ")";
        BuildMergeTree(tree, merges);
        return tree;
    }
    std::string Eps(const std::string& name = "d.eps", int labels = 1) {
        EXPECT_TRUE(ExportDendrogram(s, Path(name), labels, false, ""));
        return ReadBytes(Path(DendrogramBaseName(name) + ".eps"));
    }
    static void ExpectPieces(const std::string& text, std::initializer_list<const char*> pieces) {
        for (const char* piece : pieces)
            EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
};

TEST_F(DendrogramExportTest, ThreeLeavesGeometryAndLog) {
    Chain(3).k->ime = "Root [2.00]";
    s.CurrentNetwork->vd[3]->id = "c(x)";
    const std::string eps = Eps();
    // n = 3: step 183, font 15, H = 579; leaves at 386, 203, 20, labels 5 lower.
    ExpectPieces(eps,
                 {"%!PS-Adobe-3.0 EPSF-3.0\r\n", "%%Title: 1. Chain (3)\r\n",
                  "%%BoundingBox: 0 0 465 629\r\n", "% height = 579\r\n", "% step = 183\r\n",
                  "% h = 15\r\n", "% dmax = 2.00\r\n", "/Helvetica 20 selectfont\r\n",
                  "    0 609 moveto\r\n(Vanzo  [0.00,2.00]) show\r\n325 609 moveto\r\n"
                  "    0 584 moveto\r\n/Helvetica 15 selectfont\r\n    1 setlinewidth\r\n",
                  "    0 381 moveto  ( v1        ) show ", "    0 15 moveto  ( c{x}      ) show ",
                  "95 203 moveto 270 203 lineto 270 386 lineto 95 386 lineto stroke",
                  "95 20 moveto 445 20 lineto 445 294 lineto 270 294 lineto stroke",
                  "445 157 moveto 445 157 lineto stroke \r\n showpage\r\n% end end\r\n"});
    EXPECT_EQ(LastLog(), "H 1 HIERDENDROEPS 1 \"" + Path("d") + ".eps\" 1 (3)");
    // The working line became the finished one.
    std::vector<std::string> creating;
    for (const std::string& line : ReportLines())
        if (line.starts_with(" Creating "))
            creating.push_back(line.substr(0, 42));
    EXPECT_EQ(creating, std::vector<std::string>{" Creating d.eps....finished. Time needed: "});
    // The inner nodes keep their new numbers, the root first.
    const hier& tree = *s.CurrentHierarchy;
    EXPECT_EQ(tree.k->id, InnerNodeBase + 1);
    EXPECT_EQ(tree.k->naprej->id, InnerNodeBase + 2);
    // Numbers in place of labels.
    ExpectPieces(Eps("n.eps", 2), {"    0 381 moveto  (          1) show "});
}

TEST_F(DendrogramExportTest, SettingsOfFortyAndHundredLeaves) {
    Chain(40);
    // Defaults: step 13, font 12, H = 550, leaves 527 down to 20.
    ExpectPieces(Eps(),
                 {"%%BoundingBox: 0 0 465 600\r\n", "% step = 13\r\n", "% h = 12\r\n",
                  "    0 523 moveto  ( v1        ) show ", "    0 16 moveto  ( v40       ) show "});
    Chain(100);
    ExpectPieces(Eps(), {"% step = 8\r\n", "% h = 7\r\n"});
    s.Options.Edit3 = "5";
    s.Options.Edit9 = "50";
    ExpectPieces(Eps(), {"% step = 8\r\n", "% dmax = 50.00\r\n"});
}

TEST_F(DendrogramExportTest, GhostscriptRendersThePictures) {
    if (!IsRegularFile("/usr/bin/gs")) {
        GTEST_SKIP() << "ghostscript is not installed";
    }
    for (const vint n : {2, 3, 40}) {
        Chain(n);
        const std::string name = Path("g" + IntToString(n) + ".eps");
        ASSERT_TRUE(ExportDendrogram(s, name, 1, false, "")) << n;
        EXPECT_EQ(RunAndWait({"/usr/bin/gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER",
                              "-sDEVICE=nullpage", name}),
                  0)
            << n;
    }
}

TEST_F(DendrogramExportTest, FileNames) {
    Chain(3);
    EXPECT_TRUE(ExportDendrogram(s, Path("tree.html"), 1, false, ""));
    EXPECT_TRUE(FileExists(Path("tree.html.eps")));
    EXPECT_FALSE(ExportDendrogram(s, Path("none/tree.eps"), 1, false, ""));
    EXPECT_NE(Messages().back().find("It is not possible to write to file "), std::string::npos);
    EXPECT_EQ(LastLog().find(Path("none")), std::string::npos);
}

TEST_F(DendrogramExportTest, TreesNotOfBinaryFormAreRefused) {
    const std::string warning = "Exporting dendrograms to EPS works only for binary hierarchies!";
    // A root with three children; then an inner node with one child; then
    // a leaf holding two vertices. None writes a file or a Report line.
    const auto refused = [&](const char* what) {
        const std::size_t before = ReportLines().size();
        EXPECT_FALSE(ExportDendrogram(s, Path("w.eps"), 1, false, "")) << what;
        EXPECT_EQ(Messages().back(), warning) << what;
        EXPECT_EQ(ReportLines().size(), before) << what;
        EXPECT_FALSE(FileExists(Path("w.eps"))) << what;
    };
    hier& wide = Chain(3);
    vozel* extra = AddChildNode(wide.k, "v9", "", 3, 1, NodePlain, 1);
    AppendToRing(extra->cluster, 3);
    refused("three children");
    hier& single = Chain(3);
    vozel* pair = single.k->naprej;
    FreeHierarchyNodes(pair->naprej->desno);
    pair->naprej->desno = nullptr;
    refused("one child");
    hier& doubled = Chain(3);
    AppendToRing(doubled.k->naprej->desno->cluster, 1);
    refused("two vertices in a leaf");
}

TEST_F(DendrogramExportTest, InkscapeCommandLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(EpsToSvgArguments("ink", 0, "a.eps", "a.svg"),
              (V{"ink", "-z", "-f", "a.eps", "-l", "a.svg"}));
    EXPECT_EQ(SvgToPdfArguments("ink", 0, "a.svg", "a.pdf"),
              (V{"ink", "-z", "-f", "a.svg", "-A", "a.pdf"}));
    EXPECT_EQ(EpsToSvgArguments("ink", 10, "a b.eps", "a b.svg"),
              (V{"ink", "--export-type=svg", "-l", "a b.eps", "--export-filename=a b.svg"}));
    EXPECT_EQ(EpsToSvgArguments("ink", 14, "a.eps", "a.svg"),
              (V{"ink", "--export-type=svg", "-l", "a.eps", "--export-filename=a.svg",
                 "--pdf-font-strategy=substitute"}));
    EXPECT_EQ(SvgToPdfArguments("ink", 13, "a.svg", "a.pdf"),
              (V{"ink", "--export-type=pdf", "a.svg", "--export-filename=a.pdf"}));
}

TEST_F(DendrogramExportTest, SvgWithoutInkscapeKeepsTheEps) {
    Chain(3);
    EXPECT_TRUE(ExportDendrogram(s, Path("d.svg"), 1, true, Path("no-inkscape")));
    EXPECT_EQ(Messages().back(),
              Path("no-inkscape") + "\ndoes not exist. Check: \"Tools / Inkscape\"");
    const std::string eps = ReadBytes(Path("dtmp.eps"));
    // The SVG road writes numbers and the program's font.
    ExpectPieces(eps, {"/Arial 20 selectfont", "    0 381 moveto  (1) show "});
    for (const char* none : {"d.svg", "d.pdf", "dtmp.pdf", "dtmp.svg"})
        EXPECT_FALSE(FileExists(Path(none))) << none;
    EXPECT_EQ(LastLog(), "H 1 HIERDENDROSVG 1 \"" + Path("d") + ".svg\" 1 (3)");
    // The font name from the settings is a PostScript name only.
    s.FontName = "x(INJECTED)print/Arial";
    EXPECT_TRUE(ExportDendrogram(s, Path("e.svg"), 1, true, Path("no-inkscape")));
    ExpectPieces(ReadBytes(Path("etmp.eps")), {"/xINJECTEDprintArial 20 selectfont"});
}

// A stand-in for Inkscape 1.2: it answers -V and writes, for an SVG
// export, a plain SVG of the form Inkscape writes for the picture's texts
// (title, then one text per leaf), for a PDF export a small PDF.
std::string FakeInkscape(const std::string& folder) {
    const std::string svg = JoinPath(folder, "canned.svg");
    TextFileWriter w;
    EXPECT_TRUE(w.Open(svg, {TextEncoding::Utf8, LineEnd::Lf}));
    for (const char* line :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"465\" height=\"629\">", "  <text",
          "     id=\"text1\"><tspan", "       x=\"0\"",
          "       id=\"tspan1\">Vanzo  [0.00,2.00]</tspan></text>", "  <text",
          "     id=\"text2\"><tspan", "       x=\"0 6.5\"", "       id=\"tspan2\">1</tspan></text>",
          "  <text", "     id=\"text3\"><tspan", "       x=\"0 6.5\"",
          "       id=\"tspan3\">2</tspan></text>", "  <path d=\"M 95,203 H 270\" />", "</svg>"})
        w.WriteLine(line);
    EXPECT_TRUE(w.Close());
    const std::string script = JoinPath(folder, "inkscape");
    EXPECT_TRUE(w.Open(script, {TextEncoding::Utf8, LineEnd::Lf}));
    w.WriteLine("#!/bin/sh");
    w.WriteLine("if [ \"$1\" = -V ]; then echo 'Inkscape 1.2.2 (stand-in)'; exit 0; fi");
    w.WriteLine(
        "for a in \"$@\"; do case \"$a\" in --export-filename=*) out=\"${a#*=}\";; esac; done");
    w.WriteLine("case \"$1\" in --export-type=svg) cp '" + svg +
                "' \"$out\";; *) echo '%PDF-1.4' > \"$out\";; esac");
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(RunAndWait({"/bin/chmod", "755", script}), 0);
    return script;
}

TEST_F(DendrogramExportTest, SvgWithLabelsAndPdf) {
    Chain(3);
    s.CurrentNetwork->vd[2]->id = "a<b&c's";
    ASSERT_TRUE(ExportDendrogram(s, Path("d.svg"), 1, true, FakeInkscape(folder)));
    EXPECT_TRUE(FileExists(Path("d.pdf")));
    EXPECT_FALSE(FileExists(Path("dtmp.eps")));
    EXPECT_FALSE(FileExists(Path("dtmp.svg")));
    const std::string svg = ReadBytes(Path("d.svg"));
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Title: 1. Net (3) -->\n", 0),
        0u);
    // The title and every leaf get x="0"; the other x lines go; the leaf
    // numbers become labels, written as XML text.
    ExpectPieces(svg, {"             x=\"0\">Vanzo  [0.00,2.00]</tspan></text>\n",
                       "             x=\"0\">v1</tspan></text>\n",
                       "             x=\"0\">a&#60;b&#38;c&#39;s</tspan></text>\n",
                       "<path d=\"M 95,203 H 270\" />"});
    EXPECT_EQ(svg.find("x=\"0 6.5\""), std::string::npos);
    if (IsRegularFile("/usr/bin/xmllint")) {
        EXPECT_EQ(RunAndWait({"/usr/bin/xmllint", "--noout", Path("d.svg")}), 0);
    }
    const std::vector<std::string>& report = ReportLines();
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& l) {
                               return l.rfind(" Creating d.pdf...finished. Time needed: ", 0) == 0;
                           }),
              report.end());
}

// Inkscape itself, without a display: the picture reaches it as a PDF page
// made by ghostscript. The SVG and the PDF show the EPS's page, the labels
// in place of the numbers and one path per bracket and the root's stem.
TEST_F(DendrogramExportTest, SvgAndPdfThroughInkscape) {
    const std::string inkscape = "/usr/bin/inkscape";
    if (!IsRegularFile(inkscape) || !IsRegularFile("/usr/bin/gs") || !HavePopplerTools()) {
        GTEST_SKIP() << "inkscape, ghostscript or the poppler tools are not installed";
    }
    const char* display = std::getenv("DISPLAY");
    const std::string kept = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    Chain(3).k->ime = "Root [2.00]";
    s.CurrentNetwork->vd[2]->id = "b&c";
    // The root's stem reaches the right end only below the maximum distance.
    s.Options.Edit9 = "3";
    ASSERT_TRUE(ExportDendrogram(s, Path("d.svg"), 1, true, inkscape));
    if (display != nullptr)
        setenv("DISPLAY", kept.c_str(), 1);
    ASSERT_TRUE(FileExists(Path("d.svg"))) << ::testing::PrintToString(Messages());
    for (const char* left : {"dtmp.eps", "dtmp.pdf", "dtmp.svg"})
        EXPECT_FALSE(FileExists(Path(left))) << left;
    EXPECT_EQ(RunAndWait({"/usr/bin/xmllint", "--noout", Path("d.svg")}), 0);
    const std::vector<std::string> words{"Vanzo", "[0.00,3.00]", "b&c", "v1", "v3"};
    const PictureFacts svg = SvgFacts(Path("d.svg"));
    EXPECT_NEAR(svg.width, 465, 0.01);
    EXPECT_NEAR(svg.height, 629, 0.01);
    std::vector<std::string> svgWords = svg.words;
    std::replace(svgWords.begin(), svgWords.end(), std::string("b&#38;c"), std::string("b&c"));
    std::sort(svgWords.begin(), svgWords.end());
    EXPECT_EQ(svgWords, words);
    EXPECT_EQ(svg.paths, 3);
    const PictureFacts pdf = PdfFacts(Path("d.pdf"), Path("page.svg"));
    EXPECT_NEAR(pdf.width, 465, 0.01);
    EXPECT_NEAR(pdf.height, 629, 0.01);
    EXPECT_EQ(pdf.words, words);
    EXPECT_EQ(pdf.paths, 3);
    std::vector<std::string> creating;
    for (const std::string& line : ReportLines())
        if (line.starts_with(" Creating "))
            creating.push_back(line.substr(0, 41));
    EXPECT_EQ(creating, (std::vector<std::string>{" Creating d.svg...finished. Time needed: ",
                                                  " Creating d.pdf...finished. Time needed: "}));
}

} // namespace
} // namespace vanzo
