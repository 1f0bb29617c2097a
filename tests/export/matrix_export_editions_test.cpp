// The matrix pictures as files: the vertex matrix and the cluster block
// matrix as EPS, rendered by ghostscript, and as SVG and PDF through
// Inkscape, checked with xmllint, rsvg-convert and ghostscript. Each check
// is skipped, with a message, when its program is missing.
#include "export/eps_render.h"
#include "export/matrix_export.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/textfile.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "support/picture_facts.h"

namespace vanzo {
namespace {

// A tool counts as present when its command, here a call for its version, ends with status 0.
bool Have(const std::vector<std::string>& argv) {
    std::string out;
    return RunAndCapture(argv, out) == 0;
}

// A file that can't be opened gives an empty list, so a test must know that the export succeeded
// before it takes back() of the result.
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

// Compares whole lines, so blanks and the number of decimals count as well.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class MatrixExportTest : public SessionTest {
protected:
    // Five vertices: an edge 1-2 of value 2, an arc 1->3 of value 1, a loop
    // at 4 of value -1 and an arc 5->1 of value 0.
    void SetUp() override {
        // The base class sets up the session first, since the network is made in it.
        SessionTest::SetUp();
        net = &Network(5);
        if (FullVertexData) {
            SetDefaultVertexData(*net, "");
            // Index 0 is a filler, as vertices count from 1. The first three labels hold
            // characters with a meaning of their own in PostScript strings or in XML: parentheses,
            // & and <, and the backslash.
            const char* labels[] = {"", "a(b)c", "x&y<z", "back\\slash", "v4", "v5"};
            for (vint v = 1; v <= 5; ++v)
                net->vd[v]->id = labels[v];
        }
        AddLine(s, *net, 1, 2, 1, 1, 2, true);
        AddLine(s, *net, 1, 3, 1, 1, 1, false);
        AddLine(s, *net, 4, 4, 1, 1, -1, false);
        AddLine(s, *net, 5, 1, 1, 1, 0, false);
    }
    // Gives back the messages of the renderer, which the tests expect to be empty. The member
    // hides the free function of the same name, so the call inside has to be qualified.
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
    // The name has no extension: the command adds .eps, and the log holds the completed name.
    ASSERT_TRUE(
        ExportMatrixCommand(s, file, MatrixLabels::Labels, MatrixOrder::Original, false, ""));
    const std::string eps = file + ".eps";
    ASSERT_TRUE(FileExists(eps));
    EXPECT_EQ(LastLog(), "E 1 MATRIXEPS 0 0 1 \"" + eps + "\"");
    EXPECT_TRUE(Reported(" Creating m.eps....finished. Time needed: 0:00:00"));
    const std::vector<std::string> lines = FileLines(eps);
    EXPECT_EQ(lines.back(), " showpage");
    // The edge in rows 1 and 2, the arc only in row 1.
    EXPECT_TRUE(Contains(lines, "0.00 225 315 sqw"));
    // Cells are 30 apart, with column 1 at x = 195 and row 1 at y = 315. Row 2, column 1 is
    // therefore at 195, 285, and the arc 1->3 at 195 + 60 = 255, 315. The shade is 0.00 for the
    // largest value 2 and 0.50 for value 1.
    EXPECT_TRUE(Contains(lines, "0.00 195 285 sqw"));
    EXPECT_TRUE(Contains(lines, "0.50 255 315 sqb"));
    if (FullVertexData) {
        // Parentheses delimit a PostScript string, so the label gets braces in their place, and a
        // backslash is doubled. Label 3 stands two rows below the first: 321 - 60 = 261.
        EXPECT_TRUE(Contains(lines, "5 321 moveto (a{b}c) show"));
        EXPECT_TRUE(Contains(lines, "5 261 moveto (back\\\\slash) show"));
    } else {
        EXPECT_TRUE(Contains(lines, "5 321 moveto (         1) show"));
    }
    // Comes after the checks of the text, which need no program, because a skip leaves the test at
    // once.
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript (gs) is not installed";
    EXPECT_EQ(Render(eps), "");
}

TEST_F(MatrixExportTest, PermutationAndPartitionDrawBoundaries) {
    Partition({1, 1, 2, 2, 2});
    // Reverses the order, so vertices 5, 4 and 3 of cluster 2 come before 2 and 1 of cluster 1.
    Permutation({5, 4, 3, 2, 1});
    const std::string file = Path("p.eps");
    ASSERT_TRUE(ExportMatrixCommand(s, file, MatrixLabels::Numbers,
                                    MatrixOrder::ByPermutationAndPartition, false, ""));
    EXPECT_EQ(LastLog(), "E 1 MATRIXEPS 1 1 2 \"" + file + "\"");
    const std::vector<std::string> lines = FileLines(file);
    // Rows 5 4 3 | 2 1: one boundary above the fourth row and one left of
    // the fourth column.
    EXPECT_TRUE(Contains(lines, "Blue setcmykcolor"));
    // Row 4 is at y = 315 - 90 = 225 and its upper edge at 225 + 30 = 255. Column 4 starts at x =
    // 195 + 90 = 285. Both boundaries run from 165 to 360.
    EXPECT_TRUE(Contains(lines, "Solid 165 255 360 255 se"));
    EXPECT_TRUE(Contains(lines, "Solid 285 165 285 360 se"));
    // Label colours by cluster: the first row label and every change.
    s.Options.UsePartitionColorsforVertexLabels1 = true;
    ASSERT_TRUE(ExportMatrixCommand(s, file, MatrixLabels::Numbers,
                                    MatrixOrder::ByPermutationAndPartition, false, ""));
    const std::vector<std::string> coloured = FileLines(file);
    const auto label =
        std::find(coloured.begin(), coloured.end(), "5 321 moveto (         5) show");
    ASSERT_NE(label, coloured.end());
    // The colour is set on the line just above the label. Its four blanks separate the four CMYK
    // numbers and the operator.
    EXPECT_TRUE(label[-1].ends_with(" setcmykcolor"));
    EXPECT_EQ(std::count(label[-1].begin(), label[-1].end(), ' '), 4) << label[-1];
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript (gs) is not installed";
    EXPECT_EQ(Render(file), "");
}

TEST_F(MatrixExportTest, RefusalsShowTheirMessage) {
    // Vertex number 1 occurs twice and 2 is missing, so this is no permutation.
    Permutation({1, 1, 3, 4, 5});
    EXPECT_FALSE(ExportMatrixCommand(s, Path("x"), MatrixLabels::Labels, MatrixOrder::ByPermutation,
                                     false, ""));
    // Two values for five vertices. The bad permutation is still current, but the block matrix
    // complains only about the partition.
    Partition({1, 2});
    EXPECT_FALSE(ExportMatrixWithClustersCommand(s, Path("y"), MatrixLabels::Labels, 0, 0,
                                                 DensityKind::Structural, false, ""));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"This is not a valid Permutation.",
                                        "Network and Partition of equal size needed."}));
    EXPECT_FALSE(FileExists(Path("x.eps")));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(MatrixExportTest, BlockMatrixEpsRendersAndLogs) {
    Partition({1, 1, 2, 2, 3});
    const std::string file = Path("b.eps");
    ASSERT_TRUE(ExportMatrixWithClustersCommand(s, file, MatrixLabels::Labels, 2, 0,
                                                DensityKind::Structural, false, ""));
    // The 2 and 0 are the two numbers given to the command. The next field is 1 for the structural
    // density, where the Delta export below logs 2.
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
    // Line feeds only: with a carriage return the first line would name an interpreter that does
    // not exist.
    EXPECT_TRUE(out.Open(path, {TextEncoding::Utf8, LineEnd::Lf}));
    out.WriteLine("#!/bin/sh");
    out.WriteLine(body);
    EXPECT_TRUE(out.Close());
    // A newly written file is not executable, and the command has to be able to start it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Inkscape makes the SVG of the picture and the PDF of the SVG; the SVG gets
// the labels back as the network has them, escaped for XML. Inkscape runs
// without a display (it gets the picture as a PDF page made by ghostscript).
// The SVG and the PDF have the EPS's page, the same words and the same
// number of paths.
class MatrixSvgTest : public MatrixExportTest {
protected:
    // A skip here keeps the test body from running, but TearDown still runs. DISPLAY is therefore
    // removed last, after all the skips, and display_ stays empty when nothing was removed.
    void SetUp() override {
        MatrixExportTest::SetUp();
        if (!IsRegularFile(inkscape))
            GTEST_SKIP() << "inkscape is not installed";
        if (!HaveGhostscript() || !HavePopplerTools())
            GTEST_SKIP() << "ghostscript or the poppler tools are not installed";
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr) {
            // Copied before unsetenv, which may make the pointer from getenv invalid.
            display_ = display;
            unsetenv("DISPLAY");
        }
    }
    void TearDown() override {
        if (!display_.empty())
            setenv("DISPLAY", display_.c_str(), 1);
        MatrixExportTest::TearDown();
    }
    // The page of the EPS the same command writes.
    std::pair<double, double> EpsPage(const std::function<bool(const std::string&)>& eps) {
        // Written under a name of its own, so that it can't be taken for one of the files that the
        // SVG export makes or deletes.
        EXPECT_TRUE(eps(Path("page.eps")));
        for (const std::string& line : FileLines(Path("page.eps")))
            if (line.starts_with("%%BoundingBox: 0 0 ")) {
                // The prefix has 19 characters. As the box starts at 0 0, the two numbers left are
                // the width and the height. Without such a line the result is 0, 0, which
                // CheckSvgAndPdf rejects.
                std::istringstream in(line.substr(19));
                double w = 0, h = 0;
                in >> w >> h;
                return {w, h};
            }
        return {0, 0};
    }
    // Compares the two files with the page of the EPS and with each other. An ASSERT in here
    // leaves only this function, so the calling test goes on after it.
    void CheckSvgAndPdf(const std::string& base, std::pair<double, double> page) {
        const std::string svg = base + ".svg";
        ASSERT_TRUE(FileExists(svg))
            << ::testing::PrintToString(Messages()) << ::testing::PrintToString(ReportLines());
        // The steps between the EPS and the final files must leave none of their temporary files
        // behind.
        for (const char* left : {"tmp.eps", "tmp.pdf", "tmp.svg"})
            EXPECT_FALSE(FileExists(base + left)) << left;
        std::string out;
        if (Have({"xmllint", "--version"})) {
            EXPECT_EQ(RunAndCapture({"xmllint", "--noout", svg}, out, {}, true), 0) << out;
        } else {
            // Only a note and no skip, so that the remaining checks still run without this
            // program.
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
        const PictureFacts inSvg = SvgFacts(svg);
        const PictureFacts inPdf = PdfFacts(pdf, base + "-page.svg");
        EXPECT_GT(page.first, 0);
        EXPECT_NEAR(inSvg.width, page.first, 0.01);
        EXPECT_NEAR(inSvg.height, page.second, 0.01);
        EXPECT_NEAR(inPdf.width, page.first, 0.01);
        EXPECT_NEAR(inPdf.height, page.second, 0.01);
        // Without this, two pictures with no paths at all would pass the comparison that follows.
        EXPECT_GT(inSvg.paths, 0);
        EXPECT_EQ(inPdf.paths, inSvg.paths);
        // The words of the SVG still have character references where the PDF has the characters:
        // x&#38;y&#60;z has to become x&y<z. The replacement can change the order, so the list is
        // sorted again before it is compared.
        std::vector<std::string> words = inSvg.words;
        for (std::string& w : words)
            for (const auto& [ref, ch] : {std::pair{"&#38;", "&"}, {"&#60;", "<"}})
                for (std::size_t at = w.find(ref); at != std::string::npos; at = w.find(ref))
                    w.replace(at, std::string(ref).size(), ch);
        std::sort(words.begin(), words.end());
        EXPECT_EQ(inPdf.words, words);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    }
    const std::string inkscape = "/usr/bin/inkscape";
    // The value of DISPLAY that TearDown puts back; empty when there is nothing to restore.
    std::string display_;
};

TEST_F(MatrixSvgTest, VertexMatrixSvgAndPdf) {
    const auto page = EpsPage([this](const std::string& eps) {
        return ExportMatrixCommand(s, eps, MatrixLabels::Labels, MatrixOrder::Original, false, "");
    });
    const std::string file = Path("m.svg");
    ASSERT_TRUE(
        ExportMatrixCommand(s, file, MatrixLabels::Labels, MatrixOrder::Original, true, inkscape));
    EXPECT_EQ(LastLog(), "E 1 MATRIXSVG 0 0 1 \"" + file + "\"");
    CheckSvgAndPdf(Path("m"), page);
    // Read as bytes, because the last check of this test includes the line end after the XML
    // declaration.
    const std::string text = ReadBytes(Path("m.svg"));
    // The labels as the network has them (Inkscape read them as "a{b}c").
    if (FullVertexData) {
        EXPECT_NE(text.find(">a(b)c</tspan>"), std::string::npos);
        EXPECT_NE(text.find(">x&#38;y&#60;z</tspan>"), std::string::npos);
        EXPECT_EQ(text.find("a{b}c"), std::string::npos);
        const std::vector<std::string> words = PdfFacts(Path("m.pdf"), Path("p.svg")).words;
        // Each label occurs twice, once for its row and once for its column.
        for (const char* label : {"a(b)c", "x&y<z", "back\\slash", "v4", "v5"})
            EXPECT_EQ(std::count(words.begin(), words.end(), label), 2) << label;
    }
    // The labels have to stay text, or the searches for words above would find nothing.
    EXPECT_FALSE(Reported("  Labels stored as paths. "));
    EXPECT_TRUE(text.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Title: 1. Net (5) -->"));
}

TEST_F(MatrixSvgTest, BlockMatrixSvgAndPdf) {
    Partition({1, 1, 2, 2, 3});
    // The same arguments as for the SVG below, apart from the format, so both pictures must have
    // the same page.
    const auto page = EpsPage([this](const std::string& eps) {
        return ExportMatrixWithClustersCommand(s, eps, MatrixLabels::Labels, 2, 2,
                                               DensityKind::Delta, false, "");
    });
    const std::string file = Path("b.svg");
    ASSERT_TRUE(ExportMatrixWithClustersCommand(s, file, MatrixLabels::Labels, 2, 2,
                                                DensityKind::Delta, true, inkscape));
    EXPECT_EQ(LastLog(), "E 1 MATRIXCLUSVG 1 2 2 2 1 \"" + file + "\"");
    CheckSvgAndPdf(Path("b"), page);
}

TEST_F(MatrixExportTest, MissingInkscapeKeepsThePicture) {
    // Still succeeds without the program: the EPS is made first and stays under its temporary
    // name, while none of the later steps leaves a file.
    ASSERT_TRUE(ExportMatrixCommand(s, Path("m.svg"), MatrixLabels::Numbers, MatrixOrder::Original,
                                    true, Path("none")));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              Path("none") + "\ndoes not exist. Check: \"Tools / Inkscape\""});
    EXPECT_TRUE(FileExists(Path("mtmp.eps")));
    for (const char* none : {"m.svg", "m.pdf", "mtmp.pdf", "mtmp.svg"})
        EXPECT_FALSE(FileExists(Path(none))) << none;
}

TEST_F(MatrixExportTest, InkscapeThatMakesNoSvgIsReported) {
    // Unlike a missing program, this one starts and fails. The command again returns true, but
    // here the temporary EPS is deleted too.
    const std::string exe = Script(Path("broken"), "exit 1");
    ASSERT_TRUE(ExportMatrixCommand(s, Path("m.svg"), MatrixLabels::Labels, MatrixOrder::Original,
                                    true, exe));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Problems transforming EPS to SVG. Check: \"Tools / Inkscape\""});
    EXPECT_FALSE(FileExists(Path("mtmp.eps")));
    EXPECT_FALSE(FileExists(Path("m.svg")));
    EXPECT_FALSE(FileExists(Path("m.pdf")));
}

} // namespace
} // namespace vanzo
