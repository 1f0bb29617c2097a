/*
 * Clicks the File menu's commands on a TForm1 without a real screen, then checks the files
 * written, the Session and the log. A test queues its dialog answers first and calls OnClick
 * afterwards, because the handler takes its answers while it runs. The dialogs keep each file
 * request, so a test can also check the filter and folder that were offered. Form, dialogs and log
 * share one Session, and Net_Dir in it carries the effect of one command into the next. The last
 * test runs ProgramWindows instead, to cover start-up and close.
 */
#include "mainwindow/file_menu_wiring.h"

#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "core/report/report_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/object_commands_wiring.h"
#include "mainwindow/program_windows.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

// Scripted dialogs that also keep every file dialog's request.
class RecordingDialogs : public ScriptedDialogs {
public:
    // Requests pile up over a whole test, so a test that counts them or reads them by index has to
    // clear them or allow for earlier clicks.
    std::vector<FileDialogRequest> Requests;

protected:
    // The request is recorded before the scripted answer is taken, so a cancelled dialog counts
    // too.
    std::optional<FileDialogResult> DoSaveFile(const FileDialogRequest& r) override {
        Requests.push_back(r);
        return ScriptedDialogs::DoSaveFile(r);
    }
    std::optional<FileDialogResult> DoOpenFile(const FileDialogRequest& r) override {
        Requests.push_back(r);
        return ScriptedDialogs::DoOpenFile(r);
    }
};

// The form is built on s and d and is declared after them, so it is destroyed first and does not
// outlive what it refers to.
class FileMenu : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form_ = std::make_unique<TForm1>(s, d);
        form_->Created();
        ConnectObjectCommands(*form_);
        s.Hooks.AppendLogLine = [this](const std::string& l) { log.push_back(l); };
    }
    TForm1& F() { return *form_; }
    std::string Path(const std::string& name) { return Root() + "/" + name; }

    Session s;
    RecordingDialogs d;
    std::vector<std::string> log;
    std::unique_ptr<TForm1> form_;
};

// Appends a vector of n values and makes it current. The values tell vectors apart: with
// oznaka_tabele 2, entry 3 becomes 23. Entries are numbered from 1. The reference is to the
// session's own current vector, not to a copy.
vec& AddVector(Session& s, vint n) {
    NewVector(s, s.VectorList, s.CurrentVector, n);
    for (vint i = 1; i <= n; ++i)
        s.CurrentVector->p[static_cast<std::size_t>(i)] = 10.0 * s.CurrentVector->oznaka_tabele + i;
    return *s.CurrentVector;
}

// Each kind's Save item asks in Net_Dir with its own filter, writes the
// current object with the kind's extension added, and moves Net_Dir to the
// file's folder; Cancel changes nothing.
TEST_F(FileMenu, SaveItemsWriteTheCurrentObjectAndMoveNetDir) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
    // 4 - i gives 3, 2, 1, so each number from 1 to 3 occurs once, as a permutation needs.
    for (vint i = 1; i <= 3; ++i)
        s.CurrentPermutation->p[static_cast<std::size_t>(i)] = 4 - i;
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    RingAddUnique(s.CurrentCluster->k, 2);
    // The ring of members and dimen are filled separately here, so dimen has to be set to match
    // the one member added.
    s.CurrentCluster->dimen = 1;
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    AddVector(s, 3);
    struct Case {
        MenuItem* item;
        std::string filter, file;
    };
    // The first letter of each file name doubles as the name typed in the dialog. For "p.clu" the
    // answer ends in "/p", so the ".clu" found on disk must have come from the command.
    const Case cases[] = {
        {&F().Item("Save2"), "Vanzo partition (*.clu)|*.clu", "p.clu"},
        {&F().Item("Save4"), "Vanzo permutation (*.per)|*.per", "q.per"},
        {&F().Item("Save5"), "Vanzo cluster (*.cls)|*.cls", "c.cls"},
        {&F().Item("Save6"), "Vanzo hierarchy (*.hie)|*.hie", "h.hie"},
    };
    const std::string out = Folder("out");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.item->Enabled);
        s.Net_Dir = "/start";
        d.Requests.clear();
        // Cancel goes first on purpose: the second request must still open in "/start", which
        // shows that the cancelled one left Net_Dir alone.
        d.AddAnswer("<cancel>");
        c.item->OnClick();
        EXPECT_EQ(s.Net_Dir, "/start");
        d.AddAnswer(out + "/" + c.file.substr(0, 1));
        c.item->OnClick();
        ASSERT_EQ(d.Requests.size(), 2u);
        EXPECT_EQ(d.Requests[1].filter, c.filter);
        EXPECT_EQ(d.Requests[1].initialFolder, "/start");
        EXPECT_TRUE(d.Requests[1].fileName.empty());
        EXPECT_TRUE(fs::exists(out + "/" + c.file));
        EXPECT_EQ(s.Net_Dir, out);
    }
    // Without a current object nothing is asked.
    s.CurrentPartition = nullptr;
    d.Requests.clear();
    F().PartSave.OnClick();
    EXPECT_TRUE(d.Requests.empty());
}

// The network save dialog opens on NetWriteFilter and keeps the position
// chosen; the panel's Save button is the same command.
TEST_F(FileMenu, NetworkSaveRemembersTheFilterPosition) {
    NewCurrentNetwork(s, 2, 0);
    ASSERT_TRUE(F().Item("Save1").Enabled);
    s.Net_Dir = "/start";
    // The part after the tab is the filter position chosen in the dialog, here 2.
    d.AddAnswer(Path("lists") + "\t2");
    F().Item("Save1").OnClick();
    ASSERT_EQ(d.Requests.size(), 1u);
    EXPECT_EQ(d.Requests[0].filterIndex, 1);
    EXPECT_EQ(d.Requests[0].initialFolder, "/start");
    EXPECT_EQ(s.NetWriteFilter, 2);
    EXPECT_EQ(s.Net_Dir, Root());
    ASSERT_TRUE(fs::exists(Path("lists.net")));

    d.AddAnswer(Path("m") + "\t5");
    F().NetSave.OnClick();
    // The second dialog opens on 2, the position kept from the first save, although this answer
    // then picks 5. Position 5 also decides the extension, ".mat" instead of ".net".
    EXPECT_EQ(d.Requests[1].filterIndex, 2);
    EXPECT_TRUE(fs::exists(Path("m.mat")));
    EXPECT_EQ(s.NetWriteFilter, 5);

    // Cancel keeps both.
    d.AddAnswer("<cancel>");
    s.Net_Dir = "/elsewhere";
    F().NetSave.OnClick();
    EXPECT_EQ(s.NetWriteFilter, 5);
    EXPECT_EQ(s.Net_Dir, "/elsewhere");
}

// Save Vector: the cluster's members name vectors; Yes writes them as
// columns when they have one dimension.
TEST_F(FileMenu, SaveVectorWithAClusterOfVectorNumbers) {
    struct Case {
        const char* name;
        vint dim5;                 // dimension of vector 5
        std::vector<vint> members; // of the current cluster
        const char* answer;
        std::string firstLine; // of the file; empty: no file
        std::size_t lines;
        bool warned;
    };
    // The vectors have dimensions 3, 10, 3, 3 and dim5. Members 5 and 2 both have 10 values, which
    // gives a header and ten rows, 11 lines, and the header ends in "2 5" although 5 was added
    // first. With dim5 at 12 the two differ, so there is a warning and no file. Members 7 and 8
    // match none of the five vectors, so the current vector is written alone: a header and three
    // rows, 4 lines.
    const Case cases[] = {
        {"columns", 10, {5, 2}, "yes", "*Vertices 10 2 5", 11, false},
        {"unequal", 12, {2, 5}, "yes", "", 0, true},
        {"no vector named", 10, {7, 8}, "yes", "*Vertices 3", 4, false},
        {"answered No", 10, {2, 5}, "no", "*Vertices 3", 4, false},
        {"empty cluster", 10, {}, "", "*Vertices 3", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cluster members refer to vectors by number, so each case starts from a new session in
        // which the numbering begins afresh. The session and dialogs are declared before the form
        // and so outlive it.
        Session run;
        RecordingDialogs dialogs;
        TForm1 f(run, dialogs);
        f.Created();
        ConnectObjectCommands(f);
        const vint dims[] = {3, 10, 3, 3, c.dim5};
        for (vint n : dims)
            AddVector(run, n);
        // AddVector leaves the last vector current. Going back to the first makes a single-vector
        // save recognisable by its "*Vertices 3".
        run.CurrentVector = run.VectorList; // vector 1, dimension 3
        NewCluster(run, run.ClusterList, run.CurrentCluster);
        for (vint m : c.members)
            RingAddUnique(run.CurrentCluster->k, m);
        run.CurrentCluster->dimen = static_cast<vint>(c.members.size());
        const std::string file = Path(std::string(c.name) + ".vec");
        // A file left from before would make the exists checks below pass without a save.
        fs::remove(file);
        run.Net_Dir = "/start";
        dialogs.AddAnswer(file);
        // An empty answer stands for a question that must not be asked, so nothing is queued for
        // it; the empty cluster is that case.
        if (*c.answer != '\0')
            dialogs.AddAnswer(c.answer);
        f.Item("Save3").OnClick();
        const auto texts = dialogs.MessageTexts();
        if (c.members.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_EQ(texts.front(), "Do you want to save all Vectors determined by Cluster?");
        EXPECT_EQ(!texts.empty() && texts.back() == "Vectors must be of the same dimension.",
                  c.warned);
        // The refused save ends here: no file may appear, and Net_Dir must stay as it was, just as
        // after Cancel.
        if (c.firstLine.empty()) {
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(run.Net_Dir, "/start");
            continue;
        }
        ASSERT_TRUE(fs::exists(file));
        const std::string text = Read(file);
        // Lines end in "\r\n", so cutting at the first '\r' leaves the bare header, and counting
        // '\n' counts the lines.
        EXPECT_EQ(text.substr(0, text.find('\r')), c.firstLine);
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), c.lines);
        EXPECT_EQ(run.Net_Dir, Root());
    }
}

// The readers put their files first in the list; ten are kept, a name
// already there moves up, the items are hidden while empty, and clicking
// one opens its file.
TEST_F(FileMenu, RecentFilesOrderLimitAndOpening) {
    for (MenuItem* m : F().RecentFiles())
        EXPECT_FALSE(m->Visible);
    // Eleven names go into ten places, so f1, the oldest, drops out. The newest stands first: item
    // 0 shows f11, item 8 shows f3, and item 9 shows f2 with the digit 0 as its key.
    for (int i = 1; i <= 11; ++i)
        s.Hooks.RecentFile("/data/f" + std::to_string(i) + ".net");
    RecentFileItems items = F().RecentFiles();
    EXPECT_EQ(items[0]->Caption, "1 /data/f11.net");
    EXPECT_EQ(items[8]->Caption, "9 /data/f3.net");
    EXPECT_EQ(items[9]->Caption, "0 /data/f2.net");
    // f5 stood at index 6. Moving it to the front shifts the six names before it down by one,
    // while f4 at index 7 and f2 at index 9 keep their places. A second entry for f5 would have
    // pushed f2 out.
    s.Hooks.RecentFile("/data/f5.net");
    EXPECT_EQ(items[0]->Caption, "1 /data/f5.net");
    EXPECT_EQ(items[1]->Caption, "2 /data/f11.net");
    EXPECT_EQ(items[7]->Caption, "8 /data/f4.net");
    EXPECT_EQ(items[9]->Caption, "0 /data/f2.net");

    // Reading a partition through its Read item lists it; its item reads it again.
    Write(Path("a.clu"), "*Vertices 2\n1\n2\n");
    d.AddAnswer(Path("a.clu"));
    F().Item("Read2").OnClick();
    ASSERT_EQ(F().Item("Prog1").Caption, "1 " + Path("a.clu"));
    EXPECT_TRUE(F().Item("Prog1").Visible);
    // The counter is compared with its value before the click, so the check shows that the file
    // was read once more, not merely that the item exists.
    const std::int32_t before = s.PartitionCounter;
    F().Item("Prog1").OnClick();
    EXPECT_EQ(s.PartitionCounter, before + 1);
    EXPECT_EQ(F().Clustering.Items.size(), 2u);
}

// File > Ini File: Save writes the settings under the name with ".ini",
// logs SAVEINI and moves Export_Dir; Load reads them back into the run.
TEST_F(FileMenu, IniFileSaveAndLoadItems) {
    ASSERT_TRUE(F().Item("Save8").Enabled);
    ASSERT_TRUE(F().Item("Load1").Enabled);
    const std::string folder = Folder("settings");
    s.Export_Dir = "/exports";
    s.Net_Dir = "/networks/kept";
    s.NetWriteFilter = 9;
    s.Hooks.RecentFile("/data/r.net");
    d.AddAnswer(folder + "/mine");
    F().Item("Save8").OnClick();
    EXPECT_EQ(d.Requests.at(0).initialFolder, "/exports");
    EXPECT_EQ(d.Requests.at(0).filter, "Vanzo ini files (*.ini)|*.ini");
    const std::string ini = folder + "/mine.ini";
    ASSERT_TRUE(fs::exists(ini));
    EXPECT_NE(Read(ini).find("Net_Dir /networks/kept\r\n"), std::string::npos);
    EXPECT_NE(Read(ini).find("Recent1 /data/r.net\r\n"), std::string::npos);
    EXPECT_EQ(log.back(), "SAVEINI \"" + ini + "\"");
    EXPECT_EQ(s.Export_Dir, folder);

    // The settings are changed after the save, so that finding the old values again can come from
    // nothing but the load.
    s.Net_Dir = "/changed";
    s.NetWriteFilter = 1;
    s.Export_Dir = "/exports";
    // There is no "missing.ini": the load must leave the settings and Export_Dir alone and stay
    // silent.
    d.AddAnswer(folder + "/missing");
    F().Item("Load1").OnClick();
    EXPECT_EQ(s.Net_Dir, "/changed");
    EXPECT_EQ(s.Export_Dir, "/exports");
    EXPECT_TRUE(d.MessageTexts().empty());

    d.AddAnswer(folder + "/mine");
    F().Item("Load1").OnClick();
    EXPECT_EQ(s.Net_Dir, "/networks/kept");
    EXPECT_EQ(s.NetWriteFilter, 9);
    EXPECT_EQ(s.Export_Dir, folder);
    EXPECT_EQ(log.back(), "LOADINI \"" + ini + "\"");
    // The loaded ini file itself goes to the head of the recent files, which moves r.net to second
    // place.
    EXPECT_EQ(F().Item("Prog1").Caption, "1 " + ini);
    EXPECT_EQ(F().Item("Prog2").Caption, "2 /data/r.net");
}

// File > Vanzo Project File: Save adds ".vnz" and Read brings the objects
// back into the selectors; both move Net_Dir.
TEST_F(FileMenu, ProjectFileItems) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 2, true);
    s.CurrentPartition->vsebina = "1. Kept (2)";
    ASSERT_TRUE(F().Item("Save9").Enabled);
    const std::string folder = Folder("projects");
    s.Net_Dir = "/start";
    d.AddAnswer(folder + "/run");
    F().Item("Save9").OnClick();
    EXPECT_EQ(d.Requests.at(0).filter, "Vanzo Project Files (*.vnz)|*.vnz");
    EXPECT_EQ(d.Requests.at(0).initialFolder, "/start");
    ASSERT_TRUE(fs::exists(folder + "/run.vnz"));
    EXPECT_EQ(s.Net_Dir, folder);

    // Net_Dir is set back so that the move made by Read is seen apart from the one made by Save.
    s.Net_Dir = "/start";
    d.AddAnswer(folder + "/run.vnz");
    F().Item("Read7").OnClick();
    EXPECT_EQ(s.PartitionCounter, 3);
    // Reading a project adds to what the session holds and does not replace it: the selector lists
    // the partition made above and the one read back.
    EXPECT_EQ(F().Clustering.Items.size(), 2u);
    EXPECT_EQ(F().Clustering.Text, s.CurrentPartition->vsebina);
    EXPECT_EQ(s.Net_Dir, folder);
}

// The windowed program reads "vanzo.ini" of the working folder at start-up
// and writes it again on close, keeping the keys of windows it does not hold.
TEST_F(FileMenu, ProgramReadsAndWritesVanzoIni) {
    const std::string w = Folder("work");
    // The program looks for "vanzo.ini" in the working folder, so the folder has to be changed
    // before the windows are created.
    fs::current_path(w);
    Write(w + "/vanzo.ini", "Net_Dir /my/nets\r\nNetWriteFilter 4\r\nForm9.CheckBox2\r\n"
                            "Recent1 /my/nets/a.net\r\nRecent2 /my/nets/b.clu\r\n");
    Session run;
    ScriptedDialogs dialogs;
    {
        // The inner block destroys the windows before the session and dialogs they were built on,
        // and before the checks below.
        ProgramWindows windows(run, dialogs);
        ASSERT_TRUE(windows.Create());
        EXPECT_EQ(run.Net_Dir, "/my/nets");
        EXPECT_EQ(run.NetWriteFilter, 4);
        EXPECT_EQ(windows.Form1.Item("Prog1").Caption, "1 /my/nets/a.net");
        EXPECT_TRUE(windows.Form1.Item("Prog2").Visible);
        EXPECT_FALSE(windows.Form1.Item("Prog3").Visible);
        run.Net_Dir = "/saved/here";
        run.Hooks.RecentFile("/saved/here/c.vec");
        EXPECT_TRUE(windows.Form1.Close());
    }
    const std::string text = Read(w + "/vanzo.ini");
    EXPECT_NE(text.find("Net_Dir /saved/here\r\n"), std::string::npos);
    EXPECT_NE(text.find("NetWriteFilter 4\r\n"), std::string::npos);
    // This key belongs to a window that is not held here, so it has to come through from the old
    // file unchanged.
    EXPECT_NE(text.find("Form9.CheckBox2\r\n"), std::string::npos);
    EXPECT_NE(text.find("Recent1 /saved/here/c.vec\r\nRecent2 /my/nets/a.net\r\n"
                        "Recent3 /my/nets/b.clu\r\n"),
              std::string::npos);
    // Once the windows are gone the session must not keep a pointer to them.
    EXPECT_EQ(run.IniWindows, nullptr);
}

} // namespace
} // namespace vanzo
