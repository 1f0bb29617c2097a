// Tools > Excel > Send to Excel beside the lines it logs, the export's
// WTABNET or WTABCLUVEC line and the EXCEL line: from the same objects, the
// same file, log lines and messages, both opening the file in the program
// the user located. The items test their needs without a word (the items by
// the cluster too), and without a located program they write nothing.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "macro/macro_runner.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct SendOutcome {
    std::vector<std::string> messages;
    std::vector<std::string> logged;
    std::string written; // excel1.txt of the exchange folder
    bool operator==(const SendOutcome&) const = default;
};

void PrintTo(const SendOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, " << o.logged.size() << " lines logged"
         << (o.logged.empty() ? std::string() : " [" + o.logged.back() + "]") << ", written ["
         << o.written << "]";
}

class ExcelSendDrift : public TempFolderTest {
protected:
    // A network of 3 vertices with an arc (none for 0), partition 1 of 3
    // vertices, vector 1 of `vectorSize`, a cluster of these members (none
    // without `cluster`); 8-bit files with the semicolon (code 12), the
    // byte-order mark on, the exchange folder `folder` and the spreadsheet
    // the located /bin/true on both paths when `located`.
    static void Give(drift::World& w, const std::string& folder, bool partition, vint vectorSize,
                     bool cluster, std::vector<vint> members, bool located) {
        Session& s = w.s;
        InstallFrameHooks(s);
        std::filesystem::create_directories(folder);
        s.Net_Dir = folder;
        s.LogFileName = folder + "/run.log";
        s.Options.SaveUnicode = false;
        s.AsciiDelimiter = 2;
        if (s.CurrentNetwork != nullptr)
            w.Arc(1, 2, 5);
        if (partition)
            w.Partition(3, 1);
        if (vectorSize > 0)
            NewVector(s, s.VectorList, s.CurrentVector, vectorSize);
        if (cluster)
            w.Cluster(members);
        if (located)
            w.f.OwnPrograms.Set("LocateExcel1", "/bin/true");
        w.ctx.services.LocatedProgram = [&w](OutsideProgram p) {
            return LocatedProgramPath(w.f, p);
        };
    }

    // What the world left; its files are removed, so that the other path
    // starts from the same folder.
    static SendOutcome Result(const drift::World& w, const std::string& folder) {
        SendOutcome o;
        o.messages = w.Result().messages;
        o.logged = drift::LoggedLines(Read(folder + "/run.log"));
        o.written = Read(folder + "/excel1.txt");
        std::filesystem::remove(folder + "/run.log");
        std::filesystem::remove(folder + "/excel1.txt");
        return o;
    }
};

TEST_F(ExcelSendDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* line; // the export's line after the folder; "" for the menu's own case
        vint network;
        bool partition;
        vint vector; // its size, 0 for none
        bool cluster;
        std::vector<vint> members;
        bool located;
        std::vector<std::string> messages;
        bool written;
    };
    const char* noProgram = "Cannot run program Excel. Locate the program first.";
    const Case Cases[] = {
        // What the export's line writes ("F" the file), the item that sends
        // the same.
        {"CurrentNetwork4", "N 1 WTABNET \"F\" 12 1", 3, false, 0, false, {}, true, {}, true},
        {"CurrentPartition3",
         "C 1 WTABCLUVEC \"F\" 0 1 2 12 1",
         3,
         true,
         0,
         false,
         {},
         true,
         {},
         true},
        {"AllPartitions3",
         "C 1 WTABCLUVEC \"F\" -1 1 2 12 1",
         3,
         true,
         0,
         false,
         {},
         true,
         {},
         true},
        {"CurrentVector2",
         "V 1 WTABCLUVEC \"F\" 0 2 2 12 1",
         3,
         false,
         3,
         false,
         {},
         true,
         {},
         true},
        {"AllVectors3", "V 1 WTABCLUVEC \"F\" -1 2 2 12 1", 3, false, 3, false, {}, true, {}, true},
        {"AllPartitionsandVectors3",
         "C 1 WTABCLUVEC \"F\" -1 0 2 12 1",
         3,
         true,
         3,
         false,
         {},
         true,
         {},
         true},
        {"AllPartitionsandVectors3",
         "V 1 WTABCLUVEC \"F\" -1 0 2 12 1",
         0,
         false,
         3,
         false,
         {},
         true,
         {},
         true},
        // Objects of different sizes: the shorter one's cells left empty.
        {"AllPartitionsandVectors3",
         "C 1 WTABCLUVEC \"F\" -1 0 2 12 1",
         3,
         true,
         4,
         false,
         {},
         true,
         {},
         true},
        // The objects the cluster numbers (the export logs no line of them).
        {"PartitionsselectedbyCluster3",
         "C 1 WTABCLUVEC \"F\" 1 1 2 12 1",
         3,
         true,
         0,
         true,
         {1},
         true,
         {},
         true},
        {"VectorsselectedbyCluster3",
         "V 1 WTABCLUVEC \"F\" 1 2 2 12 1",
         3,
         false,
         3,
         true,
         {1},
         true,
         {},
         true},
        // No network: nothing on either path.
        {"CurrentNetwork4", "N 1 WTABNET \"F\" 12 1", 0, false, 0, false, {}, true, {}, false},
        // The menu's own needs, each ending without a word: no object, no
        // cluster or an empty one (even where the object is missing).
        {"CurrentPartition3", "", 3, false, 3, false, {}, true, {}, false},
        {"AllPartitions3", "", 3, false, 0, false, {}, true, {}, false},
        {"CurrentVector2", "", 3, true, 0, false, {}, true, {}, false},
        {"AllVectors3", "", 0, false, 0, false, {}, true, {}, false},
        {"AllPartitionsandVectors3", "", 3, false, 0, false, {}, true, {}, false},
        {"PartitionsselectedbyCluster3", "", 3, true, 0, false, {}, true, {}, false},
        {"PartitionsselectedbyCluster3", "", 3, true, 0, true, {}, true, {}, false},
        {"PartitionsselectedbyCluster3", "", 3, false, 0, false, {}, true, {}, false},
        {"VectorsselectedbyCluster3", "", 3, false, 3, true, {}, true, {}, false},
        {"VectorsselectedbyCluster3", "", 3, false, 0, true, {1}, true, {}, false},
        // No located program: the item says so and writes nothing.
        {"CurrentNetwork4", "", 3, false, 0, false, {}, false, {noProgram}, false},
        {"AllVectors3", "", 3, false, 3, false, {}, false, {noProgram}, false},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        const std::string folder = Root() + "/case" + std::to_string(run++);
        drift::World menuWorld(c.network), macroWorld(c.network);
        Give(menuWorld, folder, c.partition, c.vector, c.cluster, c.members, c.located);
        Give(macroWorld, folder, c.partition, c.vector, c.cluster, c.members, c.located);
        menuWorld.Menu(c.item);
        const SendOutcome menu = Result(menuWorld, folder);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(!menu.written.empty(), c.written);
        // A sent file is opened in the located program, the line naming it.
        const std::string file = folder + "/excel1.txt";
        const std::string opened = "EXCEL \"/bin/true\" \"" + file + "\"";
        EXPECT_EQ(!menu.logged.empty() && menu.logged.back() == opened, c.written);
        if (*c.line == '\0')
            continue;
        // The log's two lines, the EXCEL line after a written file only.
        std::string line = c.line;
        line.replace(line.find("\"F\""), 3, "\"" + file + "\"");
        macroWorld.Macro(line);
        if (std::filesystem::exists(file))
            RunMacro(macroWorld.ctx, "", {}, "EXCEL \"/bin/evil\" \"" + file + "\"");
        EXPECT_EQ(menu, Result(macroWorld, folder));
    }
}

} // namespace
} // namespace vanzo
