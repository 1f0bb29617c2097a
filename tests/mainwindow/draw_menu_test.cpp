// The Draw menu and the Draw Network button: checks, the drawn objects and
// the Draw log line.
#include "draw/draw_window.h"
#include "mainwindow/draw_window_wiring.h"
#include "mainwindow/main_window.h"
#include "support/session_fixture.h"
#include "transform/network_window.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Sets up a main window, a Draw window and an editor over one session, joined by ConnectDrawWindow
// so that a click on a main window item reaches `draw`. The windows are built from the `s` and
// `dialogs` of the base fixture.
class DrawMenuTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ConnectDrawWindow(f, draw, editor, nullptr);
    }
    // Vertices are numbered from 1, so the loop starts there; each gets its own x, for three
    // vertices 0.1, 0.2 and 0.3.
    net1& Placed(vint n) {
        net1& net = Network(n);
        for (vint v = 1; v <= n; ++v)
            net.vd[static_cast<std::size_t>(v)]->x = 0.1 * static_cast<double>(v);
        return net;
    }
    TForm1 f{s, dialogs};
    TForm8 draw{s};
    TForm2 editor{s};
};

TEST_F(DrawMenuTest, ChecksAndLogLines) {
    f.Item("Draw1").OnClick();
    EXPECT_EQ(Messages().back(), "Network needed.");
    Placed(3);
    Partition({1, 2}); // another size
    f.Item("DrawPartition1").OnClick();
    EXPECT_EQ(Messages().back(), "Network and Partition of equal size needed.");
    // The refused partition stays in the session as number 1, so this one is number 2, the first
    // figure of the DRAW line below.
    Partition({1, 2, 3});
    f.Item("DrawPartition1").OnClick();
    EXPECT_TRUE(draw.Visible);
    EXPECT_TRUE(draw.PartitionShown);
    EXPECT_EQ(draw.Options.MarkVerticesUsing, MarkMode::Labels);
    EXPECT_EQ(LastLog(), "E 1 DRAW 2 0 0 0 0");
    // The negative value brings a warning, not a refusal. The partition is still there, but this
    // item draws without it: 0 for the partition, 1 for the vector.
    Vector({-1, 2, 3});
    f.Item("DrawVector1").OnClick();
    EXPECT_EQ(Messages().back(), "Negative values treated as positive.");
    EXPECT_EQ(LastLog(), "E 1 DRAW 0 1 0 0 0");
}

TEST_F(DrawMenuTest, LargestNetworkToDraw) {
    // The limit is inclusive: 3 vertices are drawn, 4 refused.
    s.Options.MaxVerticesToDraw = 3;
    Placed(3);
    f.Item("Draw1").OnClick();
    EXPECT_EQ(LastLog(), "E 1 DRAW 0 0 0 0 0");
    // Above the limit the warning comes alone: no empty Draw window behind it.
    draw.Hide();
    Placed(4);
    f.Item("Draw1").OnClick();
    EXPECT_EQ(Messages().back(),
              "If you want to draw networks of such size\nenlarge max. number of "
              "vertices to draw in Options/ReadWrite.\nCurrent max. number of "
              "vertices is 3.");
    EXPECT_FALSE(draw.Visible);
}

TEST_F(DrawMenuTest, NullPartitionAndTheButton) {
    Placed(3);
    // No partition exists yet, so the item makes one with the vertices in class 0 and draws with
    // it.
    f.Item("DrawSelectAll1").OnClick();
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(s.CurrentPartition->p[2], 0);
    EXPECT_TRUE(draw.PartitionShown);
    EXPECT_EQ(LastLog(), "E 1 DRAW 1 0 0 0 0");
    f.ParButton1.Checked = true;
    f.NetButton1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 DRAW 1 0 0 0 0");
    f.ParButton1.Checked = false;
    // There is no vector to match the network, so the button unchecks itself and the network is
    // drawn alone, both figures 0.
    f.VectButton1.Checked = true;
    f.NetButton1.OnClick();
    EXPECT_EQ(Messages().back(), "First Vector does not match with First Network.");
    EXPECT_FALSE(f.VectButton1.Checked);
    EXPECT_EQ(LastLog(), "E 1 DRAW 0 0 0 0 0");
}

} // namespace
} // namespace vanzo
