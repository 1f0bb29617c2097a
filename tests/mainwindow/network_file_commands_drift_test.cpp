// Reading and saving the network and the line-value report and recoding
// beside their macro lines: from the same network and files, the same
// messages, log lines, networks, written files and remembered filters and
// folders; a cancelled dialog, a missing network or file and a format the
// edition refuses end both paths alike.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/model/object_lists.h"
#include "mainwindow/object_commands_wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct FileOutcome {
    drift::Outcome shared;
    std::vector<std::string> log;
    std::string written; // the file the case names, as written
    std::string folder;  // Net_Dir
    int readFilter = 0, writeFilter = 0;
    bool operator==(const FileOutcome&) const = default;
};

void PrintTo(const FileOutcome& o, std::ostream* out) {
    drift::PrintTo(o.shared, out);
    *out << ", log";
    for (const std::string& line : o.log)
        *out << " [" << line << "]";
    *out << ", written [" << o.written << "], folder " << o.folder << ", filters " << o.readFilter
         << " " << o.writeFilter;
}

class NetworkFileCommandsDrift : public TempFolderTest {
protected:
    // Network 1 of 3 vertices with arcs of values 1, 2 and 5 when given; the
    // program's frame logs and warns.
    void Give(drift::World& w, bool network, const std::string& log) {
        w.s.LogFileName = Root() + "/" + log + ".log";
        w.s.Net_Dir = Root();
        InstallFrameHooks(w.s);
        ConnectObjectCommands(w.f);
        if (!network)
            return;
        NewCurrentNetwork(w.s, 3, 0);
        w.s.CurrentNetwork->vsebina = "1. Given (3)";
        w.Arc(1, 2, 1);
        w.Arc(2, 3, 2);
        w.Arc(3, 1, 5);
    }

    FileOutcome Result(drift::World& w, const std::string& written) {
        FileOutcome o;
        o.shared = w.Result();
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        if (!written.empty()) {
            o.written = Read(written);
            std::filesystem::remove(written);
        }
        o.folder = w.s.Net_Dir;
        o.readFilter = w.s.NetReadFilter;
        o.writeFilter = w.s.NetWriteFilter;
        return o;
    }
};

TEST_F(NetworkFileCommandsDrift, ReadAndSaveAgree) {
    struct Case {
        const char* item;
        std::string answers;     // to the item's dialogs, "|" between two
        std::string line;        // the macro line
        std::string lineAnswers; // to the line's dialogs
        bool network;            // network 1 is given
        int warned;              // 1: a message, 0: none, -1: either, by the edition's formats
        std::string written;
    };
    const std::string sub = Folder("sub");
    Write(sub + "/a.net", "*Vertices 2\r\n*Arcs\r\n1 2 3\r\n");
    Write(sub + "/m.mat", "*Vertices 2\r\n*Matrix\r\n0 1\r\n0 0\r\n");
    Write(sub + "/k.ktr", "2\r\n1 2\r\n");
    const int refused = LargeEdition ? 1 : -1;
    const Case Cases[] = {
        // Read from the dialog, at another filter line, missing, cancelled.
        {"Read1", sub + "/a.net", "N 1 RDN ?", sub + "/a.net", false, 0, ""},
        {"Read1", sub + "/m.mat\t2", "N 1 RDN ?", sub + "/m.mat\t2", true, 0, ""},
        {"Read1", sub + "/missing.net", "N 1 RDN ?", sub + "/missing.net", true, 1, ""},
        {"Read1", "<cancel>", "N 1 RDN ?", "<cancel>", true, 0, ""},
        // The large editions refuse the Ketra filter line on both dialogs.
        {"Read1", sub + "/k.ktr\t3", "N 1 RDN ?", sub + "/k.ktr\t3", false, refused, ""},
        // Saved in the first format and in the second (lists), cancelled,
        // without a network.
        {"Save1", sub + "/out.net", "", "", true, 0, sub + "/out.net"},
        {"Save1", sub + "/out.net\t2", "", "", true, 0, sub + "/out.net"},
        {"Save1", "<cancel>", "", "", true, 0, ""},
        {"Save1", "", "", "", false, 0, ""},
        {"Save1", sub + "/out.ktr\t3", "", "", true, refused, LargeEdition ? "" : sub + "/out.ktr"},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.answers + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        Give(menuWorld, c.network, "menu" + std::to_string(run));
        Give(macroWorld, c.network, "macro" + std::to_string(run++));
        menuWorld.Menu(c.item, c.answers);
        const FileOutcome menu = Result(menuWorld, c.written);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        if (c.warned >= 0) {
            EXPECT_EQ(menu.shared.messages.empty(), c.warned == 0);
        }
        if (c.line.empty())
            continue;
        macroWorld.d.AddAnswer(c.lineAnswers);
        macroWorld.Macro(c.line);
        EXPECT_EQ(menu, Result(macroWorld, c.written));
    }
}

// What the menu item remembers: the chosen filter line and the file's
// folder after a successful read or save; the folder also after a refused
// read, and neither after Cancel. The selector shows the read network.
TEST_F(NetworkFileCommandsDrift, DialogsKeepTheirFiltersAndFolders) {
    const std::string sub = Folder("sub");
    Write(sub + "/a.net", "*Vertices 2\r\n");
    drift::World w(0);
    Give(w, false, "keep");
    w.Menu("Read1", sub + "/a.net");
    ASSERT_NE(w.s.CurrentNetwork, nullptr);
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_EQ(w.s.NetReadFilter, 1);
    EXPECT_EQ(w.f.Relations.Items, std::vector<std::string>{w.s.CurrentNetwork->vsebina});
    EXPECT_EQ(w.f.Relations.Text, w.s.CurrentNetwork->vsebina);
    // The next dialog opens in that folder at that filter line.
    w.Menu("Read1", "<cancel>");
    ASSERT_EQ(w.d.Records().size(), 2u);
    EXPECT_EQ(w.d.Records()[1].text, sub);
    w.s.Net_Dir = Root();
    w.Menu("Read1", sub + "/missing.net");
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_EQ(w.s.NetReadFilter, 1);
    w.s.Net_Dir = Root();
    w.Menu("Save1", sub + "/b.net\t2");
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_EQ(w.s.NetWriteFilter, 2);
    EXPECT_TRUE(std::filesystem::exists(sub + "/b.net"));
    // A named line file in the same format writes the same file and moves
    // neither the folder nor the filter.
    w.s.Net_Dir = Root();
    w.s.NetWriteFilter = 1;
    w.Macro("N 1 WN \"" + sub + "/c.net\" 1");
    EXPECT_EQ(w.s.Net_Dir, Root());
    EXPECT_EQ(w.s.NetWriteFilter, 1);
    EXPECT_EQ(Read(sub + "/c.net"), Read(sub + "/b.net"));
}

// The line-value report and Recode: the menu asks the dividing values, the
// line carries them; both log and recode alike. Without a network both end
// without a word (a line used to need one current).
TEST_F(NetworkFileCommandsDrift, LineValuesAgree) {
    struct Case {
        const char* item;
        const char* answers;
        const char* line;
        bool network;
        std::string logged; // the last log line, "" for none
    };
    const Case Cases[] = {
        {"LineValues1", "1.5 3", "N 1 INFOLINES 1 1.5 3", true, "N 1 INFOLINES 1 1.5 3"},
        {"LineValues1", "", "N 1 INFOLINES 1 1.5 3", false, ""},
        {"Recode1", "1.5 3|yes", "N 2 RECODEN 1 1 \"1.5 3\"", true,
         "N 2 RECODEN 1 1 \"1.5 3\" (3)"},
        {"Recode1", "", "N 2 RECODEN 1 1 \"1.5 3\"", false, ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        Give(menuWorld, c.network, "lmenu" + std::to_string(run));
        Give(macroWorld, c.network, "lmacro" + std::to_string(run++));
        menuWorld.Menu(c.item, c.answers);
        macroWorld.Macro(c.line);
        const FileOutcome menu = Result(menuWorld, "");
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), c.logged);
        FileOutcome macro = Result(macroWorld, "");
        EXPECT_EQ(menu.shared.lines, macro.shared.lines);
        EXPECT_EQ(menu.shared.network, macro.shared.network);
        EXPECT_EQ(menu.log, macro.log);
    }
}

// The project file's dialogs: Cancel does nothing; a name without an
// extension of three letters gets ".vnz"; the file's folder becomes Net_Dir
// whatever the read did; a read refills the selectors; a line's "?"
// chooses in the same dialog.
TEST_F(NetworkFileCommandsDrift, ProjectFileDialogs) {
    drift::World w(0);
    Give(w, true, "project");
    w.s.Net_Dir = "/start";
    w.Menu("Save9", "<cancel>");
    w.Menu("Read7", "<cancel>");
    EXPECT_EQ(w.s.Net_Dir, "/start");
    ASSERT_EQ(w.d.Records().size(), 2u);
    EXPECT_EQ(w.d.Records()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(w.d.Records()[0].text, "/start");

    const std::string sub = Folder("sub");
    w.Menu("Save9", sub + "/saved");
    EXPECT_TRUE(std::filesystem::exists(sub + "/saved.vnz"));
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_EQ(Result(w, "").log.back(), "N 9999 WRVNZ \"" + sub + "/saved.vnz\"");
    w.s.Net_Dir = "/start";
    w.Menu("Read7", sub + "/saved");
    EXPECT_EQ(ListLength(w.s.NetworkList), 2u);
    EXPECT_EQ(w.f.Relations.Items.size(), 2u);
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_EQ(Result(w, "").log.back(), "N 9999 RDVNZ \"" + sub + "/saved.vnz\"");
    w.s.Net_Dir = "/start";
    w.d.AddAnswer(sub + "/saved");
    w.Macro("N 9999 RDVNZ ?");
    EXPECT_EQ(ListLength(w.s.NetworkList), 3u);
    EXPECT_EQ(w.s.Net_Dir, sub);
    // Any three-letter extension is kept as it is; the folder moves also
    // when the file cannot be read, on both paths.
    for (const std::string line : {"", "N 9999 RDVNZ ?"}) {
        w.s.Net_Dir = "/start";
        w.d.AddAnswer(sub + "/other.txt");
        if (line.empty())
            w.Menu("Read7");
        else
            w.Macro(line);
        ASSERT_FALSE(w.d.MessageTexts().empty());
        EXPECT_EQ(w.d.MessageTexts().back(), "Cannot open file " + sub + "/other.txt");
        EXPECT_EQ(w.s.Net_Dir, sub);
    }
    // A named line file is read and written as named.
    w.Macro("N 9999 WRVNZ \"" + sub + "/named\"");
    EXPECT_TRUE(std::filesystem::exists(sub + "/named"));
}

} // namespace
} // namespace vanzo
