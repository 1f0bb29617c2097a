// The matrix pictures as files: the vertex matrix and the cluster block
// matrix as EPS, rendered by ghostscript, and as SVG and PDF through
// Inkscape, checked with xmllint, rsvg-convert and ghostscript. Each check
// is skipped, with a message, when its program is missing.
#include "export/eps_render.h"
#include "export/matrix_export.h"
#include "platform/shell.h"
#include "platform/textfile.h"

#include <filesystem>

namespace vanzo {
namespace {

bool Have(const std::vector<std::string>& argv) {
    std::string out;
    return RunAndCapture(argv, out) == 0;
}

std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Utf8))
        return lines;
    std::string line;
    while (in.ReadLine(line))
        lines.push_back(line);
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class MatrixExportTest : public SessionTest {
protected:
    // Five vertices: an edge 1-2 of value 2, an arc 1->3 of value 1, a loop
    // at 4 of value -1 and an arc 5->1 of value 0.
    void SetUp() override {
        SessionTest::SetUp();
        net = &Network(5);
        if constexpr (FullVertexData) {
            SetDefaultVertexData(*net, "");
            const char* labels[] = {"", "a(b)c", "x&y<z", "back\\slash", "v4", "v5"};
            for (vint v = 1; v <= 5; ++v)
                net->vd[v]->id = labels[v];
        }
        AddLine(s, *net, 1, 2, 1, 1, 2, true);
        AddLine(s, *net, 1, 3, 1, 1, 1, false);
        AddLine(s, *net, 4, 4, 1, 1, -1, false);
        AddLine(s, *net, 5, 1, 1, 1, 0, false);
    }
    std::string Render(const std::string& eps) {
        Raster raster;
        std::string messages;
        EXPECT_TRUE(vanzo::Render(eps, folder, raster, messages)) << messages;
        return messages;
    }
    net1* net = nullptr;
};

TEST_F(MatrixExportTest, VertexMatrixEpsRendersAndLogs) {
    const std::string file = Path("m");
    ASSERT_TRUE(ExportMatrixCommand(s, file, 1, MatrixOrder::Original, false, ""));
    const std::string eps = file + ".eps";
    ASSERT_TRUE(FileExists(eps));
    EXPECT_EQ(LastLog(), "E 1 MATRIXEPS 0 0 1 \"" + eps + "\"");
    EXPECT_TRUE(Reported(" Creating m.eps....finished. Time needed: 0:00:00"));
    const std::vector<std::string> lines = FileLines(eps);
    EXPECT_EQ(lines.back(), " showpage");
    // The edge in rows 1 and 2, the arc only in row 1.
    EXPECT_TRUE(Contains(lines, "0.00 225 315 sqw"));
    EXPECT_TRUE(Contains(lines, "0.00 195 285 sqw"));
    EXPECT_TRUE(Contains(lines, "0.50 255 315 sqb"));
    if (FullVertexData) {
        EXPECT_TRUE(Contains(lines, "5 321 moveto (a{b}c) show"));
        EXPECT_TRUE(Contains(lines, "5 261 moveto (back\\\\slash) show"));
    } else {
        EXPECT_TRUE(Contains(lines, "5 321 moveto (         1) show"));
    }
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript (gs) is not installed";
    EXPECT_EQ(Render(eps), "");
}

TEST_F(MatrixExportTest, PermutationAndPartitionDrawBoundaries) {
    Partition({1, 1, 2, 2, 2});
    Permutation({5, 4, 3, 2, 1});
    const std::string file = Path("p.eps");
    ASSERT_TRUE(ExportMatrixCommand(s, file, 2, MatrixOrder::ByPermutationAndPartition, false, ""));
    EXPECT_EQ(LastLog(), "E 1 MATRIXEPS 1 1 2 \"" + file + "\"");
    const std::vector<std::string> lines = FileLines(file);
    // Rows 5 4 3 | 2 1: one boundary above the fourth row and one left of
    // the fourth column.
    EXPECT_TRUE(Contains(lines, "Blue setcmykcolor"));
    EXPECT_TRUE(Contains(lines, "Solid 165 255 360 255 se"));
    EXPECT_TRUE(Contains(lines, "Solid 285 165 285 360 se"));
    // Label colours by cluster: the first row label and every change.
    s.Options.UsePartitionColorsforVertexLabels1 = true;
    ASSERT_TRUE(ExportMatrixCommand(s, file, 2, MatrixOrder::ByPermutationAndPartition, false, ""));
    const std::vector<std::string> coloured = FileLines(file);
    const auto label =
        std::find(coloured.begin(), coloured.end(), "5 321 moveto (         5) show");
    ASSERT_NE(label, coloured.end());
    EXPECT_TRUE(label[-1].ends_with(" setcmykcolor"));
    EXPECT_EQ(std::count(label[-1].begin(), label[-1].end(), ' '), 4) << label[-1];
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript (gs) is not installed";
    EXPECT_EQ(Render(file), "");
}

TEST_F(MatrixExportTest, RefusalsShowTheirMessage) {
    Permutation({1, 1, 3, 4, 5});
    EXPECT_FALSE(ExportMatrixCommand(s, Path("x"), 1, MatrixOrder::ByPermutation, false, ""));
    Partition({1, 2});
    EXPECT_FALSE(ExportMatrixWithClustersCommand(s, Path("y"), 1, 0, 0, 1, false, ""));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"This is not a valid Permutation.",
                                        "Network and Partition of equal size needed."}));
    EXPECT_FALSE(FileExists(Path("x.eps")));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(MatrixExportTest, BlockMatrixEpsRendersAndLogs) {
    Partition({1, 1, 2, 2, 3});
    const std::string file = Path("b.eps");
    ASSERT_TRUE(ExportMatrixWithClustersCommand(s, file, 1, 2, 0, 1, false, ""));
    EXPECT_EQ(LastLog(), "E 1 MATRIXCLUEPS 1 2 0 1 1 \"" + file + "\"");
    EXPECT_TRUE(Reported("Number of lines among clusters and vertices in selected clusters:"));
    EXPECT_TRUE(Reported(
        "Density (structural) of lines among clusters and vertices in selected clusters:"));
    const std::vector<std::string> lines = FileLines(file);
    EXPECT_EQ(lines.back(), " showpage");
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript (gs) is not installed";
    EXPECT_EQ(Render(file), "");
}

// A script in place of Inkscape: it answers, exits with a status and
// writes nothing.
std::string Script(const std::string& path, const std::string& body) {
    TextFileWriter out;
    EXPECT_TRUE(out.Open(path, {TextEncoding::Utf8, LineEnd::Lf}));
    out.WriteLine("#!/bin/sh");
    out.WriteLine(body);
    EXPECT_TRUE(out.Close());
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Inkscape makes the SVG of the picture and the PDF of the SVG; the SVG gets
// the labels back as the network has them, escaped for XML. Inkscape 1.2
// imports an EPS only through a dialog of its PostScript input, which needs
// a display; the Inkscape the commands start is therefore a script that
// hands Inkscape the picture as a PDF made by ghostscript (the same page),
// and passes every other argument on. What Inkscape writes is real.
class MatrixSvgTest : public MatrixExportTest {
protected:
    void SetUp() override {
        MatrixExportTest::SetUp();
        if (!Have({"inkscape", "--version"}))
            GTEST_SKIP() << "inkscape is not installed";
        if (!HaveGhostscript())
            GTEST_SKIP() << "ghostscript (gs) is not installed";
        inkscape = Script(Path("inkscape-eps"), R"(unset DISPLAY WAYLAND_DISPLAY
export HOME=")" + folder + R"("
n=$#; i=0
while [ $i -lt $n ]; do
  a=$1; shift; i=$((i+1))
  case "$a" in
    *.eps) p="${a%.eps}-page.pdf"
           gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pdfwrite -sOutputFile="$p" "$a" || exit 1
           a=$p ;;
  esac
  set -- "$@" "$a"
done
exec inkscape "$@" 2>/dev/null)");
    }
    void CheckSvgAndPdf(const std::string& base) {
        const std::string svg = base + ".svg";
        ASSERT_TRUE(FileExists(svg))
            << ::testing::PrintToString(Messages()) << ::testing::PrintToString(ReportLines());
        EXPECT_FALSE(FileExists(base + "tmp.eps"));
        EXPECT_FALSE(FileExists(base + "tmp.svg"));
        std::string out;
        if (Have({"xmllint", "--version"})) {
            EXPECT_EQ(RunAndCapture({"xmllint", "--noout", svg}, out, {}, true), 0) << out;
        } else {
            std::cout << "xmllint is not installed: the SVG is not parsed\n";
        }
        if (Have({"rsvg-convert", "--version"})) {
            EXPECT_EQ(RunAndCapture({"rsvg-convert", "-o", base + ".png", svg}, out, {}, true), 0)
                << out;
        } else {
            std::cout << "rsvg-convert is not installed: the SVG is not rendered\n";
        }
        const std::string pdf = base + ".pdf";
        ASSERT_TRUE(FileExists(pdf));
        EXPECT_GT(FileSize(pdf), 0);
        EXPECT_EQ(
            RunAndCapture({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", pdf},
                          out, {}, true),
            0)
            << out;
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    }
    std::string inkscape;
};

TEST_F(MatrixSvgTest, VertexMatrixSvgAndPdf) {
    const std::string file = Path("m.svg");
    ASSERT_TRUE(ExportMatrixCommand(s, file, 1, MatrixOrder::Original, true, inkscape));
    EXPECT_EQ(LastLog(), "E 1 MATRIXSVG 0 0 1 \"" + file + "\"");
    CheckSvgAndPdf(Path("m"));
    const std::string text = ReadBytes(Path("m.svg"));
    // The labels as the network has them (Inkscape read them as "a{b}c"),
    // unless this Inkscape stored the texts as paths.
    if (FullVertexData && text.find("</tspan><") != std::string::npos) {
        EXPECT_NE(text.find(">a(b)c</tspan>"), std::string::npos);
        EXPECT_NE(text.find(">x&#38;y&#60;z</tspan>"), std::string::npos);
        EXPECT_EQ(text.find("a{b}c"), std::string::npos);
    } else if (FullVertexData) {
        EXPECT_TRUE(Reported("  Labels stored as paths. "));
    }
    EXPECT_TRUE(text.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Title: 1. Net (5) -->"));
}

TEST_F(MatrixSvgTest, BlockMatrixSvgAndPdf) {
    Partition({1, 1, 2, 2, 3});
    const std::string file = Path("b.svg");
    ASSERT_TRUE(ExportMatrixWithClustersCommand(s, file, 1, 2, 2, 2, true, inkscape));
    EXPECT_EQ(LastLog(), "E 1 MATRIXCLUSVG 1 2 2 2 1 \"" + file + "\"");
    CheckSvgAndPdf(Path("b"));
}

TEST_F(MatrixExportTest, MissingInkscapeKeepsThePicture) {
    ASSERT_TRUE(
        ExportMatrixCommand(s, Path("m.svg"), 2, MatrixOrder::Original, true, Path("none")));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              Path("none") + "\ndoes not exist. Check: \"Tools / Inkscape\""});
    EXPECT_TRUE(FileExists(Path("mtmp.eps")));
    EXPECT_FALSE(FileExists(Path("m.svg")));
}

TEST_F(MatrixExportTest, InkscapeThatMakesNoSvgIsReported) {
    const std::string exe = Script(Path("broken"), "exit 1");
    ASSERT_TRUE(ExportMatrixCommand(s, Path("m.svg"), 1, MatrixOrder::Original, true, exe));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Problems transforming EPS to SVG. Check: \"Tools / Inkscape\""});
    EXPECT_FALSE(FileExists(Path("mtmp.eps")));
    EXPECT_FALSE(FileExists(Path("m.svg")));
    EXPECT_FALSE(FileExists(Path("m.pdf")));
}

} // namespace
} // namespace vanzo
