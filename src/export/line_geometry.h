// The geometry of the lines of the 2D pictures: length and direction, the
// cubic Bezier curve set by an angle and a velocity at each end, the arrow
// point on a line, the room left for an arrowhead at the end, and how a
// curve widens the picture's tight box. Page coordinates; angles are kept
// in degrees and computed in radians.
#pragma once

#include "export/line_draw_state.h"

namespace vanzo {

struct TExportState;

struct PagePoint {
    double x = 0, y = 0;
};

// Power-basis coefficients: B(t) = a t^3 + b t^2 + c t + P0.
struct BezierCoeffs {
    double ax = 0, bx = 0, cx = 0, ay = 0, by = 0, cy = 0;
    double x0 = 0, y0 = 0;
};

int SignWithZero(double x);
// The angle reduced towards zero into (-360, 360) degrees, in radians.
double DegreesToRadians(double deg);
PagePoint PolarPoint(double x0, double y0, double r, double angle);
// One correction only: +360 below 0, then -360 at 360 or more.
double NormalizeDegrees(double deg);
// Of the line from (x1, y1) to (x2, y2); ends that meet give 500 and 0, so
// such a line still gets a curve of visible size.
void LineLengthAndAngle(const TLineDrawState& line, double& len, double& dir);
// The two inner control points of the line's curve.
void BezierControlPoints(const TLineDrawState& line, PagePoint& p1, PagePoint& p2);

BezierCoeffs BezierCoefficients(PagePoint p0, PagePoint p3, PagePoint p1, PagePoint p2);
PagePoint BezierPoint(double t, const BezierCoeffs& c);
double BezierSpeed(double t, const BezierCoeffs& c);
// Adaptive Simpson integration of the speed from t0 to t1.
double BezierArcLength(double t0, double t1, double tol, const BezierCoeffs& c);
double AdaptiveSimpsonStep(double a, double b, double c, double whole, double tol,
                           const BezierCoeffs& k);
// The t whose remaining arc length to t = 1 is len (Newton's method).
double BezierParameterAtLength(double len, const BezierCoeffs& c);

// Both ends move to the arrow point (pos: a fraction up to 1, else a
// distance, measured from the terminal end); len becomes 0 and deg the
// direction from the terminal end back along the line.
void ArrowPointOnStraightLine(TLineDrawState& line, double pos, double& len, double& dir,
                              double& deg);
void ArrowPointOnBezier(TLineDrawState& line, double pos, double& len, double& dir, double& deg);

// The room an arrowhead takes at a vertex of that border width.
double LineEndMargin(double bw, double arrowSize, bool svg);
// Moves the terminal end back by the margin along the curve's end tangent;
// gives the arrow angle and the length and direction the line had.
void PullBackLineEnd(TLineDrawState& line, bool svg, double& deg, double& len, double& dir,
                     double& margin);

void UpdateBezierRange(double t, double value, double& min, double& max);
// Widens the tight box by the curve's extreme points inside (0, 1).
void ExtendBoxByBezier(TExportState& e, PagePoint p0, PagePoint p3, PagePoint p1, PagePoint p2);

} // namespace vanzo
