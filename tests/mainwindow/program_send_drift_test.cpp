// Tools > R > Send to R and Tools > SPSS > Send to SPSS beside their WRITER,
// WRITESPSSNET and WRITESPSSVECPAR lines: from the same objects, the same
// syntax file, log line and messages, both with the program the user
// located; the menu items' own needs (no object, no cluster) end them
// without a file, while a line tests nothing.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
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
    std::string logged; // the last log line, "" for none
    std::string written;
    bool operator==(const SendOutcome&) const = default;
};

void PrintTo(const SendOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, logged [" << o.logged << "], written [" << o.written
         << "]";
}

class ProgramSendDrift : public TempFolderTest {
protected:
    // Partition 1 of 3 vertices and vector 1 of `vectorSize` when asked, a
    // cluster of vertex 2 when asked; the files go to a folder of the
    // world's own, and SPSS is the located /bin/true on both paths.
    void Give(drift::World& w, const std::string& folder, bool partition, vint vectorSize,
              bool cluster) {
        Session& s = w.s;
        InstallFrameHooks(s);
        std::filesystem::create_directories(folder);
        s.Net_Dir = folder;
        s.LogFileName = folder + "/run.log";
        if (s.CurrentNetwork != nullptr)
            w.Arc(1, 2, 5);
        if (partition)
            w.Partition(3, 1);
        if (vectorSize > 0)
            NewVector(s, s.VectorList, s.CurrentVector, vectorSize);
        if (cluster)
            w.Cluster({1});
        w.f.OwnPrograms.Set("LocateSPSS1", "/bin/true");
        w.f.OwnPrograms.Set("LocateRGui1", "/bin/true");
        w.ctx.services.LocatedProgram = [&w](OutsideProgram p) {
            return LocatedProgramPath(w.f, p);
        };
    }

    static SendOutcome Result(const drift::World& w, const std::string& folder) {
        SendOutcome o;
        o.messages = w.Result().messages;
        o.logged = drift::LastLoggedLine(Read(folder + "/run.log"));
        if (std::filesystem::exists(folder + "/VanzoSPSS.sps"))
            o.written = Read(folder + "/VanzoSPSS.sps");
        if (std::filesystem::exists(folder + "/VanzoR.r"))
            o.written += Read(folder + "/VanzoR.r");
        return o;
    }
};

TEST_F(ProgramSendDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* line; // "" for the menu's own case
        vint network;
        bool partition;
        vint vector; // its size, 0 for none
        bool cluster;
        std::vector<std::string> messages;
        const char* logged;
    };
    const std::string networksFirst =
        "Put sequential numbers of Networks that you want to export to Cluster first.";
    const std::string partitionsFirst =
        "Put sequential numbers of Partitions that you want to export to Cluster first.";
    const std::string vectorsFirst =
        "Put sequential numbers of Vectors that you want to export to Cluster first.";
    const std::string sameDimension =
        "All exported partitions and vectors must be of the same dimension!";
    const Case Cases[] = {
        // What the line sends, the item that sends the same.
        {"CurrentNetwork2",
         "N 1 WRITESPSSNET 1 /bin/evil",
         3,
         false,
         0,
         false,
         {},
         "N 1 WRITESPSSNET 1 /bin/true"},
        {"AllPartitionsandVectors1",
         "V 1 WRITESPSSVECPAR /bin/evil",
         3,
         true,
         3,
         false,
         {},
         "V 1 WRITESPSSVECPAR /bin/true"},
        {"AllPartitionsandVectors1",
         "V 1 WRITESPSSVECPAR /bin/evil",
         0,
         false,
         3,
         false,
         {},
         "V 1 WRITESPSSVECPAR /bin/true"},
        // Objects of different sizes: the writer refuses them on both paths.
        {"AllPartitionsandVectors1",
         "V 1 WRITESPSSVECPAR /bin/evil",
         3,
         true,
         4,
         false,
         {sameDimension},
         ""},
        // The menu's own needs: no object ends without a word, no cluster
        // with a word, also without the object.
        {"CurrentNetwork2", "", 0, false, 0, false, {}, ""},
        {"CurrentNetwork1", "", 0, false, 0, false, {}, ""},
        {"CurrentPartition1", "", 3, false, 3, false, {}, ""},
        {"CurentVector1", "", 3, true, 0, false, {}, ""},
        {"AllNetworksandVectors1", "", 0, false, 0, false, {}, ""},
        {"AllPartitionsandVectors1", "", 3, false, 0, false, {}, ""},
        {"NetworksselectedbyCluster1", "", 0, false, 0, false, {networksFirst}, ""},
        {"SelectedbyCluster1", "", 3, false, 0, false, {vectorsFirst}, ""},
        {"PartitionsselectedbyCluster1", "", 3, true, 0, false, {partitionsFirst}, ""},
        {"VectorsselectedbyCluster1", "", 3, false, 3, false, {vectorsFirst}, ""},
        // The cluster with a member, the object missing: nothing.
        {"VectorsselectedbyCluster1", "", 3, false, 0, true, {}, ""},
        {"SelectedbyCluster1", "", 3, false, 0, true, {}, ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(c.network), macroWorld(c.network);
        const std::string menuFolder = Root() + "/menu" + std::to_string(run);
        const std::string macroFolder = Root() + "/macro" + std::to_string(run++);
        Give(menuWorld, menuFolder, c.partition, c.vector, c.cluster);
        Give(macroWorld, macroFolder, c.partition, c.vector, c.cluster);
        menuWorld.Menu(c.item);
        const SendOutcome menu = Result(menuWorld, menuFolder);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(menu.logged, c.logged);
        EXPECT_EQ(menu.written.empty(), *c.logged == '\0');
        if (*c.line == '\0')
            continue;
        macroWorld.Macro(c.line);
        EXPECT_EQ(menu, Result(macroWorld, macroFolder));
    }
}

// A line tests nothing and sends what is there: without a partition or a
// vector the SPSS line writes the syntax without data, where the item ends
// without a word.
TEST_F(ProgramSendDrift, TheLineSendsWithoutTheItemsNeeds) {
    drift::World menuWorld(3), macroWorld(3);
    Give(menuWorld, Root() + "/menu", false, 0, false);
    Give(macroWorld, Root() + "/macro", false, 0, false);
    menuWorld.Menu("AllPartitionsandVectors1");
    EXPECT_EQ(Result(menuWorld, Root() + "/menu"), SendOutcome{});
    macroWorld.Macro("V 1 WRITESPSSVECPAR /bin/evil");
    const SendOutcome line = Result(macroWorld, Root() + "/macro");
    EXPECT_TRUE(line.messages.empty());
    EXPECT_EQ(line.logged, "V 1 WRITESPSSVECPAR /bin/true");
    EXPECT_NE(line.written.find("SPSS called from Vanzo"), std::string::npos);
}

} // namespace
} // namespace vanzo
