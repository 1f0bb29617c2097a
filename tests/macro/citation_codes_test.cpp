// Replayed citation and cohesion lines are checked as the dialogs check
// their values: a refused line says why, makes nothing and stops the run.
#include "macro/macro_runner.h"

#include "macro_fixture.h"
#include "transform/network_command.h"

#include <algorithm>

namespace vanzo {
namespace {

// Feeds the macro runner citation, island and core lines that it must refuse, on networks of two
// or four vertices. A refusal has three visible parts: RunMacro returns false, the dialogs hold
// the expected text, and the session gains no object. The fixture adds nothing of its own, so each
// test builds the objects its lines name.
class CitationCodesTest : public MacroTest {};

TEST_F(CitationCodesTest, OutOfRangeValuesAreRefused) {
    net1* net = AddNetwork(4);
    AddLine(s, *net, 1, 2, 1, 1, 1, false);
    AddVector(4);
    AddCluster();
    // The limits follow the data. With four vertices a minimum of 0 is below 1, and a minimum of 3
    // leaves 3 to 4 for the maximum, so 2 fails. The network has one arc, so route 2 does not
    // exist.
    const struct {
        const char* line;
        const char* message;
    } rows[] = {
        {"C 2 ISLANDSLW2 1 [0,2,2] (4)", "Input Minimum Size of Island [1..4]."},
        {"C 2 ISLANDSLW2 1 [3,2,2] (4)", "Input Maximum Size of Island [3..4]."},
        {"C 2 ISLANDSVW1 1 1 [1,5] (4)", "Input Maximum Size of Island [1..4]."},
        {"V 2 PCORE 1 0 (4)", "Kind of generalized core must be 1 to 12."},
        {"V 2 PCORE 1 13 (4)", "Kind of generalized core must be 1 to 12."},
        {"V 2 CITSPC 1 7 0 (4)", "Normalization of weights must be 0, 1, 2 or 3."},
        {"N 2 LOCALMAINPATHF 1 1.50000 1 (4)", "Tolerance must be a real number between 0 and 1"},
        {"N 2 LOCALKEYROUTE 1 [2] 0.00000 1 (4)",
         "Sequential number of route larger than number of arcs."},
    };
    // The setup has already added a network, so the counter is compared with its value here and
    // not with a fixed number.
    const std::int32_t networks = s.NetworkCounter;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, r.line));
        const std::vector<std::string> texts = dialogs.MessageTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), r.message), texts.end());
    }
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.NetworkCounter, networks);
    EXPECT_TRUE(LogBody().empty());
}

TEST_F(CitationCodesTest, CyclicNetworkRefusesTheMainPaths) {
    net1* net = AddNetwork(2);
    AddLine(s, *net, 1, 2, 1, 1, 1, false);
    AddLine(s, *net, 2, 1, 1, 1, 1, false);
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 2 CPM 1 L D (2)"));
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 2 GLOBALMAINPATH 1 1 (2)"));
    const std::vector<std::string> texts = dialogs.MessageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Cannot execute CPM!"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Network is not acyclic!"), texts.end());
    // A refused run must also leave the network it worked on as it was: both arcs still have the
    // nnum they were added with.
    ForEachLine(*net, [](const lines& l) { EXPECT_EQ(l.nnum, 1); });
}

} // namespace
} // namespace vanzo
