// The large editions know no blockmodeling code words.
#include "core/base/edition.h"
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, BlockmodelingCodesOnlyInTheStandardEdition) {
    Network(4);
    bool called = false;
    ctx.services.RunBlockModel = [&](bool) { return called = true; };
    const bool ok = RunMacro(ctx, "", RoleOffsets{}, "C 2 BLOCKMODEL1M 1 (4)");
    EXPECT_EQ(ok, !LargeEdition);
    EXPECT_EQ(called, !LargeEdition);
}

} // namespace
} // namespace vanzo
