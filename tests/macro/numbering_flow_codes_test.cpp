// Replayed numbering, flow and distance lines: checked as the menu checks
// them, and the letter L meaning line values in MAXF and units in MAFL.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

class NumberingFlowCodesTest : public MacroTest {
protected:
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
    // Arcs 1->2 (2.5), 2->3 (2.5), 1->3 (1): flow 3.5 by values, 4 in
    // units (2.5 carries three).
    void Triangle() {
        net1* n = AddNetwork(3);
        AddLine(s, *n, 1, 2, 1, 1, 2.5, false);
        AddLine(s, *n, 2, 3, 1, 1, 2.5, false);
        AddLine(s, *n, 1, 3, 1, 1, 1, false);
    }
};

TEST_F(NumberingFlowCodesTest, RefusedLinesMakeNothing) {
    for (const char* line : {"N 2 MAXFLN 1 [1,4] (2)", "N 2 MAXFLN 1 [2,2] (2)",
                             "N 2 MAXFXN 1 [1,2] (2)", "P 2 RCM 1 4 (3)", "P 2 NUMB 1 [3 1] (3)"}) {
        AddNetwork(3);
        const std::int32_t networks = s.NetworkCounter;
        const std::int32_t permutations = s.PermutationCounter;
        EXPECT_FALSE(Run(line)) << line;
        EXPECT_EQ(s.NetworkCounter, networks) << line;
        EXPECT_EQ(s.PermutationCounter, permutations) << line;
    }
    AddNetwork(3);
    AddCluster();
    EXPECT_FALSE(Run("V 2 DISTRDISTCLS 1 1 (3)"));
    const std::vector<std::string> shown = Messages();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Network and nonempty Cluster needed."),
              shown.end());
    EXPECT_EQ(s.VectorList, nullptr);
}

TEST_F(NumberingFlowCodesTest, LettersOfTheFlowModes) {
    Triangle();
    ASSERT_TRUE(Run("N 2 MAXFLN 1 [1,3] (3)"));
    EXPECT_EQ(Constant(1), 3.5);
    EXPECT_EQ(LogBody().back(), "N 2 MAXFLN 1 [1,3] (3)");
    s.CurrentNetwork = s.NetworkList;
    ASSERT_TRUE(Run("N 3 MAXF1N 1 [1,3] (3)"));
    EXPECT_EQ(Constant(1), 4);
    skupina* c = AddCluster();
    AppendToRing(c->k, 1);
    AppendToRing(c->k, 3);
    c->dimen = 2;
    ASSERT_TRUE(Run("N 4 MAFLLN 1 1  (2)"));
    EXPECT_EQ(s.CurrentNetwork->l->val, 4);
    EXPECT_EQ(LogBody().back(), "N 4 MAFLLN 1 1  (2)");
    ASSERT_TRUE(Run("N 5 MAFL1N 1 1  (2)"));
    EXPECT_EQ(s.CurrentNetwork->l->val, 3.5);
    EXPECT_EQ(LogBody().back(), "N 5 MAFL1N 1 1  (2)");
}

} // namespace
} // namespace vanzo
