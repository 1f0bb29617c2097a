/*
 * Calls the window's mouse handlers directly with pixel positions and checks what they leave in
 * the zoom window, the vertex places, the partition and the log. A gesture is a press, a move and
 * a release, and the form carries its state from one call to the next. At 200 pixels for the unit
 * square, one pixel is 0.005 layout units. Steps within a test build on each other: a later press
 * must aim at where the earlier drag left the vertex.
 */
#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanzo {

namespace {

class MouseTest : public DrawTest {
protected:
    // The pointer jumps to the end in a single move, and that move reports just the pressed button
    // as held, which matters because a move with both held is ignored.
    void Drag(MouseButton b, ShiftState shift, int x0, int y0, int x1, int y1) {
        form.FormMouseDown(b, shift, x0, y0);
        form.FormMouseMove(b == MouseButton::Left, b == MouseButton::Right, shift, x1, y1);
        form.FormMouseUp(b, shift, x1, y1);
    }
};

TEST_F(MouseTest, RubberBandZoomsEitherWayAndTinyBandIsAClick) {
    Placed({{0.5, 0.5}});
    Drag(MouseButton::Right, {}, 150, 150, 50, 50);
    const ZoomRect backwards = form.ZoomWindow;
    // Pixels 50 and 150 are 0.25 and 0.75; the corners come out in rising order although the drag
    // ran from high to low.
    EXPECT_EQ(backwards, (ZoomRect{0.25, 0.75, 0.25, 0.75}));
    EXPECT_TRUE(form.ZoomOut1.Visible);
    form.ZoomOut1Click();
    EXPECT_TRUE(form.ZoomWindow.IsUnitSquare());
    Drag(MouseButton::Right, {}, 50, 50, 150, 150);
    EXPECT_EQ(form.ZoomWindow, backwards);
    // 0.004 layout units wide: no zoom; a click on the vertex opens the editor.
    form.ZoomWindow = ZoomRect{};
    // No vertex has number 0, so it shows that the editor was not called.
    vint opened = 0;
    form.ShowVertexLinesEditor = [&](vint v) { opened = v; };
    // The band starts and ends at x 100, and the release lies on vertex 1 at pixel (100, 100).
    Drag(MouseButton::Right, {}, 100, 50, 100, 100);
    EXPECT_TRUE(form.ZoomWindow.IsUnitSquare());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(s.FromDrawWindowFlag);
}

TEST_F(MouseTest, ZoomOutAfterPanningGrowsAboutTheCentre) {
    Placed({{0.5, 0.5}});
    form.ZoomStack.push_back(ZoomRect{0, 0.5, 0, 0.5});
    form.ZoomWindow = ZoomRect{0.6, 0.85, 0.6, 0.85};
    // The stacked rectangle gives the size, 0.5, and the present window the centre, 0.725, hence
    // 0.475 to 0.975 and not 0 to 0.5.
    form.ZoomOut1Click();
    EXPECT_NEAR(form.ZoomWindow.xmin, 0.475, 1e-12);
    EXPECT_NEAR(form.ZoomWindow.xmax, 0.975, 1e-12);
}

TEST_F(MouseTest, DragsKeepToTheFixedAxesAndTheRadius) {
    net1& net = Placed({{0.5, 0.25}});
    form.y2.OnClick(); // y fixed: only x follows
    // 20 pixels right adds 0.1 to x; the 30 pixels down are dropped.
    Drag(MouseButton::Left, {}, 100, 50, 120, 80);
    EXPECT_NEAR(net.vd[1]->x, 0.6, 1e-12);
    EXPECT_EQ(net.vd[1]->y, 0.25);
    form.x2.OnClick(); // both fixed: no move
    Drag(MouseButton::Left, {}, 120, 50, 150, 90);
    EXPECT_NEAR(net.vd[1]->x, 0.6, 1e-12);
    form.radius1.OnClick();
    // Measured from where the earlier drags left the vertex, (0.6, 0.25), so r is about 0.269.
    const double r = std::hypot(net.vd[1]->x - 0.5, net.vd[1]->y - 0.5);
    Drag(MouseButton::Left, {}, 120, 50, 180, 140);
    EXPECT_NEAR(std::hypot(net.vd[1]->x - 0.5, net.vd[1]->y - 0.5), r, 1e-12);
}

TEST_F(MouseTest, ClusterDragMovesTheGraspedClasses) {
    struct Case {
        const char* item;
        std::vector<bool> moved; // vertices of classes 1, 2, 3
    };
    for (const Case& c : std::vector<Case>{
             {"ClosestClassonly1", {false, true, false}},
             {"ClosestClassandHigher1", {false, true, true}},
             {"ClosestClassandLower1", {true, true, false}},
         }) {
        const std::vector<double> x{0.2, 0.5, 0.8};
        // Built anew for each item, so that the previous drag does not shift the starting places.
        net1& net = Placed({{x[0], 0.2}, {x[1], 0.5}, {x[2], 0.8}});
        Partition({1, 2, 3});
        form.PartitionShown = true;
        MenuItemNamed(form, c.item).OnClick();
        // Pressed beside vertex 2 (class 2), dragged 20 pixels right.
        Drag(MouseButton::Left, {}, 110, 90, 130, 90);
        // Exact comparison is meant: a vertex outside the grasped classes must keep its x bit for
        // bit.
        for (std::size_t v = 1; v <= 3; ++v)
            EXPECT_EQ(net.vd[v]->x != x[v - 1], c.moved[v - 1]) << c.item << " vertex " << v;
    }
}

TEST_F(MouseTest, GridSnapsOnRelease) {
    net1& net = Placed({{0.5, 0.5}, {0.1, 0.1}});
    // The answer is queued before the click that asks for it.
    dialogs.AddAnswer("4\t4");
    form.Minstep1.OnClick();
    EXPECT_DOUBLE_EQ(form.MoveGridX, 0.2);
    // The nearest multiple of 0.2 to 0.93 is 1.0, but the vertex lands on 0.8, the last grid line
    // inside the square; likewise 0.05 goes to 0.2, not 0.
    Drag(MouseButton::Left, {}, 100, 100, 186, 100); // to x = 0.93
    EXPECT_NEAR(net.vd[1]->x, 0.8, 1e-12);
    Drag(MouseButton::Left, {}, 20, 20, 10, 20); // to x = 0.05
    EXPECT_NEAR(net.vd[2]->x, 0.2, 1e-12);
    // A polar grid never puts a vertex farther than 0.5 from the centre.
    dialogs.AddAnswer("2\t8");
    form.Circles1.OnClick();
    // The polar grid shows as a negative step, here 0.5 / 2 with the sign turned; the assertion
    // stops the test before a drag on the wrong grid.
    ASSERT_DOUBLE_EQ(form.MoveGridX, -0.25);
    // The release is about 0.7 from the centre, so the limit of 0.5 is really put to use.
    Drag(MouseButton::Left, {}, 160, 100, 199, 199);
    EXPECT_LE(std::hypot(net.vd[1]->x - 0.5, net.vd[1]->y - 0.5), 0.5 + 1e-12);
}

TEST_F(MouseTest, ClicksChangeClusterNumbersAndLogThem) {
    Placed({{0.5, 0.5}, {0.2, 0.2}});
    Partition({0, 3});
    form.PartitionShown = true;
    ShiftState alt;
    alt.alt = true;
    form.FormMouseDown(MouseButton::Middle, alt, 100, 100);
    form.FormMouseUp(MouseButton::Middle, alt, 100, 100);
    // Class 0 stays 0 under this click, yet the change is still logged.
    EXPECT_EQ(s.CurrentPartition->p[1], 0);
    EXPECT_EQ(LastLog(), "C 1 PUT 1 0");
    ShiftState shift;
    shift.shift = true;
    form.FormMouseDown(MouseButton::Left, shift, 150, 10); // empty space
    form.FormMouseUp(MouseButton::Left, shift, 150, 10);
    // A click that hits no vertex raises the whole partition by one: 0 to 1 and 3 to 4.
    EXPECT_EQ(s.CurrentPartition->p[1], 1);
    EXPECT_EQ(s.CurrentPartition->p[2], 4);
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(MouseTest, AddressesOpenOnlyWhenSafe) {
    net1& net = Placed({{0.5, 0.5}});
    std::vector<std::string> opened;
    // Records the address in place of opening it; what arrives has lost its URL prefix.
    form.OpenAddress = [&](const std::string& a) { opened.push_back(a); };
    ShiftState ctrl;
    ctrl.ctrl = true;
    for (const char* d :
         {"URL https://example.org/x", "URL \"http://a b\"", "URL file:///etc/passwd"}) {
        Describe(net, 1, d);
        form.FormMouseDown(MouseButton::Right, ctrl, 100, 100);
        form.FormMouseUp(MouseButton::Right, ctrl, 100, 100);
    }
    // Neither the quoted address with a space nor the file address reaches the callback.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/x"}));
}

TEST_F(MouseTest, SecondButtonDuringADragIsIgnored) {
    net1& net = Placed({{0.5, 0.5}});
    form.FormMouseDown(MouseButton::Left, {}, 100, 100);
    form.FormMouseDown(MouseButton::Right, {}, 100, 100);
    form.FormMouseMove(true, true, {}, 140, 100);
    EXPECT_NEAR(net.vd[1]->x, 0.5, 1e-12); // a move while two buttons are down does nothing
    form.FormMouseUp(MouseButton::Right, {}, 100, 100);
    EXPECT_EQ(form.GraspState, 1); // the drag goes on
    // With the left button alone again, the vertex catches up to pixel 140, which is 0.7.
    form.FormMouseMove(true, false, {}, 140, 100);
    EXPECT_NEAR(net.vd[1]->x, 0.7, 1e-12);
}

} // namespace

} // namespace vanzo
