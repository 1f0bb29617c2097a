// The generators of new networks, from their menu items and from their
// macro lines on the same states: the same messages and the same networks.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "mainwindow/command_drift_world.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::vector<std::string> RandomGeneratorOnly(const std::string& message) {
    return message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message};
}

std::string VertexCountRefusalText() {
    return "Input Number of Vertices [1.." + std::to_string(Infinity - 2) + "].";
}

struct RandomGeneratorCase {
    const char* what;
    vint vertices; // of network 1; 0: no network
    const char* item;
    const char* answers; // the menu's
    bool played;         // the line runs while a macro is played, answering alike
    const char* line;
    const char* message; // both paths'; "" when the command runs
};

// The menu proposes the current objects' size, else 1000 (empty) or 10
// (complete); a played line proposes the current size, else its own number.
TEST(RandomGeneratorDrift, EmptyAndCompleteNetworksMenuAndMacroAgree) {
    const RandomGeneratorCase Cases[] = {
        {"no network", 0, "EmptyNetwork1", "5", false, "N 1 EMPTYNET (5)", ""},
        {"empty network, its size", 6, "EmptyNetwork1", "<ok>", false, "N 2 EMPTYNET N", ""},
        {"played line proposes the current size", 4, "EmptyNetwork1", "<ok>", true,
         "N 2 EMPTYNET (9)", ""},
        {"played line with N asks nothing", 4, "Directed4", "<ok>", true, "N 2 COMPLETEDIRNET N",
         ""},
        {"complete directed", 0, "Directed4", "3", false, "N 1 COMPLETEDIRNET (3)", ""},
        {"complete undirected, proposed 10", 0, "Undio1", "<ok>", false, "N 1 COMPLETEUNDIRNET N",
         ""},
        {"complete undirected on the network's size", 3, "Undio1", "<ok>", false,
         "N 2 COMPLETEUNDIRNET (3)", ""},
        {"cancelled", 3, "Undio1", "<cancel>", true, "N 2 COMPLETEUNDIRNET (3)", ""},
    };
    for (const RandomGeneratorCase& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(c.vertices), macroWorld(c.vertices);
        macroWorld.s.MacroMode = c.played;
        if (c.played)
            macroWorld.d.AddAnswer(c.answers);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, RandomGeneratorOnly(c.message));
        EXPECT_EQ(menu, macro);
        if (std::string(c.answers) == "<cancel>") {
            ASSERT_NE(menuWorld.s.NetworkList, nullptr);
            EXPECT_EQ(menuWorld.s.NetworkList->nasl, nullptr); // network 1 alone
        } else {
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// A size out of range: the one-field box asks again without a word (here
// cancelled), the line warns; neither makes a network.
TEST(RandomGeneratorDrift, EmptyNetworkSizeOutOfRange) {
    World menuWorld(0), macroWorld(0);
    const Outcome menu = menuWorld.Menu("EmptyNetwork1", "0|<cancel>");
    EXPECT_TRUE(menu.messages.empty());
    EXPECT_EQ(menu.network, "");
    const Outcome macro = macroWorld.Macro("N 1 COMPLETEDIRNET (0)");
    EXPECT_EQ(macro.messages, RandomGeneratorOnly(VertexCountRefusalText()));
    EXPECT_EQ(macro.network, "");
}

// The random networks: both worlds draw from generators seeded alike, in
// folders of their own (the extended model writes random.tim there). The
// simple-network questions are the menu's; a line's code tells the answer.
struct RandomWorlds {
    RandomWorlds(vint vertices, bool played) : menu(vertices), macro(vertices) {
        for (World* w : {&menu, &macro}) {
            w->f.Rng.FixClockSeeds(3);
            w->answered.push_back("Network without Multiple Lines?");
            w->answered.push_back("Network without multiple lines?");
        }
        macro.s.MacroMode = played;
        menu.s.Net_Dir = menuFolder;
        macro.s.Net_Dir = macroFolder;
    }
    ~RandomWorlds() {
        DeleteFolderTree(menuFolder);
        DeleteFolderTree(macroFolder);
    }
    std::string menuFolder = CreateTempFolder(TempFolder(), "vanzo-drift-");
    std::string macroFolder = CreateTempFolder(TempFolder(), "vanzo-drift-");
    World menu, macro;
};

// A refused field brings the dialog back: the cases cancel it then. A
// played line answers its dialog as the menu does.
TEST(RandomGeneratorDrift, RandomNetworksMenuAndMacroAgree) {
    const std::string tooMany = "Simple network on 3 vertices can have at most 6 arcs!";
    struct RandomCase {
        const char* what;
        vint vertices;
        const char* item;
        const char* answers;
        bool played;
        const char* line;
        std::string message;
    };
    const RandomCase Cases[] = {
        {"arcs, no network", 0, "NoofLines1", "5\t4|yes", false, "N 1 RNDNFS [4] (5)", ""},
        {"arcs on the network's size, no arcs", 6, "NoofLines1", "<ok>", false, "N 2 RNDNFF [0] N",
         ""},
        {"arcs, played, proposes the current size", 4, "NoofLines1", "<ok>", true,
         "N 2 RNDNFS [0] (9)", ""},
        {"arcs, vertices out of range", 0, "NoofLines1", "0\t4|<cancel>", false,
         "N 1 RNDNFF [4] (0)", VertexCountRefusalText()},
        {"arcs, too many for a simple network", 0, "NoofLines1", "3\t7|yes", false,
         "N 1 RNDNFS [7] (3)", tooMany},
        {"arcs, played and cancelled", 3, "NoofLines1", "<cancel>", true, "N 2 RNDNFS [7] (3)", ""},
        {"out-degree, no network", 0, "VertexDegree1", "5\t1\t2|yes", false, "N 1 RNDNS  [1,2] (5)",
         ""},
        {"out-degree on an empty network", 4, "VertexDegree1", "<ok>|no", false,
         "N 2 RNDNF [1,2] (4)", ""},
        {"out-degree, played", 4, "VertexDegree1", "<ok>|yes", true, "N 2 RNDNF [1,2] (9)", ""},
        {"out-degree, max below min", 0, "VertexDegree1", "5\t3\t2|<cancel>", false,
         "N 1 RNDNF [3,2] (5)",
         "Max Number of Arcs must be Larger or Equal to Min Number of Arcs."},
        {"out-degree, vertices out of range", 0, "VertexDegree1", "0\t1\t2|<cancel>", false,
         "N 1 RNDNS  [1,2] (0)", VertexCountRefusalText()},
        {"small world", 0, "SmallWorld1", "10\t2\t0.5", false, "N 1 SMALLWORLD [10, 2, 0.500] (10)",
         ""},
        {"small world on the network's size", 10, "SmallWorld1", "<ok>", false,
         "N 2 SMALLWORLD [10, 2, 0.500] (10)", ""},
        {"small world, neighbours above the ring's", 0, "SmallWorld1", "5\t2\t0.5|<cancel>", false,
         "N 1 SMALLWORLD [5, 2, 0.500] (5)", "Input Number of Linked Neighbors [1..1]."},
        {"small world, probability 1", 0, "SmallWorld1", "10\t2\t1|<cancel>", false,
         "N 1 SMALLWORLD [10, 2, 1.000] (10)", "Input Replacement Probability (0..1)."},
        {"extended model", 0, "ExtendedModel1", "20\t4\t2\t0\t0|yes", false,
         "N 1 EXTRNDS  [4,2,0.000,0.000] (20)", ""},
        {"extended model, start above the vertices", 0, "ExtendedModel1", "10\t20|<cancel>", false,
         "N 1 EXTRND  [20,2,0.300,0.300] (10)",
         "Input Number of Isolated Vertices to Start (0..10]."},
        {"extended model, lines per step above the start", 0, "ExtendedModel1", "10\t3\t4|<cancel>",
         false, "N 1 EXTRND  [3,4,0.300,0.300] (10)",
         "Input Number of Lines to Add in each Step [1..3]."},
        {"extended model, rewiring above the rest", 0, "ExtendedModel1",
         "20\t4\t2\t0.5\t0.6|<cancel>", false, "N 1 EXTRND  [4,2,0.500,0.600] (20)",
         "Input Probability to Rewire Lines [0..0.500000]."},
    };
    for (const RandomCase& c : Cases) {
        SCOPED_TRACE(c.what);
        RandomWorlds w(c.vertices, c.played);
        if (c.played) {
            const std::string answers = c.answers;
            for (std::size_t at = 0; at < answers.size();) {
                const std::size_t end = std::min(answers.find('|', at), answers.size());
                w.macro.d.AddAnswer(answers.substr(at, end - at));
                at = end + 1;
            }
        }
        const std::int32_t counter = w.menu.s.NetworkCounter;
        const Outcome menu = w.menu.Menu(c.item, c.answers);
        const Outcome macro = w.macro.Macro(c.line);
        EXPECT_EQ(menu.messages, RandomGeneratorOnly(c.message));
        EXPECT_EQ(menu, macro);
        const bool made = c.message.empty() && std::string(c.answers) != "<cancel>";
        EXPECT_EQ(w.menu.s.NetworkCounter, made ? counter + 1 : counter);
        EXPECT_EQ(w.macro.s.NetworkCounter, w.menu.s.NetworkCounter);
    }
}

// The menu keeps its values after a network was made, not after a refusal.
TEST(RandomGeneratorDrift, FixedArcsKeepTheirValuesWhenMade) {
    RandomWorlds w(0, false);
    w.menu.Menu("NoofLines1", "3\t7|yes");
    EXPECT_EQ(w.menu.f.Remembered.FixedArcsVertices, 1000);
    EXPECT_EQ(w.menu.f.Remembered.FixedArcsCount, "0");
    w.menu.Menu("NoofLines1", "3\t5|yes");
    EXPECT_EQ(w.menu.f.Remembered.FixedArcsVertices, 3);
    EXPECT_EQ(w.menu.f.Remembered.FixedArcsCount, "5");
    EXPECT_EQ(w.menu.f.Relations.Text, w.menu.s.CurrentNetwork->vsebina);
}

} // namespace
} // namespace vanzo
