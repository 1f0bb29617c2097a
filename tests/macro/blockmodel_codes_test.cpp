// The blockmodeling lines replay with the state of the blockmodeling
// windows and the main window's start mode, which the service carries.
#include "blockmodel/blockmodel_run.h"
#include "macro/macro_runner.h"

#include "macro_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

class BlockmodelCodesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        random.FixClockSeeds(3);
        state.params = InitBlockTypes1M();
        state.params.SearchReductionFactor = -1;
        state.params.StartClusters = 0; // as a window that last optimised leaves it
        state.repetitionsCaption = "4 repetitions";
        ctx.services.RunBlockModel = [this](bool twoMode) {
            return twoMode ? RunBlockModel2M(s, random, state, settings)
                           : RunBlockModel1M(s, random, state, settings);
        };
        net1& net = Network(6);
        for (vint i = 1; i <= 3; ++i)
            for (vint j = 4; j <= 6; ++j)
                AddLine(net, i, j, 1, 1, 1.0, false);
        Partition({1, 1, 2, 2, 2, 2});
    }
    bool Play(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }

    Random random{9};
    BlockmodelingState state;
    BlockRunSettings settings;
};

// The start mode decides on replay as on the menu path: optimise the
// current partition, or start at random with the window's clusters.
TEST_F(BlockmodelCodesTest, LinesReplayWithTheStartMode) {
    ASSERT_TRUE(Play("C 2 BLOCKMODEL1M 1 (6)"));
    EXPECT_EQ(LastLog(), "C 2 BLOCKMODEL1M 1 (6)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Optimized BlockModel [Structural Equivalence] of N1 using C1 [1] (6)");
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2}));
    settings.randomStart = true;
    ASSERT_TRUE(Play("C 3 BLOCKMODEL1M 1 (6)"));
    EXPECT_EQ(LastLog(), "C 3 BLOCKMODEL1M 1 (6)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. BlockModel [Structural Equivalence] of N1 [1] (6)");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlockmodelCodesTest, RefusedLines) {
    EXPECT_FALSE(Play("C 2 BLOCKMODEL2M 1 (6)")); // a one-mode network
    EXPECT_FALSE(Play("C 2 BLOCKMODEL1M 7 (6)")); // no network 7
    ctx.services.RunBlockModel = nullptr;
    EXPECT_FALSE(Play("C 2 BLOCKMODEL1M 1 (6)"));
    const std::vector<std::string> said = Messages();
    for (const char* text : {"2-Mode network needed.", "Blockmodeling window not available."})
        EXPECT_NE(std::find(said.begin(), said.end(), text), said.end()) << text;
    EXPECT_EQ(s.PartitionCounter, 2);
}

} // namespace
} // namespace vanzo
