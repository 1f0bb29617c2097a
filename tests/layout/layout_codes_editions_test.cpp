// The layout lines in every edition: the large editions keep no vertex
// records, so the lines read nothing more and do nothing.
#include "core/base/edition.h"
#include "draw/draw_window.h"
#include "macro/macro_fixture.h"
#include "macro/macro_runner.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class LayoutCodesEditionsTest : public MacroTest {};

TEST_F(LayoutCodesEditionsTest, LayoutLinesNeedVertexRecords) {
    TForm8 form{s};
    ctx.services.DrawWindow = &form;
    net1* net = AddNetwork(4);
    for (vint v = 1; v <= 4; ++v)
        AddLine(s, *net, v, v % 4 + 1, 1, 1, 1.0, true);
    AddPartition(4);
    const char* lines[] = {
        "E 1 KAMADA",         "E 1 FRUCHT",     "E 1 KAMADACOMP",      "E 1 KAMADAINSIDE 1",
        "E 1 MDS2D 3",        "E 1 VOS2D 1 10", "E 1 EIGEN 0 1 1 n 0", "E 1 LAYERSNY 1",
        "E 1 RANDOMCIRCULAR", "E 1 TILE"};
    for (const char* line : lines)
        EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
    if (LargeEdition)
        EXPECT_TRUE(LogBody().empty());
    else
        EXPECT_EQ(LogBody().size(), std::size(lines));
}

} // namespace

} // namespace vanzo
