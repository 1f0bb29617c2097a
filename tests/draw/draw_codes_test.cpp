// The Draw window's E lines replayed with the window there.
#include "draw/draw_window.h"
#include "layout/layout_transforms.h"
#include "macro/macro_fixture.h"
#include "macro/macro_runner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanzo {

namespace {

class DrawCodesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        form.SetClientWidth(200);
        form.SetClientHeight(200);
        ctx.services.DrawWindow = &form;
        net1* net = AddNetwork(3);
        for (vint v = 1; v <= 3; ++v) {
            net->vd[static_cast<std::size_t>(v)]->x = 0.2 * static_cast<double>(v);
            net->vd[static_cast<std::size_t>(v)]->y = 0.5;
        }
        AddPartition(3);
        AddVector(3);
        AddVector(3);
    }
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
    // True when the text is the message shown before the macro's own last one.
    bool Shown(const std::string& text) const {
        const std::vector<std::string> m = Messages();
        return m.size() >= 2 && m[m.size() - 2] == text;
    }
    TForm8 form{s};
};

TEST_F(DrawCodesTest, PictureLinesSetTheShownObjectsAndLogThemselves) {
    ASSERT_TRUE(Run("E 1 DRAW 1 1 2 0 0"));
    EXPECT_TRUE(form.PartitionShown);
    EXPECT_TRUE(form.VectorShown);
    EXPECT_EQ(s.CurrentVector->oznaka_tabele, 1);
    ASSERT_NE(form.SecondVector, nullptr);
    EXPECT_EQ(form.SecondVector->oznaka_tabele, 2);
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(LogBody().back(), "E 1 DRAW 1 1 2 0 0");
    // Without a first vector the second vector number counts as 0.
    ASSERT_TRUE(Run("E 1 DRAW 0 0 2 0 0"));
    EXPECT_EQ(form.SecondVector, nullptr);
    EXPECT_EQ(LogBody().back(), "E 1 DRAW 0 0 0 0 0");
    // The recording surface saves nothing: the failed save ends the line.
    EXPECT_FALSE(Run("E 1 BITMAP 1 0 0 0 0 \"p.bmp\""));
    EXPECT_TRUE(form.PendingPictureFile.empty());
    EXPECT_EQ(s.FailedSaves, 1);
}

TEST_F(DrawCodesTest, DrawWindowOffPaintsNothingButLogsDraw) {
    s.DrawWindowOff = true;
    int painted = 0;
    form.Present = [&](const DrawSurface&) { ++painted; };
    ASSERT_TRUE(Run("E 1 JPEG 0 0 0 0 0 \"p.jpg\" 80 1"));
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(form.PendingPictureFile.empty());
    EXPECT_EQ(form.Remembered.JpegQuality, 80);
    EXPECT_TRUE(form.Options.JpegGreyScale);
    // The item shows the grey scale the line set.
    EXPECT_TRUE(form.X.GreyScale2.Checked);
    ASSERT_TRUE(Run("E 1 DRAW 0 0 0 0 0"));
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(LogBody().back(), "E 1 DRAW 0 0 0 0 0");
    ASSERT_TRUE(Run("E 1 FISHEYECART 2 0.5 0.5"));
    EXPECT_EQ(LogBody().back(), "E 1 FISHEYECART 2.00000 0.50000 0.50000");
}

TEST_F(DrawCodesTest, SpinLinesNormaliseTheAxisAndRefuseAZeroAxis) {
    ASSERT_TRUE(Run("E 1 ROT3D 0 2 0 20 10.000"));
    EXPECT_NEAR(form.Remembered.SpinNormal[1], 1, 1e-12);
    EXPECT_EQ(LogBody().back(), "E 1 ROT3D 0.000 1.000 0.000 20 10.000");
    EXPECT_FALSE(Run("E 1 ROT3D 0 0 0 20 10.000"));
}

// A factor, shift or angle that would take coordinates beyond the numbers
// fails its line with its dialog's message and leaves the layout and the
// log as they were; one that keeps them finite is taken.
TEST_F(DrawCodesTest, MovesBeyondTheNumbersFailTheirLines) {
    net1& net = *s.CurrentNetwork;
    net.vd[1]->x = 1e308;
    const std::size_t logged = LogBody().size();
    const struct {
        const char* line;
        const char* message;
    } refused[] = {
        {"E 1 RESIZELAYOUT 1e308 1 1", "Input factor x."},
        {"E 1 RESIZELAYOUT 1 1 1e308", "Input factor z."},
        {"E 1 TRANSLATELAYOUT 1.7e308 0 0", "Input x."},
    };
    net.vd[2]->z = 1e300;
    for (const auto& c : refused) {
        EXPECT_FALSE(Run(c.line)) << c.line;
        EXPECT_TRUE(Shown(c.message)) << c.line;
        EXPECT_EQ(net.vd[1]->x, 1e308);
        EXPECT_EQ(net.vd[2]->z, 1e300);
        EXPECT_EQ(LogBody().size(), logged);
    }
    net.vd[1]->x = 0.2;
    net.vd[2]->z = 0.5;
    // A huge angle turns by its remainder of whole turns.
    ASSERT_TRUE(Run("E 1 ROTATELAYOUT 1e308"));
    for (vint v = 1; v <= 3; ++v) {
        EXPECT_TRUE(std::isfinite(net.vd[static_cast<std::size_t>(v)]->x));
        EXPECT_TRUE(std::isfinite(net.vd[static_cast<std::size_t>(v)]->y));
    }
    net.vd[1]->x = 1.7e308;
    net.vd[1]->y = 1.7e308;
    EXPECT_FALSE(Run("E 1 ROTATELAYOUT 45"));
    EXPECT_TRUE(Shown(RotateRefusedText));
    EXPECT_EQ(net.vd[1]->x, 1.7e308);
}

TEST_F(DrawCodesTest, CorrelationOfComponents) {
    net1* net = AddNetwork(12);
    for (vint v = 1; v < 10; ++v)
        AddLine(s, *net, v, v + 1, 1, 1, 1.0, true);
    AddLine(s, *net, 11, 12, 1, 1, 1.0, true);
    for (vint v = 1; v <= 12; ++v)
        net->vd[static_cast<std::size_t>(v)]->x = 0.05 * static_cast<double>(v);
    ASSERT_TRUE(Run("N 2 LAYOUTCORR 2 (12)"));
    // Component 1 lies on a line in path order: layout and graph distances
    // agree exactly.
    EXPECT_NEAR(s.ReportedConstants[0], 1, 1e-12);
    EXPECT_TRUE(
        Reported("   1. Component: Correlation (Layout, Geodesics) =  1.0000        10 vertices"));
    EXPECT_EQ(LogBody().back(), "N 2 LAYOUTCORR 2 (12)");
    // Four isolated vertices: nothing is measured, nothing logged.
    AddNetwork(4);
    const std::size_t lines = LogBody().size();
    ASSERT_TRUE(Run("N 3 LAYOUTCORR 3 (4)"));
    EXPECT_EQ(LogBody().size(), lines);
}

} // namespace

} // namespace vanzo
