/*
 * Starts the main window, alone or with all the program's windows, in temporary folders and checks
 * what it reads and leaves there. Hooks and command-line files are set between construction and
 * Created, because Created already settles the working folder and opens the log and report. Tests
 * of settings write an ini file, have it read through the Commands callbacks and compare the
 * remembered values, the check items and the layout. Closing, the order of window creation and the
 * disposing of objects are covered as well.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/program_windows.h"
#include "objects/partition_object.h"

#include "core/frame/remembered_values.h"

#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

class Startup : public TempFolderTest {};

TEST_F(Startup, NewLogFileAndEmptyReportInTheWorkingFolder) {
    std::string w = Folder("work");
    fs::current_path(w);
    Write(w + "/rep1.rep", "old report\n");
    // Session and form are new in each run while the files stay on disk. With rep1.rep already
    // there, run 1 takes log1.log and rep2.rep, and run 2 takes log2.log and rep3.rep.
    for (int run = 1; run <= 2; ++run) {
        Session s;
        ScriptedDialogs d;
        TForm1 f(s, d);
        f.Created();
        EXPECT_FALSE(f.StartupRefused);
        EXPECT_EQ(f.Settings.WorkingFolder, w);
        EXPECT_EQ(s.Export_Dir, w);
        EXPECT_EQ(s.Net_Dir, w);
        EXPECT_EQ(s.LogFileName, w + "/log" + std::to_string(run) + ".log");
        EXPECT_TRUE(fs::exists(s.LogFileName));
        // An earlier run's report is kept; each run takes a new one.
        EXPECT_EQ(Read(w + "/rep1.rep"), "old report\n");
        EXPECT_EQ(s.ReportFileName, w + "/rep" + std::to_string(run + 1) + ".rep");
        EXPECT_EQ(Read(s.ReportFileName), "");
        EXPECT_TRUE(d.Records().empty());
    }
}

TEST_F(Startup, RefusedFolderEndsWithoutALogFile) {
    std::string w = Folder("work");
    fs::current_path(w);
    Session s;
    ScriptedDialogs d({"<cancel>"});
    TForm1 f(s, d);
    // Every folder counts as write-protected here, and it must be said before Created, which does
    // the check. The cancelled folder dialog is the second of two records and ends the start
    // before a log file is made.
    f.IsWriteProtected = [](const std::string&) { return true; };
    f.Created();
    EXPECT_TRUE(f.StartupRefused);
    EXPECT_FALSE(fs::exists(w + "/log1.log"));
    ASSERT_EQ(d.Records().size(), 2u);
    EXPECT_EQ(d.Records()[1].kind, DialogKind::Folder);
}

TEST_F(Startup, WriteProtectedFolderAnsweredInTheDialog) {
    std::string w = Folder("work"), chosen = Folder("chosen");
    fs::current_path(w);
    Session s;
    // The answer ends in a slash, and the working folder is expected without it, so that names
    // such as "/log1.log" can be appended.
    ScriptedDialogs d({chosen + "/"});
    TForm1 f(s, d);
    f.HomeFolder = "/home/user";
    // Only the first folder is refused, so the chosen one is accepted at once and receives the
    // log.
    f.IsWriteProtected = [w](const std::string& folder) { return folder == w; };
    f.Created();
    EXPECT_EQ(f.Settings.WorkingFolder, chosen);
    EXPECT_TRUE(fs::exists(chosen + "/log1.log"));
    // The folder dialog, the second record, starts from HomeFolder and not from the refused
    // folder.
    EXPECT_EQ(d.Records()[1].text, "/home/user");
}

TEST_F(Startup, ReplayBeforeTheCommandLineFilesInOrder) {
    std::string w = Folder("work");
    fs::current_path(w);
    // A vanzo.log found in the working folder is replayed as a macro, followed by one refresh of
    // the lists, before any command-line file is opened.
    Write(w + "/vanzo.log", "NETBEGIN 1\n");
    Session s;
    ScriptedDialogs d;
    TForm1 f(s, d);
    std::vector<std::string> calls;
    f.Commands.RunMacro = [&](const std::string& p) {
        calls.push_back("macro " + p);
        return true;
    };
    f.Commands.RefreshObjectLists = [&] { calls.push_back("refresh"); };
    f.Commands.OpenFileByExtension = [&](const std::string& p) {
        calls.push_back("open " + p);
        // The second file fails to open. The third is still tried, and the failure remains visible
        // as a CommandLineStatus of 1.
        return p != "b.clu";
    };
    f.CommandLineFiles = {"a.net", "b.clu", "c.vec"};
    f.Created();
    f.Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"macro " + w + "/vanzo.log", "refresh", "open a.net",
                                               "open b.clu", "open c.vec"}));
    EXPECT_EQ(f.CommandLineStatus, 1);
}

TEST_F(Startup, ClosingAsksOnlyWhenAnObjectExists) {
    Session s;
    // The two answers are meant for the two Close calls near the end. The first query finds no
    // object and must not use one up, which the empty record list confirms.
    ScriptedDialogs d({"cancel", "ok"});
    TForm1 f(s, d);
    f.Created();
    bool written = false;
    f.Commands.WriteIniFile = [&](const std::string& p) {
        // The flag becomes true only for vanzo.ini in the working folder, so a write to another
        // place would count as none.
        written = p == f.Settings.WorkingFolder + "/vanzo.ini";
        return true;
    };
    bool can = false;
    f.FormCloseQuery(can);
    EXPECT_TRUE(can);
    EXPECT_TRUE(d.Records().empty());

    NewCurrentNetwork(s, 3, 0);
    // The refused close must not write the settings; only the close that goes through does.
    EXPECT_FALSE(f.Close());
    EXPECT_EQ(d.MessageTexts().back(), "Exit Vanzo64 now?");
    EXPECT_FALSE(written);
    EXPECT_TRUE(f.Close());
    EXPECT_TRUE(written);
}

// The further selectors are shown at the first start; those hidden at the
// close come back hidden (their panels one row lower), the others shown.
TEST_F(Startup, FurtherSelectorsComeBackAsTheyWereLeft) {
    std::string w = Folder("work");
    fs::current_path(w);
    int netPanel = 0, partPanel = 0;
    {
        Session s;
        ScriptedDialogs d;
        ProgramWindows windows(s, d);
        ASSERT_TRUE(windows.Create());
        TForm1& f = windows.Form1;
        for (const ComboBox* c : {&f.Druginet, &f.Drugipart, &f.TretjiPart, &f.Drugivekt})
            EXPECT_TRUE(c->Visible) << c->Name();
        netPanel = f.Panel6.Height;
        partPanel = f.Panel5.Height;
        // The partition panel has two further selectors and the network panel one, hence the
        // difference of one row.
        EXPECT_EQ(partPanel, netPanel + f.RowStep());
        f.NetButtonClick(); // hides the second network
        ASSERT_TRUE(f.Commands.WriteIniFile(w + "/vanzo.ini"));
    }
    const std::string ini = Read(w + "/vanzo.ini");
    // The file names the selectors that are hidden and not those that are shown, so a missing key
    // means shown.
    EXPECT_NE(ini.find("Form1.Secondnet"), std::string::npos);
    EXPECT_EQ(ini.find("Form1.Secondpart"), std::string::npos);
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    ASSERT_TRUE(windows.Create());
    TForm1& f = windows.Form1;
    EXPECT_FALSE(f.Druginet.Visible);
    EXPECT_TRUE(f.Drugipart.Visible && f.TretjiPart.Visible && f.Drugivekt.Visible);
    EXPECT_EQ(f.Panel6.Height, netPanel - f.RowStep());
    EXPECT_EQ(f.Panel5.Height, partPanel);
    // The network panel came back one row lower, and the panel below must have moved up with it.
    EXPECT_EQ(f.Panel5.Top, f.Panel6.Top + f.Panel6.Height + 4);
}

// A width from a settings file that is out of range or too small leaves the
// main window wide enough for its panels, as its height always is; a
// width that fits is kept.
TEST_F(Startup, SettingsWidthTooSmallOrOutOfRangeIsWidened) {
    std::string w = Folder("work");
    fs::current_path(w);
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    ASSERT_TRUE(windows.Create());
    TForm1& f = windows.Form1;
    // The first value is one above the largest signed 32-bit number. The second is 2^32 + 1, which
    // would turn into 1 if cut to 32 bits. The others are negative, zero or merely too small.
    for (const char* width : {"2147483648", "4294967297", "-5", "0", "1"}) {
        Write(w + "/size.ini", std::string("Form1.Width ") + width + "\r\n");
        f.Commands.ReadMainWindowSettings(w + "/size.ini");
        EXPECT_GE(f.ClientWidth(), 260) << width;
        EXPECT_GT(f.Panel6.Width, 200) << width;
        EXPECT_GT(f.Relations.Width, 0) << width;
    }
    Write(w + "/size.ini", "Form1.Width 700\r\n");
    f.Commands.ReadMainWindowSettings(w + "/size.ini");
    EXPECT_EQ(f.Width, 700);
}

// The options a settings file sets are shown by their check items, also
// where the key is not the item's name (Form1.BOM); of the normalization
// items the file's marks count, the one named last when it names several,
// Normalize - Flow when it names none, and a file written back names the
// same marks.
TEST_F(Startup, SettingsFileOptionsShowInTheirCheckItems) {
    std::string w = Folder("work");
    fs::current_path(w);
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    ASSERT_TRUE(windows.Create());
    TForm1& f = windows.Form1;
    struct Case {
        const char* lines;
        int normalization;
        std::vector<std::string> marked; // of the four normalization items
    };
    // The rows give the codes: 0 for flow, 1 for logarithmic weights, 2 for none and 3 for the
    // maximum. In the last row all four items stay marked, but LogarithmicWeights1 is named last
    // and the result is 1.
    const Case Cases[] = {
        {"", 0, {"NormalizeFlow1"}},
        {"Form1.NormalizeMax1\r\n", 3, {"NormalizeMax1"}},
        {"Form1.WithoutNormalization1\r\n", 2, {"WithoutNormalization1"}},
        {"Form1.WithoutNormalization1\r\nForm1.NormalizeMax1\r\n",
         3,
         {"WithoutNormalization1", "NormalizeMax1"}},
        {"Form1.WithoutNormalization1\r\nForm1.NormalizeFlow1\r\nForm1.NormalizeMax1\r\n"
         "Form1.LogarithmicWeights1\r\n",
         1,
         {"WithoutNormalization1", "NormalizeFlow1", "NormalizeMax1", "LogarithmicWeights1"}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.lines);
        Write(w + "/in.ini",
              std::string(
                  "Form1.BOM 0\r\nForm1.UseMaxinsteadofSum1\r\nForm1.amongconn1.checked\r\n") +
                  c.lines);
        // The same window reads one file after another, so marks from the row before have to be
        // cleared: after the row with NormalizeMax1 the next must show WithoutNormalization1
        // alone.
        f.Commands.ReadMainWindowSettings(w + "/in.ini");
        EXPECT_TRUE(f.Remembered.DissimilarityLinkedOnly && f.Item("amongconn1").Checked);
        EXPECT_FALSE(f.Item("UpperTriangleonly1").Visible);
        EXPECT_FALSE(f.Remembered.DelimitedBom || f.Item("BOM1").Checked);
        EXPECT_TRUE(f.Remembered.ValuedCoreUseMax && f.Item("UseMaxinsteadofSum1").Checked);
        EXPECT_EQ(TraversalNormalization(f.Remembered), c.normalization);
        ASSERT_TRUE(f.Commands.WriteIniFile(w + "/out.ini"));
        const std::string out = Read(w + "/out.ini");
        for (const char* item :
             {"NormalizeFlow1", "LogarithmicWeights1", "WithoutNormalization1", "NormalizeMax1"}) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), item) != c.marked.end();
            EXPECT_EQ(f.Item(item).Checked, marked) << item;
            // The line end belongs to the search, so the key has to be followed directly by the
            // end of its line, with no value after it.
            EXPECT_EQ(out.find("Form1." + std::string(item) + "\r\n") != std::string::npos, marked)
                << item;
        }
    }
    // A click leaves its own mark alone.
    f.Item("LogarithmicWeights1").OnClick();
    // All four items were marked by the last row. The click clears the other three, and the result
    // stays 1.
    EXPECT_EQ(TraversalNormalization(f.Remembered), 1);
    EXPECT_FALSE(f.Remembered.NormalizeFlow || f.Remembered.WithoutNormalization ||
                 f.Remembered.NormalizeMax || f.Item("NormalizeMax1").Checked);
}

TEST_F(Startup, FifteenWindowsCreatedMainWindowFirst) {
    Session s;
    ScriptedDialogs d;
    ProgramWindows w(s, d);
    std::vector<std::string> order;
    for (Form* f : w.InOrder()) {
        // The form's own handler is copied before it is replaced, and the new one calls the copy
        // after noting the name. Calling f->OnCreate from inside would run the new handler again
        // without end. A form may have no handler, hence the test.
        auto own = f->OnCreate;
        f->OnCreate = [&order, f, own] {
            order.push_back(f->Name());
            if (own)
                own();
        };
    }
    EXPECT_TRUE(w.Create());
    EXPECT_EQ(order, (std::vector<std::string>{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6",
                                               "Form7", "Form8", "Form9", "Form10", "Form11",
                                               "Form12", "Form1m", "form2m", "Form13"}));
    // Once the windows are created, the session's report output is the fourth form.
    EXPECT_EQ(s.Report, &w.Form4);
    EXPECT_EQ(w.Form10.Caption, "EPS, SVG, X3D, and VRML Defaults");
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

TEST_F(Startup, ObjectDisposersAndReadersArePluggedIn) {
    Session s;
    // One answer for each click on Dispose2: the first keeps the partition, the second removes it.
    ScriptedDialogs d({"no", "yes"});
    ProgramWindows w(s, d);
    ASSERT_TRUE(w.Create());
    TForm1& f = w.Form1;
    EXPECT_TRUE(f.Item("Read2").Enabled && f.Item("Dispose2").Enabled &&
                f.Item("Dispose4").Enabled);
    EXPECT_TRUE(f.Item("Dispose1").Enabled && f.Item("ViewEdit1").Enabled); // networks too
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    s.CurrentPartition->vsebina = "1. P (3)";
    // The partition was put straight into the session, so the selector has no title for it until
    // it is refreshed.
    f.RefreshSelectors();
    f.Item("Dispose2").OnClick();
    EXPECT_EQ(f.Clustering.Items.size(), 1u);
    f.Item("Dispose2").OnClick();
    EXPECT_TRUE(f.Clustering.Items.empty());
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(d.MessageTexts().back(), "Dispose partition 1. P (3) ?");
}

} // namespace
} // namespace vanzo
