// Plane geometry shared by the drawing code and the layouts.
#pragma once

#include <cstdint>

namespace vanzo {

// The angle of the point (x, y) in radians, in [-pi/2, 3pi/2): +-pi/2 for a
// point on the y axis (|x| < 1e-10), arctan(y / x), plus pi when x < 0.
double AngleOf(double y, double x);

// A layout coordinate as a picture or a scene places it: one farther than
// 100 from the unit square is held at -100 or 100, and one that is not a
// number at 0.5, so that every number written stays finite and within what
// PostScript and the scene readers take (a layout inside that range is
// drawn as it is).
double PictureCoordinate(double v);

// Shades in [0.1, 0.9] that run once around a circle as i goes from 1 to n.
double ShadeCos(std::int64_t i, std::int64_t n);
double ShadeSin(std::int64_t i, std::int64_t n);

// Whether the segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) cross or touch.
// A segment of zero length counts as intersecting. Touching means an end lies
// on the other segment; two segments that only share an end do not touch.
bool SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4);

// What PointSegmentDistance gives when the foot of the perpendicular is off
// the segment.
inline constexpr double NoSegmentDistance = 999999999999999.9;

// The distance from (px, py) to the segment (x1,y1)-(x2,y2) when the foot of
// the perpendicular lies on the segment (ends included), else NoSegmentDistance.
double PointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2);

} // namespace vanzo
