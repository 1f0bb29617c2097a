/*
 * Checks ShowLayoutInfo on small networks: each test places vertices, draws lines and builds the
 * palette orders, then reads the result from the current partition, where the marked vertices
 * carry a class number, and from the reported text.
 */
#include "draw/layout_info.h"
#include "draw_fixture.h"
#include "export/palette.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class LayoutInfoTest : public DrawTest {};

TEST_F(LayoutInfoTest, AllPropertiesOfAnAcuteTriangle) {
    BuildPaletteOrders(s);
    net1& net = Placed({{0.2, 0.2}, {0.8, 0.25}, {0.45, 0.8}});
    AddLine(s, net, 1, 2, 1, 1, 1.0, true);
    AddLine(s, net, 2, 3, 1, 1, 1.0, true);
    AddLine(s, net, 3, 1, 1, 1, 1.0, true);
    ShowLayoutInfo(form, {.all = true});
    const clu1& p = *s.CurrentPartition;
    EXPECT_EQ(p.vsebina, "1. Layout info of N1 (3)");
    EXPECT_TRUE(form.PartitionShown);
    for (vint v = 1; v <= 3; ++v)
        EXPECT_EQ(p.p[static_cast<std::size_t>(v)], 6) << v;
    EXPECT_TRUE(Reported("Pink: Number of crossings: 0"));
    // The sides 1-2, 2-3 and 3-1 measure about 0.602, 0.652 and 0.65, so vertices 1 and 2 are
    // closest: sqrt(0.6*0.6 + 0.05*0.05) = 0.60208.
    EXPECT_TRUE(Reported("Yellow: The closest vertices: 1 and 2. Distance: 0.60208"));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LayoutInfoTest, CrossingLinesAreCountedOnce) {
    net1& net = Placed({{0.1, 0.1}, {0.9, 0.9}, {0.1, 0.9}, {0.9, 0.1}});
    AddLine(s, net, 1, 2, 1, 1, 1.0, true);
    AddLine(s, net, 3, 4, 1, 1, 1.0, true);
    BuildPaletteOrders(s);
    ShowLayoutInfo(form, {.crossings = true});
    for (vint v = 1; v <= 4; ++v)
        EXPECT_EQ(s.CurrentPartition->p[static_cast<std::size_t>(v)], 5);
    EXPECT_TRUE(Reported("Pink: Number of crossings: 1"));
}

} // namespace

} // namespace vanzo
