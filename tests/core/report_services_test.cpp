/*
 * Covers the services around reports and output: fixed-width vertex labels, PostScript text lines,
 * partition symbols, network combo boxes, folder probing, Inkscape detection and turning an EPS
 * into a PDF page. The label and combo tests work on a local Session that holds their networks.
 * The tests that need real files build them in a temporary folder and delete it at the end.
 */
#include "core/report/report_services.h"

#include "core/frame/eps_page_pdf.h"
#include "core/frame/outside_programs.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/report/object_combos.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace vanzo {
namespace {

TEST(PadVertexLabel, CutAndFilledInCharacters) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    SetDefaultVertexData(*s.CurrentNetwork, "");
    s.CurrentNetwork->vd[1]->id = "Fourteen chars";
    s.CurrentNetwork->vd[2]->id = "ab";
    // The ten accented letters take two bytes each in UTF-8, so a cut by bytes would keep only
    // five of them.
    s.CurrentNetwork->vd[3]->id = "čćžšđČĆŽŠĐxyz";
    EXPECT_EQ(PadVertexLabelTo10(s, 1), "Fourteen c");
    EXPECT_EQ(PadVertexLabelTo10(s, 2), "ab        ");
    EXPECT_EQ(PadVertexLabelTo10(s, 3), "čćžšđČĆŽŠĐ");
    EXPECT_EQ(PadVertexLabelToWidth(s, 2, 4), "ab  ");
    EXPECT_EQ(PadVertexLabelToWidth(s, 2, 0), "");
}

TEST(PostScriptText, ShowLine) {
    // The label is set right in the given width after one fixed blank: five spaces fill "Label" to
    // 10, which makes six in all. A longer label is cut to the width.
    EXPECT_EQ(PostScriptTextLine(120, "Label", 10), "    0 120 moveto  (      Label) show ");
    EXPECT_EQ(PostScriptTextLine(5, "A long label", 4), "    0 5 moveto  ( A lo) show ");
    // A label cannot end its string: a closing backslash is escaped.
    EXPECT_EQ(PostScriptTextLine(5, "ab\\", 4), "    0 5 moveto  (  ab\\\\) show ");
    // Padding is counted before escaping: three characters get one space to reach 4, and the added
    // backslash does not count.
    EXPECT_EQ(PostScriptTextLine(5, "a)b", 4), "    0 5 moveto  (  a\\)b) show ");
}

TEST(DefaultSymbols, TenCharacters) {
    Session s;
    SetDefaultSymbols(s);
    EXPECT_EQ(s.PartitionSymbols, "■●◆★✾☺❉☼♀♂");
}

TEST(ObjectCombos, FillShowsTheLastAndRefreshKeepsTheSelection) {
    Session s;
    Form f{"Form1"};
    ComboBox box{f, "Relations"};
    net1* current = nullptr;
    // With no networks the pointer stays null and the box shows no selection, index -1 and empty
    // text.
    FillNetworkCombo(s, current, box);
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(box.ItemIndex, -1);
    EXPECT_EQ(box.Text, "");
    net1 *a = nullptr, *b = nullptr;
    NewNetwork(s, a, 2, 0);
    a->vsebina = "1. A (2)";
    NewNetwork(s, b, 2, 0);
    b->vsebina = "2. B (2)";
    // The pointer is passed by reference and moves to the last network, together with the selected
    // index.
    FillNetworkCombo(s, current, box);
    EXPECT_EQ(current, b);
    EXPECT_EQ(box.Items, (std::vector<std::string>{"1. A (2)", "2. B (2)"}));
    EXPECT_EQ(box.ItemIndex, 1);
    EXPECT_EQ(box.Text, "2. B (2)");

    box.ItemIndex = 0;
    a->vsebina = "1. A renamed (2)";
    net1* net = a;
    // With false the first entry stays selected although it is not the last, and its changed title
    // is read again into both the list and the shown text.
    RefreshNetworkCombo(s, net, box, false);
    EXPECT_EQ(net, a);
    EXPECT_EQ(box.ItemIndex, 0);
    EXPECT_EQ(box.Items[0], "1. A renamed (2)");
    EXPECT_EQ(box.Text, "1. A renamed (2)");

    net1* c = nullptr;
    NewNetwork(s, c, 1, 0);
    c->vsebina = "3. C (1)";
    // With true the box moves on to the newly added network instead of staying at the first entry.
    RefreshNetworkCombo(s, c, box, true);
    EXPECT_EQ(box.Items.size(), 3u);
    EXPECT_EQ(box.Text, "3. C (1)");
}

TEST(FolderWriteTest, MissingAndWritableFolders) {
    // A folder that does not exist is reported as write protected, so callers get one answer for
    // both cases.
    EXPECT_TRUE(IsFolderWriteProtected("/nonexistent/folder/here"));
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-rw-");
    EXPECT_FALSE(IsFolderWriteProtected(folder));
    EXPECT_TRUE(DeleteFolder(folder)); // the probe left nothing behind
}

TEST(InkscapeVersion, ClassesAndPortable) {
    std::string line;
    // Only the file name counts: a folder named portable runs the program.
    EXPECT_EQ(InkscapeVersion("/nonexistent/InkscapePortable/inkscape", line), 0);
    // This file does not exist either, yet the result is 14: the portable program is recognised by
    // its file name, ignoring case, without an answer from it.
    EXPECT_EQ(InkscapeVersion("/opt/x/InkScapePORTABLE.exe", line), 14);
    EXPECT_EQ(line, "Inkscape Portable");
    EXPECT_EQ(InkscapeVersionClass("Inkscape 1.4.2 (ebf0e940, 2025-05-08)"), 14);
    EXPECT_EQ(InkscapeVersionClass("Inkscape 1.3.2 (091e20e, 2023-11-25)"), 13);
    // The class is not simply the version digits: 1.2 gives 10, while 1.3 and 1.4 give 13 and 14.
    // Version 0.92 and an empty line give 0.
    EXPECT_EQ(InkscapeVersionClass("Inkscape 1.2 (dc2aedaf03, 2022-05-15)"), 10);
    EXPECT_EQ(InkscapeVersionClass("Inkscape 0.92.4"), 0);
    EXPECT_EQ(InkscapeVersionClass(""), 0);
}

TEST(InkscapeVersion, ReadsTheAnswerThroughAPipe) {
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-ink-");
    const std::string exe = JoinPath(folder, "my inkscape");
    // A shell script stands in for Inkscape and answers only to -V. The space in its name checks
    // that the path reaches the system as one word. The unnamed stream closes at the end of the
    // statement, so the script is complete before it is run.
    std::ofstream(exe)
        << "#!/bin/sh\n[ \"$1\" = -V ] && echo 'Inkscape 1.3.2 (091e20e, 2023-11-25)'"
           " && echo second\n";
    ::chmod(exe.c_str(), 0755);
    std::string line;
    EXPECT_EQ(InkscapeVersion(exe, line), 13);
    // Only the first line of the answer is kept, without its line break; the script also prints
    // "second".
    EXPECT_EQ(line, "Inkscape 1.3.2 (091e20e, 2023-11-25)");
    // A program that cannot be started must also clear the line left by the call before.
    EXPECT_EQ(InkscapeVersion(JoinPath(folder, "none"), line), 0);
    EXPECT_EQ(line, "");
    DeleteFolderTree(folder);
}

// The PDF page Inkscape imports in place of an EPS: the bounding box is the
// page; a "%" in the name stays a "%"; a failed run leaves no file.
TEST(EpsPagePdf, BoundingBoxIsThePage) {
    if (!IsRegularFile("/usr/bin/gs"))
        GTEST_SKIP() << "ghostscript is not installed";
    // The space and %d in the folder name and the leading hyphen in the file names could be taken
    // for separators, page number patterns or options on a Ghostscript command line.
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-gs %d-");
    const std::string eps = JoinPath(folder, "-p.eps");
    std::ofstream(eps) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 100\n"
                          "10 10 moveto 190 90 lineto stroke\nshowpage\n";
    const std::string pdf = JoinPath(folder, "-p%1d.pdf");
    // ASSERT ends the test here on failure, since the checks below read the PDF.
    ASSERT_TRUE(MakeEpsPagePdf(eps, pdf));
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(bytes.find("/MediaBox [0 0 200 100]"), std::string::npos);
    // The undefined word makes the PostScript run fail. The PDF of the first run still exists at
    // this point, so the failed call has to remove that one as well.
    std::ofstream(eps) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 20 10\nnosuchword\n";
    EXPECT_FALSE(MakeEpsPagePdf(eps, pdf));
    EXPECT_FALSE(FileExists(pdf));
    DeleteFolderTree(folder);
}

} // namespace
} // namespace vanzo
