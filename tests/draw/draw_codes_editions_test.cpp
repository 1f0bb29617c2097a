// The Draw window's lines in every edition: the large editions keep no
// vertex records, so their picture and layout lines do nothing.
#include "core/base/edition.h"
#include "draw/draw_window.h"
#include "macro/macro_fixture.h"
#include "macro/macro_runner.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class DrawCodesEditionsTest : public MacroTest {};

TEST_F(DrawCodesEditionsTest, LayoutAndPictureLinesNeedVertexRecords) {
    TForm8 form{s};
    ctx.services.DrawWindow = &form;
    AddNetwork(4);
    for (const char* line :
         {"E 1 CIRCULAR", "E 1 DRAW 0 0 0 0 0", "E 1 SETZTO05", "E 1 ROT3D 0 1 0 20 10.000"})
        EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
    if (LargeEdition)
        EXPECT_TRUE(LogBody().empty());
    else
        EXPECT_EQ(LogBody().size(), 4u);
}

} // namespace

} // namespace vanzo
