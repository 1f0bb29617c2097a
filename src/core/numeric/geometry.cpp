#include "core/numeric/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;

// -1, 0 or 1: the side of r against the line through p and q; 0 when the
// cross product is below 0.0001 in absolute value.
int Orientation(double px, double py, double qx, double qy, double rx, double ry) {
    const double cross = (qx - px) * (ry - py) - (rx - px) * (qy - py);
    if (std::fabs(cross) < 0.0001) {
        return 0;
    }
    return cross > 0 ? 1 : -1;
}

bool Between(double v, double a, double b) {
    return std::min(a, b) <= v && v <= std::max(a, b);
}
bool StrictlyBetween(double v, double a, double b) {
    return std::min(a, b) < v && v < std::max(a, b);
}

// Whether (x, y) lies on the segment (ax,ay)-(bx,by) in its bounding box,
// strictly inside in at least one coordinate (an end of the segment itself
// does not count).
bool EndOnSegment(double x, double y, double ax, double ay, double bx, double by) {
    return Between(x, ax, bx) && Between(y, ay, by) &&
           (StrictlyBetween(x, ax, bx) || StrictlyBetween(y, ay, by));
}

} // namespace

double AngleOf(double y, double x) {
    if (std::fabs(x) < 1e-10) {
        return y >= 0 ? Pi / 2 : -Pi / 2;
    }
    const double a = std::atan(y / x);
    return x >= 0 ? a : a + Pi;
}

double ShadeCos(std::int64_t i, std::int64_t n) {
    const double t = 2 * Pi / static_cast<double>(n) * static_cast<double>(n - i + 1);
    return 1 - ((std::cos(t) + 1) / 2 * 0.8 + 0.1);
}

double ShadeSin(std::int64_t i, std::int64_t n) {
    const double t = 2 * Pi / static_cast<double>(n) * static_cast<double>(n - i + 1);
    return (std::sin(t) + 1) / 2 * 0.8 + 0.1;
}

bool SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
    if ((x1 == x2 && y1 == y2) || (x3 == x4 && y3 == y4)) {
        return true;
    }
    const int d1 = Orientation(x1, y1, x2, y2, x3, y3);
    const int d2 = Orientation(x1, y1, x2, y2, x4, y4);
    const int d3 = Orientation(x3, y3, x4, y4, x1, y1);
    const int d4 = Orientation(x3, y3, x4, y4, x2, y2);
    if (d1 * d2 == -1 && d3 * d4 == -1) {
        return true;
    }
    return (d1 == 0 && EndOnSegment(x3, y3, x1, y1, x2, y2)) ||
           (d2 == 0 && EndOnSegment(x4, y4, x1, y1, x2, y2)) ||
           (d3 == 0 && EndOnSegment(x1, y1, x3, y3, x4, y4)) ||
           (d4 == 0 && EndOnSegment(x2, y2, x3, y3, x4, y4));
}

double PointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
    if (x1 == x2) {
        return Between(py, y1, y2) ? std::fabs(px - x1) : NoSegmentDistance;
    }
    if (y1 == y2) {
        return Between(px, x1, x2) ? std::fabs(py - y1) : NoSegmentDistance;
    }
    // The foot of the perpendicular by Cramer's rule from the segment's line
    // h*x - y = h*x1 - y1 and the perpendicular -(1/h)*x - y = -(py + px/h).
    const double h = (y2 - y1) / (x2 - x1);
    const double a1 = h, b1 = -1, c1 = h * x1 - y1;
    const double a2 = -1 / h, b2 = -1, c2 = -(py + px / h);
    const double det = a1 * b2 - a2 * b1;
    const double fx = (c1 * b2 - c2 * b1) / det;
    const double fy = (a1 * c2 - a2 * c1) / det;
    if (Between(fx, x1, x2) && Between(fy, y1, y2)) {
        return std::hypot(px - fx, py - fy);
    }
    return NoSegmentDistance;
}

} // namespace vanzo

namespace vanzo {

double PictureCoordinate(double v) {
    if (std::isnan(v))
        return 0.5;
    return std::clamp(v, -100.0, 100.0);
}

} // namespace vanzo
