/*
 * Converts paired coordinate vectors, vertex by vertex, between cartesian and polar form. Each
 * direction opens one command, makes two result vectors, fills both in a single pass, then titles
 * them, writes one log line and closes. Both normalized modes work around the point 0.5, 0.5, but
 * PolarToCartesian scales by the largest radius it finds, so a round trip need not restore the
 * original size.
 */
#include "objects/vector_coordinates.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "objects/vector_command.h"
#include "objects/vector_statistics.h"

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

const double Missing = static_cast<double>(MissingValue);

} // namespace

void CartesianToPolar(Session& s, const vec& x, const vec& y, bool normalized) {
    const vint n = x.dimen;
    const std::string xn = NumberOf(x);
    const std::string yn = NumberOf(y);
    BeginCommand(s, "Transforming Cartesian to Polar");
    // The order of the two calls matters: the angles are made second, so they stay current, and it
    // is their number that heads the log line.
    vec& rad = MakeVector(s, n);
    vec& ang = MakeVector(s, n);
    for (vint i = 1; i <= n; ++i) {
        if (!UsedPair(s, x, y, i)) {
            rad.p[i] = ang.p[i] = Missing;
            continue;
        }
        double u = x.p[i];
        double w = y.p[i];
        if (normalized) {
            // The point 0.5, 0.1 gives u = 0 and w = 1, straight up at radius 1.
            u = (u - 0.5) / 0.4;
            w = -(w - 0.5) / 0.4; // the Draw window's vertical axis points down
        }
        rad.p[i] = std::sqrt(u * u + w * w);
        ang.p[i] = AngleOf(w, u) * 180 / std::numbers::pi;
    }
    const std::string p = normalized ? "Denormalized " : "";
    const std::string rest = xn + " (x) and V" + yn + " (y) (" + IntToString(n) + ")";
    rad.vsebina = NumberOf(rad) + ". " + p + "Polar radius of V" + rest;
    ang.vsebina = NumberOf(ang) + ". " + p + "Polar angle in degrees of V" + rest;
    AppendLogLine(s, (normalized ? CartpolnVCode : CartPolCode).Head(NumberOf(ang)) + xn + " " +
                         yn + " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
}

void PolarToCartesian(Session& s, const vec& r, const vec& a, bool normalized) {
    const vint n = r.dimen;
    const std::string rn = NumberOf(r);
    const std::string an = NumberOf(a);
    BeginCommand(s, "Transforming Polar to Cartesian");
    vec& xs = MakeVector(s, n);
    vec& ys = MakeVector(s, n);
    double scale = 1;
    if (normalized) {
        double rmax = -999999999999999.9;
        // With IgnoreMissing on, the missing value competes for the largest radius like an
        // ordinary number.
        for (vint i = 1; i <= n; ++i)
            if ((s.Options.IgnoreMissing || r.p[i] < Missing) && r.p[i] > rmax)
                rmax = r.p[i];
        // A largest radius of 8 gives scale 0.05, so radius 4 at 0 degrees lands at x = 0.7, y =
        // 0.5. Without a positive radius the divisor is 0.00001, which avoids dividing by zero;
        // radii that are all 0 then land on the centre.
        scale = 0.4 / (rmax > 0 ? rmax : 0.00001);
    }
    for (vint i = 1; i <= n; ++i) {
        if (!UsedPair(s, r, a, i)) {
            xs.p[i] = ys.p[i] = Missing;
            continue;
        }
        const double radians = a.p[i] * std::numbers::pi / 180;
        if (normalized) {
            xs.p[i] = scale * r.p[i] * std::cos(radians) + 0.5;
            ys.p[i] = -scale * r.p[i] * std::sin(radians) + 0.5;
        } else {
            xs.p[i] = r.p[i] * std::cos(radians);
            ys.p[i] = r.p[i] * std::sin(radians);
        }
    }
    const std::string p = normalized ? "Normalized " : "";
    const std::string rest =
        rn + " (radius) and V" + an + " (angle in degrees) (" + IntToString(n) + ")";
    xs.vsebina = NumberOf(xs) + ". " + p + "x-coordinate of V" + rest;
    ys.vsebina = NumberOf(ys) + ". " + p + "y-coordinate of V" + rest;
    AppendLogLine(s, (normalized ? PolcartnVCode : PolCartCode).Head(NumberOf(ys)) + rn + " " + an +
                         " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
}

} // namespace vanzo
