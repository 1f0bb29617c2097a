// Every option key of the settings file, loaded by a log's LOADINI line,
// changes what the log's commands do, and the same way in the headless
// program and in the windowed one (the program's windows shown by Qt).
#include "macro/macro_context.h"
#include "mainwindow/headless_run.h"
#include "mainwindow/macro_menu.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The inputs every case may use.
const char* const OptionsHeadlessNetwork =
    "*Vertices 3\r\n"
    "1 \"a\" 0.1 0.2 0.5 box\r\n"
    "2 \"&#233;\" 0.3 0.4 0.5 box\r\n"
    "3 \"c\" 0.5 0.6 0.5 ellipse\r\n"
    "*Arcs\r\n1 2 1\r\n2 3 2.5\r\n*Edges\r\n1 3 1 friend\r\n";
const char* const OptionsHeadlessVector = "*Vertices 3\r\n0\r\n2\r\n999999998\r\n";
const char* const SmallVector = "*Vertices 3\r\n0.0000002\r\n0.0000004\r\n0.000001\r\n";
const char* const Genealogy = "0 HEAD\r\n"
                              "0 @I1@ INDI\r\n1 NAME John\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
                              "0 @I2@ INDI\r\n1 NAME Mary\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
                              "1 ASSO @I3@\r\n2 TYPE INDI\r\n"
                              "0 @I3@ INDI\r\n1 NAME Ann\r\n1 SEX F\r\n1 FAMC @F1@\r\n"
                              "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n"
                              "0 TRLR\r\n";

// Signed values, a zero and a loop for the matrix pictures, with a
// permutation and a partition.
const char* const MatrixNetwork = "*Vertices 3\r\n1 \"a\"\r\n2 \"long label b\"\r\n3 \"c\"\r\n"
                                  "*Arcs\r\n1 2 2\r\n2 3 -1\r\n3 1 0\r\n3 3 1\r\n";
const char* const OptionsHeadlessPermutation = "*Vertices 3\r\n3\r\n1\r\n2\r\n";
const char* const Clusters = "*Vertices 3\r\n1\r\n2\r\n1\r\n";

const char* const ReadWriteNetwork = "N 1 RDN \"in.net\" (3)\r\nN 1 WN \"out.net\" 0 (3)\r\n";
const char* const ReadWriteGenealogy = "N 1 RDN \"in.ged\" (3)\r\nN 1 WN \"out.net\" 0 (3)\r\n";
const char* const SaveSettings = "SAVEINI \"out.ini\"\r\n";
const char* const Dendrogram = "N 1 RDN \"in.net\" (3)\r\nH 1 HIERCLEPS 1 2 1 d.eps (3)\r\n";
const char* const MatrixPicture = "N 1 RDN \"m.net\" (3)\r\nP 1 RDP \"in.per\" (3)\r\n"
                                  "C 1 RDC \"in.clu\" (3)\r\nE 1 MATRIXEPS 1 1 1 \"m.eps\"\r\n";

// What a case compares of its output file.
using Projection = std::function<std::string(const std::string&)>;

std::string OptionsHeadlessWhole(const std::string& text) {
    return text;
}

// A Report file: its byte-order mark, and the text from the first command
// on (the windowed program reports its start-up before), without times.
std::string ReportFrom(const std::string& text, const std::string& first) {
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    const auto at = text.find(first);
    std::string tail = at == std::string::npos ? std::string() : text.substr(at);
    tail = std::regex_replace(tail, std::regex("[^\n]*Time spent[^\n]*"), "<time>");
    return (bom ? "BOM " : "") + tail;
}

// The Options window's option lines of a settings file (not its place).
std::string OptionLines(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Form9.", 0) == 0 &&
            !std::regex_search(line, std::regex("^Form9\\.(Left|Top|Height|Width|ClientHeight|"
                                                "ClientWidth) ")))
            out += line + "\n";
    return out;
}

struct OptionsHeadlessCase {
    const char* key;    // the line the option's run adds to the settings file
    const char* common; // lines both runs' settings files hold
    const char* job;    // the log lines after LOADINI
    const char* output; // the file compared
    Projection project = OptionsHeadlessWhole;
    CheckBox TForm9::*box = nullptr; // the box that shows the option, if any
    bool shownChecked = false;
};

const Projection OptionsHeadlessReport = [](const std::string& t) {
    return ReportFrom(t, "Reading");
};
// A picture without its creation date.
const Projection WithoutDate = [](const std::string& t) {
    return std::regex_replace(t, std::regex("%%CreationDate[^\n]*\n"), "");
};

std::vector<OptionsHeadlessCase> OptionsHeadlessCases() {
    std::vector<OptionsHeadlessCase> c = {
        // Read / Save Options, each with a command that reads it.
        {"Form9.Maskedit2.Text 1.5", "", ReadWriteNetwork, "out.net"},
        {"Form9.Maskedit3.Text 2", "",
         "N 1 RDN \"in.net\" (3)\r\nV 1 RDV \"in.vec\" (3)\r\nV 1 INFOVEC1 1 1  2 1 #3\r\n"
         "SAVEREPORT \"report.rep\"\r\n",
         "report.rep", OptionsHeadlessReport},
        {"Form9.Edit1.Text -7", "",
         "V 1 RDV \"in.vec\" (3)\r\nV 2 INV1VEC 1 (3)\r\n"
         "V 2 WV \"out.vec\" 0 (3)\r\n",
         "out.vec"},
        {"Form9.Edit2.Text -9", "",
         "V 1 RDV \"in.vec\" (3)\r\nV 2 DIVV 1 1 (3)\r\n"
         "V 2 WV \"out.vec\" 0 (3)\r\n",
         "out.vec"},
        {"Form9.IgnoreMissing", "",
         "V 1 RDV \"in.vec\" (3)\r\nV 2 MUL1VEC 1 by 2 (3)\r\n"
         "V 2 WV \"out.vec\" 0 (3)\r\n",
         "out.vec", OptionsHeadlessWhole, &TForm9::IgnoreMissing, true},
        {"Form9.ScientificFormat", "",
         "N 1 RDN \"in.net\" (3)\r\nV 1 RDV \"small.vec\" (3)\r\nV 1 INFOVEC1 1 1  2 1 #3\r\n"
         "SAVEREPORT \"report.rep\"\r\n",
         "report.rep", OptionsHeadlessReport, &TForm9::ScientificFormat, true},
        {"Form9.SaveUnicode", "", ReadWriteNetwork, "out.net", OptionsHeadlessWhole,
         &TForm9::SaveUnicode, true},
        {"Form9.withoutBom", "Form9.SaveUnicode\r\n", ReadWriteNetwork, "out.net",
         OptionsHeadlessWhole, &TForm9::withBom, false},
        {"Form9.withoutBom", "", "N 1 RDN \"in.net\" (3)\r\nSAVEREPORT \"report.rep\"\r\n",
         "report.rep", OptionsHeadlessReport},
        {"Form9.CheckBox2", "", "N 1 RDN \"in.net\" (3)\r\n", "rep1.rep", OptionsHeadlessReport,
         &TForm9::CheckBox2, true},
        {"Form9.CheckBox1.Checked", "Form9.CheckBox12\r\n", ReadWriteNetwork, "out.net",
         OptionsHeadlessWhole, &TForm9::CheckBox1, false},
        {"Form9.CheckBox12", "", ReadWriteNetwork, "out.net", OptionsHeadlessWhole,
         &TForm9::CheckBox12, false},
        {"Form9.CheckBox17", "", ReadWriteNetwork, "out.net", OptionsHeadlessWhole,
         &TForm9::CheckBox17, true},
        // Genealogies.
        {"Form9.CheckBox3", "", ReadWriteGenealogy, "out.net", OptionsHeadlessWhole,
         &TForm9::CheckBox3, false},
        {"Form9.CheckBox9", "Form9.CheckBox3\r\n", ReadWriteGenealogy, "out.net",
         OptionsHeadlessWhole, &TForm9::CheckBox9, true},
        {"Form9.CheckBox19", "Form9.CheckBox3\r\n", ReadWriteGenealogy, "out.net",
         OptionsHeadlessWhole, &TForm9::CheckBox19, true},
        {"Form9.CheckBox10", "", ReadWriteGenealogy, "out.net", OptionsHeadlessWhole,
         &TForm9::CheckBox10, true},
        {"Form9.CheckBox8", "", ReadWriteGenealogy, "out.net", OptionsHeadlessWhole,
         &TForm9::CheckBox8, true},
    };
    // The dendrogram page (hierarchical clustering's picture) and the matrix
    // picture's boxes: the EPS each writes.
    struct Picture {
        const char* key;
        const char* common;
        CheckBox TForm9::*box;
    };
    const Picture pictures[] = {
        {"Form9.Edit3.Text 4", "", nullptr},
        {"Form9.Edit4.Text 5", "", nullptr},
        {"Form9.Edit5.Text 0.50", "Form9.Edit9.Text 9.00\r\n", nullptr},
        {"Form9.Edit6.Text 60", "", nullptr},
        {"Form9.Edit7.Text 300", "", nullptr},
        {"Form9.Edit8.Text 8", "", nullptr},
        {"Form9.Edit9.Text 9.00", "", nullptr},
        {"Form9.Edit15.Text 30", "", nullptr},
        {"Form9.OnlyBlackBorders1", "", &TForm9::OnlyBlackBorders1},
        {"Form9.DifferentShapeforNegativeValues1", "", &TForm9::DifferentShapeforNegativeValues1},
        {"Form9.WidthofBoundaryLine1", "", &TForm9::WidthofBoundaryLine1},
        {"Form9.LargeSquaresDiamonds1", "Form9.DifferentShapeforNegativeValues1\r\n",
         &TForm9::LargeSquaresDiamonds1},
        {"Form9.UsePartitionColorsforVertexLabels1", "",
         &TForm9::UsePartitionColorsforVertexLabels1},
        {"Form9.DiamondsinGrayScale1", "Form9.DifferentShapeforNegativeValues1\r\n",
         &TForm9::DiamondsinGrayScale1},
        {"Form9.LongLabelsonTopRight1", "", &TForm9::LongLabelsonTopRight1},
    };
    for (const Picture& p : pictures) {
        const bool matrix = p.box != nullptr;
        c.push_back({p.key, p.common, matrix ? MatrixPicture : Dendrogram,
                     matrix ? "m.eps" : "d.eps", WithoutDate, p.box, true});
    }
    // The options a replayed line does not read: those of commands whose
    // log line carries the values (fragments, the clustering method, the
    // relational constraint, the signed-network page), the SVG box of the
    // clustering (it sets the file dialog's filter) and the large-network
    // limit for drawing; and the two sharing switches of the reader (they
    // change what is kept in memory, not what is written): the settings
    // file the run writes back.
    struct Kept {
        const char* key;
        CheckBox TForm9::*box;
        bool checked;
    };
    const Kept kept[] = {
        {"Form9.Maskedit1.Text 50", nullptr, false},
        {"Form9.EqualVertexLabelsCheck", &TForm9::EqualVertexLabelsCheck, false},
        {"Form9.EqualLineLabelsCheck", &TForm9::EqualLineLabelsCheck, false},
        {"Form9.CheckBox5", &TForm9::CheckBox5, false},
        {"Form9.CheckBox20", &TForm9::CheckBox20, true},
        {"Form9.CheckBox4", &TForm9::CheckBox4, true},
        {"Form9.CheckBox6", &TForm9::CheckBox6, true},
        {"Form9.CheckBox16", &TForm9::CheckBox16, true},
        {"Form9.CheckBox7", &TForm9::CheckBox7, true},
        {"Form9.CheckBox11", &TForm9::CheckBox11, false},
        {"Form9.CheckBox14", &TForm9::CheckBox14, true},
        {"Form9.CheckBox13", &TForm9::CheckBox13, false},
        {"Form9.CheckBox15", &TForm9::CheckBox15, true},
        {"Form9.DendroSVGPDF", &TForm9::DendroSVGPDF, true},
        {"Form9.RadioGroup3.ItemIndex 2", nullptr, false},
        {"Form9.method.ItemIndex 0", nullptr, false},
        {"Form9.strategy.ItemIndex 1", nullptr, false},
        {"Form9.alpha.Text 0.25", nullptr, false},
        {"Form9.Edit10.Text 10", nullptr, false},
        {"Form9.Edit11.Text 11", nullptr, false},
        {"Form9.Edit12.Text 12", nullptr, false},
        {"Form9.Edit13.Text 13", nullptr, false},
        {"Form9.Edit14.Text 14", nullptr, false},
        {"Form9.RelaxedBalance", nullptr, false},
        {"Form9.RelPrespec", nullptr, false},
        {"Form9.CheckBox18", nullptr, false},
        {"Form9.RadioGroup2.ItemIndex 1", nullptr, false},
    };
    for (const Kept& k : kept)
        c.push_back({k.key, "", SaveSettings, "out.ini", OptionLines, k.box, k.checked});
    return c;
}

// A scratch folder holding the inputs, the settings file and the log.
fs::path Prepare(const fs::path& root, const std::string& name, const OptionsHeadlessCase& c,
                 bool withKey) {
    const fs::path dir = root / name;
    fs::create_directories(dir);
    WriteAll(dir / "in.net", OptionsHeadlessNetwork);
    WriteAll(dir / "in.vec", OptionsHeadlessVector);
    WriteAll(dir / "small.vec", SmallVector);
    WriteAll(dir / "in.ged", Genealogy);
    WriteAll(dir / "m.net", MatrixNetwork);
    WriteAll(dir / "in.per", OptionsHeadlessPermutation);
    WriteAll(dir / "in.clu", Clusters);
    WriteAll(dir / "opt.ini", std::string(c.common) + (withKey ? std::string(c.key) + "\r\n" : ""));
    WriteAll(dir / "job.log", std::string("LOADINI \"opt.ini\"\r\n") + c.job);
    return dir;
}

// The log played by the headless program in its folder.
std::string Headless(const fs::path& dir, const OptionsHeadlessCase& c) {
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({"job.log"}, nullptr, err), 0) << c.key << err.str();
    fs::current_path(old);
    return c.project(ReadAll(dir / c.output));
}

// The log given on the command line of the windowed program in its folder;
// the box that shows the option shows what the log loaded.
std::string Windowed(const fs::path& dir, const OptionsHeadlessCase& c) {
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    std::string result;
    {
        Session s;
        ScriptedDialogs d;
        ProgramWindows windows(s, d);
        QtRenderer renderer;
        for (Form* f : windows.InOrder())
            renderer.Render(*f);
        MacroContext macro(s);
        ConnectMacroEngine(windows.Form1, macro, d);
        ConnectMacroOptionsPages(windows.Form1, windows.Form9, macro);
        EXPECT_TRUE(windows.Create());
        windows.Form1.CommandLineFiles = {"job.log"};
        windows.Form1.Show();
        renderer.SyncAll();
        QApplication::processEvents();
        EXPECT_EQ(windows.Form1.CommandLineStatus, 0) << c.key;
        if (c.box != nullptr) {
            auto* box = qobject_cast<QCheckBox*>(
                renderer.WindowOf(windows.Form9)->WidgetOf(windows.Form9.*c.box));
            EXPECT_TRUE(box != nullptr && box->isChecked() == c.shownChecked) << c.key;
        }
        result = c.project(ReadAll(dir / c.output));
    }
    fs::current_path(old);
    return result;
}

TEST(OptionsHeadlessAndWindowed, EveryOptionKeyActsTheSameInBothPrograms) {
    TestApp();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const fs::path base = root.path().toStdString();
    int n = 0;
    for (const OptionsHeadlessCase& c : OptionsHeadlessCases()) {
        SCOPED_TRACE(c.key);
        const std::string tag = std::to_string(++n);
        const std::string without = Headless(Prepare(base, tag + "a", c, false), c);
        const std::string headless = Headless(Prepare(base, tag + "b", c, true), c);
        const std::string windowed = Windowed(Prepare(base, tag + "c", c, true), c);
        EXPECT_FALSE(headless.empty());
        EXPECT_NE(headless, without) << "the option changes nothing";
        EXPECT_EQ(windowed, headless);
    }
}

// A settings file the windowed program wrote goes through LOADINI and
// SAVEINI unchanged in both programs, the keys of the windows the headless
// program does not show (the blockmodeling windows' sizes) included. Only
// the recent files change: the windowed program adds the file it loaded.
TEST(OptionsHeadlessAndWindowed, SettingsRoundTripGivesTheSameBytes) {
    TestApp();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const fs::path base = root.path().toStdString();
    const Projection notRecent = [](const std::string& text) {
        return std::regex_replace(text, std::regex("Recent[0-9]+ [^\r]*\r\n"), "");
    };
    const OptionsHeadlessCase save{"", "", "SAVEINI \"out.ini\"\r\n", "out.ini", notRecent};
    const fs::path first = Prepare(base, "first", save, false);
    WriteAll(first / "job.log", save.job);
    const std::string written = Windowed(first, save);
    ASSERT_NE(written.find("Form1m.Width "), std::string::npos);
    ASSERT_NE(written.find("Form2m.Height "), std::string::npos);
    const OptionsHeadlessCase again{"", "", "LOADINI \"in.ini\"\r\nSAVEINI \"out.ini\"\r\n",
                                    "out.ini", notRecent};
    for (const bool windowed : {false, true}) {
        const fs::path dir = Prepare(base, windowed ? "windowed" : "headless", again, false);
        WriteAll(dir / "in.ini", written);
        WriteAll(dir / "job.log", again.job);
        EXPECT_EQ(windowed ? Windowed(dir, again) : Headless(dir, again), written) << windowed;
    }
}

// A click on a box in the shown window changes what the next command does.
TEST(OptionsHeadlessAndWindowed, AClickInTheWindowChangesTheNextSave) {
    TestApp();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const fs::path dir = root.path().toStdString();
    WriteAll(dir / "in.net", OptionsHeadlessNetwork);
    WriteAll(dir / "job.log", ReadWriteNetwork);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    {
        Session s;
        ScriptedDialogs d;
        ProgramWindows windows(s, d);
        QtRenderer renderer;
        for (Form* f : windows.InOrder())
            renderer.Render(*f);
        MacroContext macro(s);
        ConnectMacroEngine(windows.Form1, macro, d);
        ASSERT_TRUE(windows.Create());
        windows.Form1.Show();
        windows.Form9.ShowOptionsPage();
        renderer.SyncAll();
        QApplication::processEvents();
        auto* box = qobject_cast<QCheckBox*>(
            renderer.WindowOf(windows.Form9)->WidgetOf(windows.Form9.CheckBox12));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isChecked());
        box->click();
        QApplication::processEvents();
        EXPECT_FALSE(s.Options.SaveVertexCoordinates);
        ASSERT_TRUE(windows.Form1.Commands.OpenFileByExtension("job.log"));
    }
    fs::current_path(old);
    EXPECT_EQ(ReadAll(dir / "out.net").substr(0, 30), "*Vertices 3\r\n1 \"a\"\r\n2 \"&#233;\"");
}

} // namespace
} // namespace vanzo
