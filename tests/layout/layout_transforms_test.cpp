/*
 * Moves a few vertices at known places and checks the new coordinates by hand arithmetic, along
 * with the macro line that the move logs. Some tests call the transform functions on the session
 * directly; others go through the form's menu items and keys, with the dialog answers queued
 * before the click because the click uses them up. Vertices are numbered from 1 in the order given
 * to Placed. Several tests run more than one transform on the same network, so each starts from
 * the places the last one left unless the test sets them again.
 */
#include "draw/draw_fixture.h"
#include "layout/layout_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanzo {

namespace {

class TransformTest : public DrawTest {};

TEST_F(TransformTest, ResizeInAZoomedQuarterMovesOnlyItsVertices) {
    net1& net = Placed({{0.2, 0.2}, {0.3, 0.25}, {0.8, 0.8}});
    // The window's centre, 0.25, is the fixed point: vertex 2 goes to x 0.25 + 0.05 * 2 = 0.35,
    // and its y, already 0.25, stays. Vertex 3 lies outside the window and must keep its x
    // exactly.
    ResizeLayout(s, ZoomRect{0, 0.5, 0, 0.5}, 2, 2, 1);
    EXPECT_NEAR(net.vd[1]->x, 0.15, 1e-12); // 0.25 + (0.2 - 0.25) * 2
    EXPECT_NEAR(net.vd[2]->x, 0.35, 1e-12);
    EXPECT_NEAR(net.vd[2]->y, 0.25, 1e-12);
    EXPECT_EQ(net.vd[3]->x, 0.8);
    EXPECT_EQ(LastLog(), "E 1 RESIZELAYOUT 2.000 2.000 1.000");
}

TEST_F(TransformTest, RotateTurnsCounterClockwiseOnTheScreen) {
    net1& net = Placed({{0.7, 0.5}});
    form.ZoomWindow = ZoomRect{};
    dialogs.AddAnswer("90");
    form.Rotate1.OnClick();
    // The vertex starts 0.2 to the right of the centre and ends 0.2 above it, since y grows
    // downwards on the screen. The log holds the angle with its sign turned, -90 for the 90 typed.
    EXPECT_NEAR(net.vd[1]->x, 0.5, 1e-12);
    EXPECT_NEAR(net.vd[1]->y, 0.3, 1e-12);
    EXPECT_EQ(LastLog(), "E 1 ROTATELAYOUT -90.000");
}

// The dialogs refuse a factor or shift that takes a coordinate beyond the
// numbers with the message of a field that is no number, and ask again.
TEST_F(TransformTest, DialogsAskAgainForMovesBeyondTheNumbers) {
    net1& net = Placed({{0.7, 0.5}, {0.2, 0.2}});
    net.vd[1]->y = 1e308;
    form.ZoomWindow = ZoomRect{};
    // About 1e308 times 1e308 overflows to infinity, so this answer is refused; the second one
    // halves the distances to 0.5 and vertex 2 gets y 0.5 - 0.3 * 0.5 = 0.35.
    dialogs.AddAnswer("1\t1e308\t1");
    dialogs.AddAnswer("1\t0.5\t1");
    form.Resize1.OnClick();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Input factor y."}));
    EXPECT_EQ(LastLog(), "E 1 RESIZELAYOUT 1.000 0.500 1.000");
    EXPECT_DOUBLE_EQ(net.vd[2]->y, 0.35);
    // The resize halved this y, so it is set again: 1e308 + 1.7e308 is then beyond the largest
    // double, about 1.8e308. Cancelling the repeated question must leave both the vertex and the
    // log as they were.
    net.vd[1]->y = 1e308;
    dialogs.AddAnswer("0\t1.7e308\t0");
    dialogs.AddAnswer("<cancel>");
    form.Translate1.OnClick();
    EXPECT_EQ(Messages().back(), "Input y.");
    EXPECT_EQ(net.vd[1]->y, 1e308);
    EXPECT_EQ(LastLog(), "E 1 RESIZELAYOUT 1.000 0.500 1.000");
}

TEST_F(TransformTest, Normalisations) {
    net1& net = Placed({{0.2, 0.5}, {0.4, 0.75}});
    NormalizeLayoutPerAxis(s, true);
    EXPECT_NEAR(net.vd[1]->x, 1.0 / 6, 1e-12);
    EXPECT_NEAR(net.vd[2]->x, 5.0 / 6, 1e-12);
    EXPECT_EQ(LastLog(), "E 1 NORMLAYOUT1");
    net.vd[1]->x = 0;
    net.vd[2]->x = 0.5;
    net.vd[1]->y = 0;
    net.vd[2]->y = 0.25;
    // One factor serves both axes: the x range 0.5 is stretched to 0.95, a factor of 1.9, and the
    // y range becomes 0.25 * 1.9 = 0.475.
    NormalizeLayoutKeepAspect(s, false, false);
    EXPECT_NEAR(net.vd[1]->x, 0.025, 1e-5);
    EXPECT_NEAR(net.vd[2]->x, 0.975, 1e-5);
    EXPECT_NEAR(net.vd[2]->y - net.vd[1]->y, 0.475, 1e-5);
    EXPECT_NEAR((net.vd[2]->y + net.vd[1]->y) / 2, 0.5125, 1e-5);
}

// Ranges wider than the largest number still give finite places.
TEST_F(TransformTest, NormalisationsOfRangesBeyondTheNumbers) {
    // The x range is 3.4e308, so a plain maximum minus minimum would be infinite and the places
    // derived from it useless.
    net1& net = Placed({{1.7e308, 0.5}, {-1.7e308, 0.75}, {0, 1e300}});
    NormalizeLayoutPerAxis(s, true);
    EXPECT_NEAR(net.vd[1]->x, 1, 1e-12);
    EXPECT_NEAR(net.vd[2]->x, 0, 1e-12);
    EXPECT_NEAR(net.vd[3]->x, 0.5, 1e-12);
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (const auto normalise : {+[](Session& t) { NormalizeLayoutCommonRange(t); },
                                 +[](Session& t) { NormalizeLayoutToMargins(t); },
                                 +[](Session& t) { NormalizeLayoutKeepAspect(t, false, true); }}) {
        // Set again for each function, as the one before has scaled the values down. With x at
        // 1.7e308 and y at -1.7e308, a range taken over the axes together is also too wide for a
        // double.
        net.vd[1]->x = 1.7e308;
        net.vd[2]->y = -1.7e308;
        net.vd[3]->z = 1.7e308;
        normalise(s);
        for (vint v = 1; v <= 3; ++v) {
            const datav& d = *net.vd[static_cast<std::size_t>(v)];
            EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z)) << v;
        }
    }
}

TEST_F(TransformTest, ClusterAreasShrinkToTheirCentres) {
    net1& net = Placed({{0.1, 0.1}, {0.3, 0.3}, {0.7, 0.9}, {0.9, 0.7}});
    Partition({1, 1, 2, 2});
    // Factor 0 removes the whole distance to the cluster's centre, so the vertices of one cluster
    // meet in a point.
    ASSERT_TRUE(ResizeClusterAreas(s, 0));
    EXPECT_DOUBLE_EQ(net.vd[1]->x, net.vd[2]->x);
    EXPECT_DOUBLE_EQ(net.vd[3]->y, net.vd[4]->y);
    EXPECT_EQ(LastLog(), "E 1 RESIZECLUSTER 1 0.00000");
}

TEST_F(TransformTest, FishEyeLenses) {
    net1& net = Placed({{0.75, 0.5}, {0.5, 0.5}, {1, 0.5}, {0.5, 0.25}});
    // Vertex 1 is half way from the focus to the edge: (3 + 1) * 0.5 / (3 * 0.5 + 1) = 0.8 of the
    // way, thus 0.5 + 0.8 * 0.5 = 0.9.
    FishEyeCartesian(s, ZoomRect{}, 3, 0.5, 0.5);
    EXPECT_NEAR(net.vd[1]->x, 0.9, 1e-12); // 0.8 of the way to the edge
    EXPECT_EQ(net.vd[2]->x, 0.5);          // the focus stays
    EXPECT_EQ(net.vd[3]->x, 1);            // the edge stays
    net.vd[1]->x = 0.75;
    net.vd[1]->y = 0.75;
    FishEyePolar(s, ZoomRect{}, 3, 0.5, 0.5);
    EXPECT_NEAR(net.vd[1]->x, net.vd[1]->y, 1e-12); // along the same ray
    EXPECT_NEAR(net.vd[3]->x, 1, 1e-12);            // on the border: stays on it
    // A focus on the window's edge moves nothing on that side.
    const double before = net.vd[4]->y;
    // The focus has no room on its low y side, where dividing by the width would give no finite
    // number. Vertex 4 lies on the other side and is pushed away from the focus.
    FishEyeCartesian(s, ZoomRect{}, 3, 0.5, 0);
    EXPECT_TRUE(std::isfinite(net.vd[4]->y));
    EXPECT_GT(net.vd[4]->y, before);
}

TEST_F(TransformTest, KeysTurnAndTurnBack) {
    net1& net = Placed({{0.2, 0.3}, {0.7, 0.6}});
    net.vd[1]->z = 0.4;
    form.FormKeyPress('s');
    // Shows that the first key turned the layout; otherwise the checks after the second key would
    // pass with neither doing anything.
    EXPECT_NE(net.vd[1]->x, 0.2);
    form.FormKeyPress('S');
    EXPECT_NEAR(net.vd[1]->x, 0.2, 1e-12);
    EXPECT_NEAR(net.vd[1]->y, 0.3, 1e-12);
    EXPECT_NEAR(net.vd[1]->z, 0.4, 1e-12);
}

TEST_F(TransformTest, SpinStepsAndStepZero) {
    net1& net = Placed({{0.2, 0.3}});
    int redraws = 0;
    form.Present = [&](const DrawSurface&) { ++redraws; };
    form.SpinLayout3D(360, 7);
    EXPECT_EQ(redraws, 52); // 51 steps of 7 and one of 3
    EXPECT_EQ(LastLog(), "E 1 ROT3D 0.577 0.577 0.577 360 7.000");
    redraws = 0;
    form.SpinLayout3D(-10, 4);
    // The step is given without a sign and the last one is cut short: 4, 4 and 2 degrees make up
    // the 10.
    EXPECT_EQ(redraws, 3);
    const double x = net.vd[1]->x;
    form.SpinLayout3D(90, 0);
    EXPECT_EQ(net.vd[1]->x, x);
    EXPECT_EQ(Messages().back(), "Step in degrees must not be 0.");
}

} // namespace

} // namespace vanzo
