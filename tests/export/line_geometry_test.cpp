// The line geometry of the 2D pictures.
#include "export/export_state.h"
#include "export/line_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vanzo {
namespace {

constexpr double Pi = std::numbers::pi;

TLineDrawState Line(double x1, double y1, double x2, double y2) {
    TLineDrawState l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    return l;
}

TEST(LineGeometry, AnglesAndSigns) {
    EXPECT_NEAR(DegreesToRadians(-370), -10 * Pi / 180, 1e-12);
    EXPECT_NEAR(DegreesToRadians(725), 5 * Pi / 180, 1e-12);
    EXPECT_EQ(NormalizeDegrees(-400), -40);
    EXPECT_EQ(NormalizeDegrees(400), 40);
    EXPECT_EQ(NormalizeDegrees(360), 0);
    EXPECT_EQ(SignWithZero(-0.5), -1);
    EXPECT_EQ(SignWithZero(0), 0);
    EXPECT_EQ(SignWithZero(3), 1);
    EXPECT_EQ(LineEndMargin(2, 1, false), 4);
    EXPECT_EQ(LineEndMargin(2, 1, true), 7);
}

TEST(LineGeometry, LoopWithCoincidentEnds) {
    // Both hooks at the centre, angles -70, velocities 0.3: a drop above.
    TLineDrawState l = Line(100, 100, 100, 100);
    l.a1 = -70;
    l.a2 = -70;
    l.k1 = 0.3;
    l.k2 = 0.3;
    double len = 0, dir = 1;
    LineLengthAndAngle(l, len, dir);
    EXPECT_EQ(len, 500);
    EXPECT_EQ(dir, 0);
    PagePoint p1, p2;
    BezierControlPoints(l, p1, p2);
    EXPECT_NEAR(p1.x, 100 + 75 * std::cos(70 * Pi / 180), 1e-9);
    EXPECT_NEAR(p1.y, 100 + 75 * std::sin(70 * Pi / 180), 1e-9);
    EXPECT_NEAR(p2.x, 100 + 75 * std::cos(110 * Pi / 180), 1e-9);
    EXPECT_NEAR(p2.y, 100 + 75 * std::sin(110 * Pi / 180), 1e-9);
}

TEST(LineGeometry, ArrowPointOnStraightLine) {
    struct Case {
        double pos, x; // a line from (0, 0) to (200, 0)
    };
    for (const Case c : {Case{0.25, 150}, Case{30, 170}, Case{1, 0}, Case{0.5, 100}}) {
        SCOPED_TRACE(c.pos);
        TLineDrawState l = Line(0, 0, 200, 0);
        double len = 0, dir = 0, deg = 0;
        ArrowPointOnStraightLine(l, c.pos, len, dir, deg);
        EXPECT_NEAR(l.x1, c.x, 1e-9);
        EXPECT_NEAR(l.x2, c.x, 1e-9);
        EXPECT_NEAR(l.y1, 0, 1e-9);
        EXPECT_EQ(len, 0);
        EXPECT_NEAR(deg, 180, 1e-9);
    }
}

TEST(LineGeometry, ArcLengthAndPointsOnCurves) {
    // A straight "curve" (both control points at the middle) has the chord's
    // length; a half circle approximated by a cubic is longer than its chord.
    const BezierCoeffs flat = BezierCoefficients({0, 0}, {100, 0}, {50, 0}, {50, 0});
    EXPECT_NEAR(BezierArcLength(0, 1, 0.0001, flat), 100, 1e-3);

    // An asymmetric curve: the arrow at 0.5 sits where half of the arc length
    // remains, which is not B(0.5).
    TLineDrawState l = Line(0, 0, 200, 0);
    l.a1 = 60;
    l.k1 = 1.5;
    l.a2 = 0;
    l.k2 = 0.2;
    PagePoint p1, p2;
    BezierControlPoints(l, p1, p2);
    const BezierCoeffs c = BezierCoefficients({0, 0}, {200, 0}, p1, p2);
    const double whole = BezierArcLength(0, 1, 0.0001, c);
    double len = 0, dir = 0, deg = 0;
    TLineDrawState at = l;
    ArrowPointOnBezier(at, 0.5, len, dir, deg);
    const double t = BezierParameterAtLength(whole / 2, c);
    EXPECT_NEAR(BezierArcLength(t, 1, 0.0001, c), whole / 2, 0.01);
    EXPECT_GT(std::fabs(t - 0.5), 0.02);
    const PagePoint q = BezierPoint(t, c);
    EXPECT_NEAR(at.x1, q.x, 1e-6);
    EXPECT_NEAR(at.y2, q.y, 1e-6);
    EXPECT_EQ(len, 0);
    // A curve whose ends meet and whose control points coincide with them
    // has no speed anywhere: the search stops instead of dividing by zero.
    const BezierCoeffs point = BezierCoefficients({5, 5}, {5, 5}, {5, 5}, {5, 5});
    EXPECT_TRUE(std::isfinite(BezierParameterAtLength(10, point)));
}

TEST(LineGeometry, PullBackAndBoxOfACurve) {
    TLineDrawState l = Line(0, 0, 100, 0);
    l.bw2 = 2;
    l.arrowSize = 1;
    double deg = 0, len = 0, dir = 0, margin = 0;
    PullBackLineEnd(l, false, deg, len, dir, margin);
    EXPECT_EQ(margin, 4);
    EXPECT_NEAR(l.x2, 96, 1e-9);
    EXPECT_EQ(len, 100);
    EXPECT_NEAR(deg, 180, 1e-9);

    // A curve bulging up to y = 75 (control points at y = 100) widens the
    // box upwards only; the ends are not added.
    TExportState e;
    e.minY = -10;
    ExtendBoxByBezier(e, {0, 0}, {100, 0}, {0, 100}, {100, 100});
    EXPECT_NEAR(e.maxY, 75, 1e-9);
    EXPECT_EQ(e.minY, -10);
    EXPECT_EQ(e.minX, 1000);
    EXPECT_EQ(e.maxX, 0);
}

} // namespace
} // namespace vanzo
