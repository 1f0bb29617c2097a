// The Draw window's Export menu beyond the pictures: the hand-over to
// VOSviewer, the project file, the PDF through Inkscape, the JPEG options,
// the relations to draw and the settings keys of the menu.
#include "draw/draw_fixture.h"
#include "draw/project_append.h"
#include "draw/svg_export_command.h"
#include "draw/vosviewer_send.h"
#include "export/inkscape_pdf.h"
#include "platform/shell.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace vanzo {
namespace {

// Adds two helpers to the Draw fixture for tests that start a separate program, whose effects can
// only be seen later through the files it writes.
class ExportMenuTest : public DrawTest {
protected:
    // Network and export folders both point to the test's own folder, so files that the commands
    // name themselves, such as vos.net, are written there.
    void SetUp() override {
        DrawTest::SetUp();
        s.Net_Dir = folder;
        s.Export_Dir = folder;
    }
    // A small program that notes its arguments, one a line, in a file.
    std::string Recorder() {
        const std::string path = Path("recorder.sh");
        // The stream is a temporary and closes at the end of the statement; the script must be
        // complete and closed before it can be started. Quoting "$@" keeps an argument with spaces
        // on one line.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                   Path("args.txt") + "\"\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    // The started program runs on its own, so the file is polled for up to 600 * 100 ms, about a
    // minute. The extra pause lets the writer finish, since the file exists as soon as it is
    // opened.
    std::string WaitForFile(const std::string& path) {
        for (int i = 0; i < 600 && !FileExists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return ReadBytes(path);
    }
};

TEST_F(ExportMenuTest, VosviewerGetsTheShownObjectsAndTheLayoutStays) {
    net1& net = Placed({{0.1, 0.2}, {0.3, 0.9}});
    Vector({1, 2});
    form.VectorShown = true;
    const std::string exe = Recorder();
    form.Remembered.VosviewerProgram = exe;
    form.X.SendtoVosviewer1.OnClick();
    const std::string args = WaitForFile(Path("args.txt"));
    // No partition is shown, so no vos.clu is written and the arguments say -no_clustering with
    // view 2. With a partition, as in the direct call below, its file is passed and the view is 3.
    EXPECT_EQ(args, "-vanzo_network\n" + Path("vos.net") + "\n-vanzo_vector\n" + Path("vos.vec") +
                        "\n-no_clustering\n-view\n2\n");
    EXPECT_TRUE(FileExists(Path("vos.net")));
    EXPECT_TRUE(FileExists(Path("vos.vec")));
    EXPECT_FALSE(FileExists(Path("vos.clu")));
    // The y coordinates are mirrored only for the file, 0.2 becoming 1 - 0.2 = 0.8, so the network
    // must have its own values back afterwards.
    EXPECT_DOUBLE_EQ(net.vd[1]->y, 0.2);
    EXPECT_DOUBLE_EQ(net.vd[2]->y, 0.9);
    // The file holds the mirrored y.
    EXPECT_NE(ReadBytes(Path("vos.net")).find("0.8000"), std::string::npos);
    EXPECT_EQ(VosviewerArguments("/f", true, false),
              (std::vector<std::string>{"-vanzo_network", "/f/vos.net", "-vanzo_partition",
                                        "/f/vos.clu", "-view", "3"}));
}

TEST_F(ExportMenuTest, VosviewerKeepsExistingFilesUnlessAllowedAndTellsFailures) {
    Placed({{0.1, 0.2}, {0.3, 0.9}});
    const std::string mine = Path("vos.net");
    std::ofstream(mine) << "my own network";
    // The refusal answers the question about replacing vos.net, which the test has put there
    // beforehand.
    dialogs.AddAnswer("no");
    EXPECT_FALSE(SendToVosviewer(form, Recorder()));
    EXPECT_EQ(ReadBytes(mine), "my own network");
    // No program located, a located file that is gone, one that does not start.
    EXPECT_FALSE(SendToVosviewer(form, ""));
    EXPECT_EQ(dialogs.MessageTexts().back(), "Locate VOSviewer first.");
    EXPECT_FALSE(SendToVosviewer(form, Path("gone")));
    EXPECT_EQ(dialogs.MessageTexts().back().rfind(Path("gone") + "\ndoes not exist.", 0), 0u);
    const std::string notProgram = Path("plain.txt");
    std::ofstream(notProgram) << "text";
    // Here the program file exists, so the question does come up. The files are written before the
    // start is tried, which is why vos.net is replaced even though the start fails.
    dialogs.AddAnswer("yes");
    EXPECT_FALSE(SendToVosviewer(form, notProgram));
    EXPECT_EQ(dialogs.MessageTexts().back(), "Cannot start " + notProgram);
    EXPECT_NE(ReadBytes(mine), "my own network"); // allowed: replaced
}

TEST_F(ExportMenuTest, ProjectFileAppendsNeverTruncate) {
    net1& net = Placed({{0.1, 0.2}, {0.3, 0.9}});
    const std::string vnz = Path("p.vnz");
    EXPECT_FALSE(AppendNetworkToProjectFile(s, net, "", true));
    EXPECT_EQ(dialogs.MessageTexts().back(), "Select Vanzo project file first.");
    ASSERT_TRUE(AppendNetworkToProjectFile(s, net, vnz, true));
    EXPECT_EQ(dialogs.MessageTexts().back(), vnz + " generated.\nNetwork appended to " + vnz + ".");
    const std::string once = ReadBytes(vnz);
    // The file begins directly with the network, so a second append can be checked as the same
    // bytes written twice.
    EXPECT_EQ(once.rfind("*Network", 0), 0u);
    ASSERT_TRUE(AppendNetworkToProjectFile(s, net, vnz, false));
    const std::string twice = ReadBytes(vnz);
    // The earlier content must stay as an untouched beginning, followed by an identical copy of
    // the network.
    EXPECT_EQ(twice.substr(0, once.size()), once);
    EXPECT_EQ(twice.substr(once.size()), once);
    // A file that cannot be replaced stays as it was and the failure is told.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const bool refused = !AppendNetworkToProjectFile(s, net, vnz, false);
    // The permission is given back before any check, so that the folder can be written to and
    // cleared again even when a check fails.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // Root is not held back by permission bits, so a refusal can be expected only from other
    // users. For root the append succeeds, which is why the last comparison covers just the old
    // length.
    if (getuid() != 0) {
        EXPECT_TRUE(refused);
        EXPECT_EQ(dialogs.MessageTexts().back(), "It is not possible to write to file " + vnz);
    }
    EXPECT_EQ(ReadBytes(vnz).substr(0, twice.size()), twice);
    // The project extension is added only to a name without one; even a short extension such as .v
    // counts and is kept.
    EXPECT_EQ(CompleteProjectFileName("proj"), "proj.vnz");
    EXPECT_EQ(CompleteProjectFileName("proj.v"), "proj.v");
}

TEST_F(ExportMenuTest, ProjectFileItemsChooseAndAppend) {
    Placed({{0.1, 0.2}, {0.3, 0.9}});
    // Nothing has been chosen yet, so the item has to refuse. After the choice the same click
    // creates the file, with the extension added to the typed name.
    form.X.Append1.OnClick();
    EXPECT_EQ(dialogs.MessageTexts().back(), "Select Vanzo project file first.");
    dialogs.AddAnswer(Path("work"));
    form.X.Selectfile1.OnClick();
    EXPECT_EQ(form.Remembered.ProjectFile, Path("work.vnz"));
    form.X.Append1.OnClick();
    EXPECT_TRUE(FileExists(Path("work.vnz")));
}

TEST_F(ExportMenuTest, InkscapeCommandLinesAndMissingProgram) {
    // The first argument chooses between two sets of options. With 0 the input and output are
    // named by -f and -A, and with 13 the picture is a plain argument and the PDF is named by
    // --export-filename.
    EXPECT_EQ(InkscapePdfArguments(0, "/d/pic"),
              (std::vector<std::string>{"-z", "-f", "/d/pic.svg", "-A", "/d/pic.pdf"}));
    EXPECT_EQ(InkscapePdfArguments(13, "/d/pic"),
              (std::vector<std::string>{"--export-type=pdf", "/d/pic.svg",
                                        "--export-filename=/d/pic.pdf"}));
    // The path comes from a replaceable function, which lets the test point to a program that is
    // not there. The item must then stay unchecked, since no PDF could be made.
    form.InkscapePath = [this] { return Path("no-inkscape"); };
    form.X.CreatealsoPDF1.OnClick();
    EXPECT_FALSE(form.X.CreatealsoPDF1.Checked);
    EXPECT_EQ(dialogs.MessageTexts().back(),
              Path("no-inkscape") + "\ndoes not exist. Check: \"Tools / Inkscape\"");
}

TEST_F(ExportMenuTest, PdfThroughInkscapeOpensInGhostscript) {
    std::string out;
    // Both programs are needed, one to make the PDF and one to read it, so the test is skipped
    // where either does not run.
    if (RunAndCapture({"inkscape", "-V"}, out) != 0 || RunAndCapture({"gs", "--version"}, out) != 0)
        GTEST_SKIP() << "inkscape or ghostscript is not installed";
    const std::string inkscape = "/usr/bin/inkscape";
    std::ofstream(Path("pic.svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
           "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\" fill=\"red\"/></svg>";
    // The page name ending ".htm" names the same base.
    ASSERT_TRUE(StartPdfThroughInkscape(s, inkscape, Path("pic.htm")));
    const std::string pdf = WaitForFile(Path("pic.pdf"));
    // Stops here if the conversion gave no PDF, so that Ghostscript is not blamed for a missing or
    // broken input.
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::string messages;
    EXPECT_EQ(RunAndCapture({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m",
                             "-sOutputFile=" + Path("pdf.png"), Path("pic.pdf")},
                            messages, {}, true),
              0)
        << messages;
    // With -q Ghostscript prints no banner, so any text left is a complaint about the PDF, even
    // when the exit code is 0.
    EXPECT_TRUE(messages.empty()) << messages;
    EXPECT_TRUE(FileExists(Path("pdf.png")));
}

TEST_F(ExportMenuTest, JpegOptionsRelationsAndKeys) {
    dialogs.AddAnswer("75");
    form.X.CompressionQuality1.OnClick();
    EXPECT_EQ(form.Remembered.JpegQuality, 75);
    form.X.GreyScale2.OnClick();
    EXPECT_TRUE(form.Options.JpegGreyScale);
    Placed({{0.1, 0.2}, {0.3, 0.9}});
    dialogs.AddAnswer("1-3,6");
    // The text is kept as typed and also split into ranges with both ends included: "1-3" becomes
    // {1, 3} and the single 6 becomes {6, 6}. An empty answer clears the list.
    form.Relations2.OnClick();
    EXPECT_EQ(form.Remembered.DrawnRelations, "1-3,6");
    EXPECT_EQ(form.RelationsToDraw,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 3}, {6, 6}}));
    dialogs.AddAnswer("");
    form.Relations2.OnClick();
    EXPECT_TRUE(form.RelationsToDraw.empty());
    // Colours and grey scale exclude each other, so the second click must clear the first item's
    // mark.
    form.X.UseColors1.OnClick();
    form.X.UseGrayScale1.OnClick();
    EXPECT_FALSE(form.X.UseColors1.Checked);
    EXPECT_TRUE(form.X.UseGrayScale1.Checked);
    // Without the main window the item keeps the located program itself.
    dialogs.AddAnswer("/opt/vos viewer/VOSviewer");
    form.X.LocateVosviewer1.OnClick();
    EXPECT_EQ(form.Remembered.VosviewerProgram, "/opt/vos viewer/VOSviewer");
    EXPECT_EQ(form.X.LocateVosviewer1.Hint, "");
    std::vector<std::string> lines;
    // Both calls add to the same list, so lines[0] is the program's line and the total is 2.
    ASSERT_TRUE(form.DrawKeyLines("Form8.LocateVosviewer1.Hint", lines));
    ASSERT_TRUE(form.DrawKeyLines("UseGrayScale1", lines));
    ASSERT_EQ(lines.size(), 2u);
    // A second window that has seen none of the clicks reads the line back, so the value can only
    // have come from the text.
    TForm8 other{s};
    std::size_t p = 28;
    // Position 28 follows the 27 characters of the key and a space. The path contains a space
    // itself, so the whole rest of the line must be taken and not just one word.
    ASSERT_TRUE(other.ReadDrawKey("Form8.LocateVosviewer1.Hint", lines[0], p));
    EXPECT_EQ(other.Remembered.VosviewerProgram, "/opt/vos viewer/VOSviewer");
    // The JPEG GreyScale item shows what the settings file set, and a reset
    // clears both.
    p = 18;
    // Position 18 is the end of the line, since a flag is the key alone and has no value to read.
    ASSERT_TRUE(other.ReadDrawKey("Form8.GreyScaleJPG", "Form8.GreyScaleJPG", p));
    EXPECT_TRUE(other.X.GreyScale2.Checked);
    other.ResetDrawSettings();
    EXPECT_FALSE(other.X.GreyScale2.Checked);
    EXPECT_FALSE(other.Options.JpegGreyScale);
}

// Compression Quality proposes the quality the pictures are saved with, as
// the settings file or the last answer left it; a cancelled dialog keeps it.
TEST_F(ExportMenuTest, CompressionQualityProposesTheQualityInUse) {
    const std::string key = "Form8.CompressionQuality1";
    std::size_t p = key.size() + 1;
    ASSERT_TRUE(form.ReadDrawKey(key, key + " 80", p));
    const struct {
        const char* answer;
        int quality;
    } cases[] = {{"<ok>", 80}, {"<cancel>", 80}, {"35", 35}, {"<ok>", 35}};
    // The order of the cases matters. "<ok>" accepts whatever is proposed, so it gives 80 while
    // the file's value is in use and 35 after that has been typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.AddAnswer(c.answer);
        form.X.CompressionQuality1.OnClick();
        EXPECT_EQ(form.Remembered.JpegQuality, c.quality);
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(form.DrawKeyLines(key, lines));
    EXPECT_EQ(lines, std::vector<std::string>{key + " 35"});
}

TEST_F(ExportMenuTest, BitmapNameAndCreateTest) {
    Placed({{0.1, 0.2}, {0.3, 0.9}});
    // The ending .jpeg is not taken as the JPEG extension, so .jpg is added after it.
    dialogs.AddAnswer(Path("pic.jpeg"));
    form.X.Run2.OnClick();
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back(), "jpg " + Path("pic.jpeg.jpg") + " 100");
    // The pending name must be cleared once the picture is saved, or every later painting would
    // save it again.
    EXPECT_TRUE(form.PendingPictureFile.empty());
    // The folder does not exist. The name is tried before anything is painted, so the failure is
    // told and no save is recorded.
    dialogs.AddAnswer(Path("no/such/pic.bmp"));
    const std::size_t before = saves.size();
    form.X.Bitmap1.OnClick();
    EXPECT_EQ(saves.size(), before);
    EXPECT_EQ(dialogs.MessageTexts().back(),
              "It is not possible to write to file " + Path("no/such/pic.bmp"));
}

TEST(SvgExportNames, NamesStylesAndSeries) {
    // A dot within the last four characters marks an extension. So "pic.ab" is kept and
    // "pic.html", whose dot is the fifth from the end, gets .svg added. Only a lower-case .htm is
    // replaced.
    const std::pair<const char*, const char*> names[] = {
        {"pic.htm", "pic.svg"}, {"picture", "picture.svg"}, {"pic.ab", "pic.ab"},
        {"pic.svg", "pic.svg"}, {"pic.HTM", "pic.HTM"},     {"pic.html", "pic.html.svg"}};
    for (auto [chosen, want] : names)
        EXPECT_EQ(SvgPictureName(chosen), want) << chosen;
    // The number goes before the extension and is padded to four digits, so that the files of a
    // series sort in order.
    EXPECT_EQ(SvgSeriesName("net.svg", 1), "net0001.svg");
    EXPECT_EQ(SvgSeriesName("net.svg", 9998), "net9998.svg");
    // The arguments stand for colours, grey and widths. Widths do not add a fixed amount: plain
    // goes from 1 to 4, colours from 2 to 6 and grey from 3 to 5.
    EXPECT_EQ(SvgLineValueStyle(true, false, true), 6);
    EXPECT_EQ(SvgLineValueStyle(false, true, true), 5);
    EXPECT_EQ(SvgLineValueStyle(false, false, true), 4);
    EXPECT_EQ(SvgLineValueStyle(false, true, false), 3);
    EXPECT_EQ(SvgLineValueStyle(true, false, false), 2);
    EXPECT_EQ(SvgLineValueStyle(false, false, false), 1);
}

TEST_F(ExportMenuTest, SvgCommandChoosesFilterPartitionsAndRefusesEqualValues) {
    net1& net = Placed({{0.1, 0.2}, {0.3, 0.9}});
    // An empty text means that the values differ and can be used. A network without lines and one
    // with a single repeated value each get their own explanation.
    EXPECT_EQ(EqualLineValuesText(net), "There are no lines in network.");
    AddLine(net, 1, 2, 1, 1, 2.5, false);
    AddLine(net, 2, 1, 1, 1, 2.5, false);
    EXPECT_EQ(EqualLineValuesText(net), "All values of lines are equal to 2.5000.");
    AddLine(net, 2, 2, 1, 1, 1.0, false);
    EXPECT_EQ(EqualLineValuesText(net), "");
    Partition({1, 2});
    clu1* first = s.CurrentPartition;
    Partition({2, 2});
    s.CurrentPartition = first;
    // The second partition is the next one in the list after the first, reached through nasl.
    s.SecondPartition = first->nasl;
    form.PartitionShown = true;
    // With two partitions the class picture takes its classes from the second, while the general
    // picture uses the first. Once the second partition is used for the font, the first determines
    // the classes too.
    EXPECT_EQ(SvgClassPartition(form, PictureKind::SvgClasses), first->nasl);
    EXPECT_EQ(SvgClassPartition(form, PictureKind::SvgGeneral), first);
    form.SecondPartitionforFont1.Checked = true;
    EXPECT_EQ(SvgClassPartition(form, PictureKind::SvgNestedClasses), first);
    form.SecondPartitionforFont1.Checked = false;
    // The nested kinds offer only the HTML page and keep the remembered line.
    dialogs.AddAnswer(Path("pic.htm"));
    form.X.NestedClasses1.OnClick();
    EXPECT_EQ(form.Remembered.SvgForm, SvgPage::WithControls);
    EXPECT_EQ(dialogs.MessageTexts().back(), "Two partitions used:\n  The first will determine "
                                             "colors.\n  The second will determine clusters.");
    dialogs.AddAnswer(Path("pic.htm") + "\t1");
    form.X.General1.OnClick();
    EXPECT_EQ(form.Remembered.SvgForm, SvgPage::Html);
}

// The line-value options give the SVG items' style (Different Colors and
// GreyScale exclude each other); Current and all Subsequent reminds of the
// objects to step to and writes the pictures as a series.
TEST_F(ExportMenuTest, SvgOptionItemsGiveTheStyleAndTheSeries) {
    net1& net = Placed({{0.1, 0.2}, {0.3, 0.9}});
    AddLine(net, 1, 2, 1, 1, 1.0, false);
    AddLine(net, 2, 1, 1, 1, 2.0, false);
    ExportMenus& x = form.X;
    // Each case lists the items to click in order and the end of the log line, whose last number
    // is the style. Clicking the same item twice switches it off again, which gives style 1.
    const struct {
        std::vector<MenuItem*> clicks;
        const char* style;
    } cases[] = {{{}, " 7 1"},
                 {{&x.UseColors1}, " 7 2"},
                 {{&x.UseGrayScale1}, " 7 3"},
                 {{&x.DifferentWidths1}, " 7 4"},
                 {{&x.UseColors1, &x.DifferentWidths1}, " 7 6"},
                 {{&x.UseColors1, &x.UseGrayScale1, &x.DifferentWidths1}, " 7 5"},
                 {{&x.UseGrayScale1, &x.UseColors1}, " 7 2"},
                 {{&x.UseColors1, &x.UseColors1}, " 7 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // The clicks toggle the options, so all three are cleared before each case; otherwise the
        // result would depend on the cases before it.
        form.Options.SvgLineValueColors = form.Options.SvgLineValueGrey = false;
        form.Options.SvgLineValueWidths = false;
        for (MenuItem* item : c.clicks)
            item->OnClick();
        dialogs.AddAnswer(Path("lv.svg") + "\t2");
        x.Classes2.OnClick();
        EXPECT_TRUE(LastLog().ends_with(c.style)) << LastLog();
    }
    // The last case ends with colours switched off and grey never chosen, so both items have to
    // show no mark.
    EXPECT_FALSE(x.UseGrayScale1.Checked);
    EXPECT_FALSE(x.UseColors1.Checked);
    x.All1.OnClick();
    EXPECT_TRUE(form.Options.SvgSeries);
    EXPECT_TRUE(x.All1.Checked);
    EXPECT_EQ(dialogs.MessageTexts().back(),
              "Do not forget to set appropriate options in Options/PreviousNext/Apply to!");
    dialogs.AddAnswer(Path("ser.svg") + "\t2");
    x.General1.OnClick();
    // In a series even the first picture gets a number, so the name as typed must not appear as a
    // file.
    EXPECT_TRUE(FileExists(Path("ser0001.svg")));
    EXPECT_FALSE(FileExists(Path("ser.svg")));
    x.All1.OnClick();
    EXPECT_FALSE(form.Options.SvgSeries);
}

} // namespace
} // namespace vanzo
