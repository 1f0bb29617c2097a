// The layout E lines replayed with the Draw window there.
#include "draw/draw_window.h"
#include "macro/macro_fixture.h"
#include "macro/macro_runner.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

// Holds a ring of six vertices and a 200 by 200 Draw window that macro lines reach through
// ctx.services.DrawWindow. Run passes on what RunMacro returns, so a test can tell a line that
// fails from one that is refused with a message and still counts as true.
class LayoutCodesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        form.SetClientWidth(200);
        form.SetClientHeight(200);
        ctx.services.DrawWindow = &form;
        net1* net = AddNetwork(6);
        for (vint v = 1; v <= 6; ++v)
            AddLine(s, *net, v, v % 6 + 1, 1, 1, 2.0, true);
    }
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
    // Built from the base class's s and destroyed before it, so the form does not outlive the
    // session it was given.
    TForm8 form{s};
};

TEST_F(LayoutCodesTest, LoggedLinesReplayToThemselves) {
    Permutation({6, 5, 4, 3, 2, 1});
    // Four vertices, since a 3D pivot layout needs at least 4 pivots and MDS3DC 1 takes them from
    // this cluster.
    Cluster({1, 3, 5, 6});
    for (const char* line : {"E 1 PERMUTCIRCULAR 1", "E 1 EIGEN 0 1 2 s 0", "E 1 VOS2D 1 50",
                             "E 1 VOS3D 2 20", "E 1 MDS2DC 1", "E 1 MDS3DC 1"}) {
        ASSERT_TRUE(Run(line)) << line;
        EXPECT_EQ(LogBody().back(), line);
    }
    EXPECT_TRUE(form.Visible);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LayoutCodesTest, GivenZKeepsTheZOfTheStartingPositions) {
    net1& net = *s.CurrentNetwork;
    auto z = [&net](vint v) { return net.vd[static_cast<std::size_t>(v)]->z; };
    // Five of these six heights differ from 0.5, the z that KAMADA gives every vertex after GIVENZ
    // off, so a kept z can be told from a reset one.
    for (vint v = 1; v <= 6; ++v)
        net.vd[static_cast<std::size_t>(v)]->z = 0.1 * static_cast<double>(v);
    ASSERT_TRUE(Run("GIVENZ"));
    EXPECT_TRUE(form.L.Givenz1.Checked);
    ASSERT_TRUE(Run("E 1 KAMADA"));
    for (vint v = 1; v <= 6; ++v)
        EXPECT_DOUBLE_EQ(z(v), 0.1 * static_cast<double>(v));
    ASSERT_TRUE(Run("GIVENZ off"));
    EXPECT_FALSE(form.L.Givenz1.Checked);
    ASSERT_TRUE(Run("E 1 KAMADA"));
    for (vint v = 1; v <= 6; ++v)
        EXPECT_DOUBLE_EQ(z(v), 0.5);
    EXPECT_EQ(LogBody(),
              (std::vector<std::string>{"GIVENZ", "E 1 KAMADA", "GIVENZ off", "E 1 KAMADA"}));
}

TEST_F(LayoutCodesTest, EigenWithoutModeTakesTheLastLayoutsMode) {
    ASSERT_TRUE(Run("E 1 EIGEN 0 1 2 d 0"));
    // The mode is filled in before the line is logged, so replaying the log does not depend on
    // which layout ran before it.
    ASSERT_TRUE(Run("E 1 EIGEN 0 1 2"));
    EXPECT_EQ(LogBody().back(), "E 1 EIGEN 0 1 2 d 0");
}

TEST_F(LayoutCodesTest, ObjectsThatDoNotMapFailTheLine) {
    for (const char* line : {"E 1 KAMADAINSIDE 4", "E 1 PARTCIRCULAR 3", "E 1 PERMUTCIRCULAR 2",
                             "E 1 MDS2DC 5", "E 1 LAYERSNY 7"})
        EXPECT_FALSE(Run(line)) << line;
    // LAYERS with 0 uses the current partition and clears the flag; without
    // one of the network's size the line fails.
    form.PartitionShown = true;
    EXPECT_FALSE(Run("E 1 LAYERSNY 0"));
    AddPartition(6);
    ASSERT_TRUE(Run("E 1 LAYERSNY 0"));
    EXPECT_FALSE(form.PartitionShown);
    // The 0 is logged as 1, the number of the partition just added, so a replay takes the same
    // partition whatever is current then.
    EXPECT_EQ(LogBody().back(), "E 1 LAYERSNY 1");
    ASSERT_TRUE(Run("E 1 LAYERSRY 1"));
    EXPECT_TRUE(form.PartitionShown);
}

TEST_F(LayoutCodesTest, DrawWindowOffLaysOutWithoutShowing) {
    ASSERT_TRUE(Run("DRAWWINDOW OFF"));
    ASSERT_TRUE(Run("E 1 KAMADA"));
    ASSERT_TRUE(Run("E 1 FRUCHT"));
    EXPECT_FALSE(form.Visible);
    EXPECT_EQ(LogBody().back(), "E 1 FRUCHT");
    // A refusal shows its message and the line is still true, unlogged.
    ASSERT_TRUE(Run("E 1 MDS2D 2"));
    // Too few pivots give only a message, unlike the cluster number without a cluster in MDS2DC 5,
    // which makes the line false.
    EXPECT_EQ(Messages().back(), "You should provide at least 3 pivots for 2D Pivot MDS.");
    EXPECT_EQ(LogBody().back(), "E 1 FRUCHT");
}

} // namespace

} // namespace vanzo
