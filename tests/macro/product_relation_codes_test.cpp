// Replayed product and relation lines are checked as strictly as their menu
// items: shapes, types, numbers and sizes that do not fit stop the run.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, ReplayedProductAndRelationLinesThatDoNotFitStopTheRun) {
    AddNetwork(3);
    AddNetwork(4);
    AddPartition(4);
    const std::int32_t networks = s.NetworkCounter;
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"N 3 MULTIPLYNET 1 2 1 (3)", "Selected two Networks cannot be multiplied."},
        {"N 3 MULTIPLYNET 1 1 7 (3)", "Selected two Networks cannot be multiplied."},
        {"N 3 MULTIPLYNET 1 1 21 (3)", "Selected two Networks cannot be multiplied."},
        {"V 1 MULTIPLYNETDIAG 1 2 (3)", "Selected two Networks cannot be multiplied."},
        {"N 3 AFFILMULT 1 TRUE FALSE 4 (3)", "Combination must be 1, 2 or 3."},
        {"N 3 AFFILMRN 1 1 TRUE FALSE TRUE (3)",
         "Dimensions of partition and network do not match!"},
        {"N 3 CHRELNUMLAB 1 [1] 0 \"x\"", "Input New Relation Number [1..2147483646]."},
        {"N 3 PARTTOMRN 1 1 (3)", "Network and Partition of equal size needed."},
    };
    for (const auto& c : cases) {
        const std::size_t before = dialogs.MessageTexts().size();
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, c.line)) << c.line;
        ASSERT_GT(dialogs.MessageTexts().size(), before) << c.line;
        EXPECT_EQ(dialogs.MessageTexts()[before], c.message) << c.line;
    }
    EXPECT_EQ(s.NetworkCounter, networks);
    EXPECT_EQ(s.VectorList, nullptr);
}

} // namespace
} // namespace vanzo
