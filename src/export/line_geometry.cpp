/*
 * Computes the curves, arrowhead places and bounding boxes of a picture's lines. A line state
 * becomes two control points, these become cubic coefficients, and the coefficients serve for
 * points, speeds, arc lengths and turning points. Arrowheads are placed by inverting the arc
 * length measured back from the terminal end. The arrow and pull-back functions change the line
 * they are given, so a caller that still needs the old ends must copy them first.
 */
#include "export/line_geometry.h"

#include "core/numeric/geometry.h"
#include "export/export_state.h"

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;
// Bounds of the two numeric loops: beyond them the estimate at hand is
// used (a cusp or a curve of zero length never converges on its own).
constexpr int MaxSimpsonDepth = 12;
constexpr int MaxNewtonSteps = 100;

// Composite Simpson rule over eight equal intervals with weights 1, 4, 2, 4, 2, 4, 2, 4, 1. The
// number of intervals must stay even.
double Simpson8(double a, double b, const BezierCoeffs& k) {
    const double h = (b - a) / 8;
    double s = BezierSpeed(a, k) + BezierSpeed(b, k);
    for (int i = 1; i < 8; ++i)
        s += (i % 2 == 1 ? 4 : 2) * BezierSpeed(a + i * h, k);
    return h / 3 * s;
}

// b must be the middle of a and c, and whole the estimate over both halves. The halves are
// accepted once their sum agrees with whole within tol; otherwise each is split again under a
// tighter tolerance, and the depth limit ends the recursion.
double SimpsonStep(double a, double b, double c, double whole, double tol, const BezierCoeffs& k,
                   int depth) {
    const double left = Simpson8(a, b, k);
    const double right = Simpson8(b, c, k);
    if (std::fabs(whole - (left + right)) <= tol || depth >= MaxSimpsonDepth)
        return left + right;
    return SimpsonStep(a, (a + b) / 2, b, left, tol / 1.5, k, depth + 1) +
           SimpsonStep(b, (b + c) / 2, c, right, tol / 1.5, k, depth + 1);
}

} // namespace

int SignWithZero(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

double DegreesToRadians(double deg) {
    // Whole turns are removed towards zero, so the sign survives: 730 becomes 10 and -730 becomes
    // -10 before the conversion.
    return (deg - std::trunc(deg / 360) * 360) * Pi / 180;
}

PagePoint PolarPoint(double x0, double y0, double r, double angle) {
    return {x0 + r * std::cos(angle), y0 + r * std::sin(angle)};
}

// Adds or removes a single turn, which brings angles from -360 up to but not including 720 into
// range.
double NormalizeDegrees(double deg) {
    if (deg < 0)
        deg += 360;
    else if (deg >= 360)
        deg -= 360;
    return deg;
}

void LineLengthAndAngle(const TLineDrawState& line, double& len, double& dir) {
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    len = std::sqrt(dx * dx + dy * dy);
    dir = AngleOf(dy, dx);
    // Coinciding ends have no direction, so a length of 500 along the x axis stands in. Loops
    // depend on it: with k 0.3 and angles of -70, their control points lie 75 units away at 70 and
    // 110 degrees.
    if (len < 0.001) {
        len = 500;
        dir = 0;
    }
}

// Equal angles put both control points on the same side. From (0, 0) to (100, 0) with both angles
// 30 and both velocities 1, they are about (43.3, -25) and (56.7, -25).
void BezierControlPoints(const TLineDrawState& line, PagePoint& p1, PagePoint& p2) {
    double len = 0, dir = 0;
    LineLengthAndAngle(line, len, dir);
    p1 = PolarPoint(line.x1, line.y1, line.k1 * len / 2, dir - DegreesToRadians(line.a1));
    p2 = PolarPoint(line.x2, line.y2, line.k2 * len / 2, dir + Pi + DegreesToRadians(line.a2));
}

// Takes both ends first and then the control points, not the order along the curve. The result is
// a*t^3 + b*t^2 + c*t + start for each axis.
BezierCoeffs BezierCoefficients(PagePoint p0, PagePoint p3, PagePoint p1, PagePoint p2) {
    BezierCoeffs c;
    c.cx = 3 * (p1.x - p0.x);
    c.bx = 3 * (p2.x - p1.x) - c.cx;
    c.ax = p3.x - p0.x - c.cx - c.bx;
    c.cy = 3 * (p1.y - p0.y);
    c.by = 3 * (p2.y - p1.y) - c.cy;
    c.ay = p3.y - p0.y - c.cy - c.by;
    c.x0 = p0.x;
    c.y0 = p0.y;
    return c;
}

PagePoint BezierPoint(double t, const BezierCoeffs& c) {
    return {((c.ax * t + c.bx) * t + c.cx) * t + c.x0, ((c.ay * t + c.by) * t + c.cy) * t + c.y0};
}

double BezierSpeed(double t, const BezierCoeffs& c) {
    const double dx = 3 * c.ax * t * t + 2 * c.bx * t + c.cx;
    const double dy = 3 * c.ay * t * t + 2 * c.by * t + c.cy;
    return std::sqrt(dx * dx + dy * dy);
}

double BezierArcLength(double t0, double t1, double tol, const BezierCoeffs& c) {
    return AdaptiveSimpsonStep(t0, (t0 + t1) / 2, t1, Simpson8(t0, t1, c), tol, c);
}

double AdaptiveSimpsonStep(double a, double b, double c, double whole, double tol,
                           const BezierCoeffs& k) {
    return SimpsonStep(a, b, c, whole, tol, k, 0);
}

// Newton's method for the t whose remaining length up to t = 1 equals len. That remainder shrinks
// at the rate of the speed, hence the division.
double BezierParameterAtLength(double len, const BezierCoeffs& c) {
    double t = 0.5;
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double speed = BezierSpeed(t, c);
        // Also true for a speed that is not a number, so the loop never divides by zero or carries
        // such a value on.
        if (!(speed > 0))
            return t;
        const double next = t - (len - BezierArcLength(t, 1, 0.0001, c)) / speed;
        if (std::fabs(next - t) < 0.0001)
            return next;
        t = next;
    }
    return t;
}

void ArrowPointOnStraightLine(TLineDrawState& line, double pos, double& len, double& dir,
                              double& deg) {
    LineLengthAndAngle(line, len, dir);
    const double f = pos <= 1 ? pos : pos / len;
    const double x = line.x1 + (1 - f) * len * std::cos(dir);
    const double y = line.y1 + (1 - f) * len * std::sin(dir);
    line.x1 = line.x2 = x;
    line.y1 = line.y2 = y;
    len = 0;
    // The angle points back along the line, from the arrowhead towards the start.
    deg = NormalizeDegrees((dir + Pi) * 180 / Pi);
}

void ArrowPointOnBezier(TLineDrawState& line, double pos, double& len, double& dir, double& deg) {
    PagePoint p1, p2;
    BezierControlPoints(line, p1, p2);
    const BezierCoeffs c = BezierCoefficients({line.x1, line.y1}, {line.x2, line.y2}, p1, p2);
    if (pos < 1)
        pos *= BezierArcLength(0, 1, 0.0001, c);
    // The solver wants a distance from the terminal end, so a fraction has to be turned into a
    // length first.
    const double t = BezierParameterAtLength(pos, c);
    const PagePoint q = BezierPoint(t, c);
    const PagePoint q2 = BezierPoint(t + 0.0001, c);
    TLineDrawState tangent;
    tangent.x1 = q.x;
    tangent.y1 = q.y;
    tangent.x2 = q2.x;
    tangent.y2 = q2.y;
    LineLengthAndAngle(tangent, len, dir);
    deg = NormalizeDegrees((dir + Pi) * 180 / Pi);
    line.x1 = line.x2 = q.x;
    line.y1 = line.y2 = q.y;
    len = 0;
}

// With a border width and an arrow size of 1 the margin is 3.5, or 6.5 in SVG.
double LineEndMargin(double bw, double arrowSize, bool svg) {
    return bw / 2 + 1 + arrowSize * (svg ? 5 : 2);
}

// Moves the terminal end back towards its control point, so a bent line is shortened along its own
// tangent and not along the chord. len and dir describe the line before the move.
void PullBackLineEnd(TLineDrawState& line, bool svg, double& deg, double& len, double& dir,
                     double& margin) {
    margin = LineEndMargin(line.bw2, line.arrowSize, svg);
    LineLengthAndAngle(line, len, dir);
    const double e = dir + Pi + line.a2 * Pi / 180;
    line.x2 += margin * std::cos(e);
    line.y2 += margin * std::sin(e);
    deg = NormalizeDegrees(e * 180 / Pi);
}

// t at or outside 0 and 1 is ignored: a turning point there is not inside the drawn curve.
void UpdateBezierRange(double t, double value, double& min, double& max) {
    if (t > 0 && t < 1) {
        if (value < min)
            min = value;
        if (value > max)
            max = value;
    }
}

namespace {

void ExtendAxis(double a, double b, double c, double p0, double& min, double& max) {
    // Discriminant of the derivative 3at^2 + 2bt + c. Below zero the axis has no turning point,
    // and the curve stays between its ends.
    const double d = 4 * b * b - 12 * a * c;
    if (d < 0)
        return;
    double t1 = 0, t2 = 0;
    if (std::fabs(a) > 0) {
        t1 = (-2 * b + std::sqrt(d)) / (6 * a);
        t2 = (-2 * b - std::sqrt(d)) / (6 * a);
    } else if (b != 0) {
        // Without a cubic term the derivative is linear. Heights 0, 60, 60, 0 give a = 0, b = -180
        // and c = 180, so t is 0.5 and the curve peaks at 45, not at the control points' 60.
        t1 = t2 = -c / (2 * b);
    } else {
        return;
    }
    for (const double t : {t1, t2})
        UpdateBezierRange(t, ((a * t + b) * t + c) * t + p0, min, max);
}

} // namespace

// Adds just the turning points inside the curve; the ends p0 and p3 must be taken into the box
// separately.
void ExtendBoxByBezier(TExportState& e, PagePoint p0, PagePoint p3, PagePoint p1, PagePoint p2) {
    const BezierCoeffs c = BezierCoefficients(p0, p3, p1, p2);
    ExtendAxis(c.ax, c.bx, c.cx, p0.x, e.minX, e.maxX);
    ExtendAxis(c.ay, c.by, c.cy, p0.y, e.minY, e.maxY);
}

} // namespace vanzo
