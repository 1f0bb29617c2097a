/*
 * Moves the coordinates of the current network's vertices in place. The functions that take a
 * session start from LaidOutNetwork and change nothing when it gives null. Those with a zoom
 * rectangle choose their vertices through ForEachTreated; resize, translate and the 2D rotation go
 * through MoveTreated, which tries the whole move before it writes any of it. Where a log line is
 * written, it follows the move, and a refused move leaves none.
 */
#include "layout/layout_transforms.h"

#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/zoom_rect.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vanzo {

namespace {

constexpr double Pi = 3.141592653589793;

// Needs vd longer than dimen, which LaidOutNetwork checks, and a record in each slot 1..dimen.
template <class F> void ForEachVertex(net1& net, F f) {
    for (vint v = 1; v <= net.dimen; ++v)
        f(*net.vd[static_cast<std::size_t>(v)]);
}

// The borders count as inside, and z plays no part.
bool Inside(const ZoomRect& w, const datav& d) {
    return w.xmin <= d.x && d.x <= w.xmax && w.ymin <= d.y && d.y <= w.ymax;
}

// The vertices a zoom-window transform treats.
template <class F> void ForEachTreated(net1& net, const ZoomRect& w, F f) {
    // Exactly the unit square stands for the whole layout, so vertices outside 0..1 are then
    // treated too; with another window they are left out unless they lie in it.
    const bool all = w.xmin == 0 && w.ymin == 0 && w.xmax == 1 && w.ymax == 1;
    ForEachVertex(net, [&](datav& d) {
        if (all || Inside(w, d))
            f(d);
    });
}

// Moves every treated vertex by move (x, y, z) when every new coordinate is
// finite, and gives 0; else moves none and gives the first axis (1 x, 2 y,
// 3 z) on which some vertex would leave the numbers.
template <class F> int MoveTreated(net1& net, const ZoomRect& w, F move) {
    // 4 means no bad axis, so min keeps the lowest one found: a vertex bad in z and another bad in
    // x give min(3, 1) = 1.
    int bad = 4;
    ForEachTreated(net, w, [&](datav& d) {
        double x = d.x, y = d.y, z = d.z;
        move(x, y, z);
        bad = std::min(bad, !std::isfinite(x)   ? 1
                            : !std::isfinite(y) ? 2
                            : !std::isfinite(z) ? 3
                                                : 4);
    });
    if (bad < 4)
        return bad;
    // The first walk changed only copies, so this one meets the same vertices and gets the same
    // finite numbers. That holds only while move keeps no state between calls.
    ForEachTreated(net, w, [&](datav& d) { move(d.x, d.y, d.z); });
    return 0;
}

std::string Head(const net1& net) {
    return "E " + IntToString(net.oznaka_tabele) + " ";
}

// Rounds for the log line only; the coordinates are computed from the full value.
std::string R3(double x) {
    return RealToString(x, 0, 3);
}

} // namespace

net1* LaidOutNetwork(const Session& s) {
    net1* net = s.CurrentNetwork;
    // Vertices are indexed from 1, so vd needs dimen + 1 entries: 5 vertices with 5 entries give
    // null.
    if (!FullVertexData || net == nullptr || net->vd.size() <= static_cast<std::size_t>(net->dimen))
        return nullptr;
    return net;
}

void CircularLayout(Session& s) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    // Each place comes from the vertex number and dimen alone; the earlier coordinates are
    // overwritten.
    for (vint i = 1; i <= net->dimen; ++i) {
        datav& d = *net->vd[static_cast<std::size_t>(i)];
        d.x = ShadeCos(i, net->dimen);
        d.y = ShadeSin(i, net->dimen);
        d.z = 0.5;
    }
    AppendLogLine(s, Head(*net) + std::string(CircularECode.word));
}

void NormalizeLayoutCommonRange(Session& s) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen < 1)
        return;
    // The limits start reversed, so the first vertex sets both. x and y share one range, and z is
    // left as it is.
    double m = std::numeric_limits<double>::max(), M = -m;
    ForEachVertex(*net, [&](datav& d) {
        m = std::min({m, d.x, d.y});
        M = std::max({M, d.x, d.y});
    });
    // The margin keeps hi above lo for coordinates of ordinary size, even when the vertices share
    // one point: at 0.5 the bounds are 0.45 and 0.55.
    const double lo = m - 0.05, hi = M + 0.05;
    ForEachVertex(*net, [&](datav& d) {
        d.x = UnitPlace(d.x, lo, hi);
        d.y = UnitPlace(d.y, lo, hi);
    });
}

void NormalizeLayoutPerAxis(Session& s, bool writeLog) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen < 1)
        return;
    // Each axis is measured and placed by its own range, so the proportions between the axes are
    // not kept.
    for (double datav::*axis : {&datav::x, &datav::y, &datav::z}) {
        double a = std::numeric_limits<double>::max(), b = -a;
        ForEachVertex(*net, [&](datav& d) {
            a = std::min(a, d.*axis);
            b = std::max(b, d.*axis);
        });
        // The range must be complete before the first write, or vertices would be placed by
        // different bounds.
        ForEachVertex(*net, [&](datav& d) { d.*axis = UnitPlace(d.*axis, a - 0.05, b + 0.05); });
    }
    if (writeLog)
        AppendLogLine(s, Head(*net) + std::string(Normlayout1ECode.word));
}

void NormalizeLayoutToMargins(Session& s) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen < 1)
        return;
    for (double datav::*axis : {&datav::x, &datav::y}) {
        double a = std::numeric_limits<double>::max(), b = -a;
        ForEachVertex(*net, [&](datav& d) {
            a = std::min(a, d.*axis);
            b = std::max(b, d.*axis);
        });
        // The small widening keeps the range from being empty when the vertices share a
        // coordinate. A place in 0..1 then lands in 0.05..0.95: 0 gives 0.05 and 1 gives 0.95.
        ForEachVertex(
            *net, [&](datav& d) { d.*axis = UnitPlace(d.*axis, a - 1e-6, b + 1e-6) * 0.9 + 0.05; });
    }
}

// No pointer may be null: LayoutGraph::record has a null entry at index 0 and cannot be passed as
// it stands.
void NormalizeKeepAspect(const std::vector<datav*>& records, bool threeD) {
    if (records.empty())
        return;
    // All axes in each pass over the records: the records lie apart in
    // memory, so the passes cost more than the arithmetic.
    const std::size_t axes = threeD ? 3 : 2;
    const auto coordinates = [](datav& d) { return std::array<double*, 3>{&d.x, &d.y, &d.z}; };
    KeepAspect normal(axes);
    for (datav* d : records) {
        const std::array<double*, 3> c = coordinates(*d);
        for (std::size_t k = 0; k < axes; ++k)
            normal.Take(k, *c[k]);
    }
    // Placing depends on the extent of all the records, so each coordinate is taken before the
    // first is overwritten. With two axes z is neither measured nor changed.
    normal.Close();
    for (datav* d : records) {
        const std::array<double*, 3> c = coordinates(*d);
        for (std::size_t k = 0; k < axes; ++k)
            *c[k] = normal.Placed(k, *c[k]);
    }
}

void NormalizeLayoutKeepAspect(Session& s, bool writeLog, bool threeD) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen < 1)
        return;
    std::vector<datav*> records;
    ForEachVertex(*net, [&](datav& d) { records.push_back(&d); });
    NormalizeKeepAspect(records, threeD);
    if (writeLog)
        AppendLogLine(s, Head(*net) + (threeD ? std::string(Normlayout2ECode.word)
                                              : std::string(Normlayout2dECode.word)));
}

int ResizeLayout(Session& s, const ZoomRect& w, double fx, double fy, double fz) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return 0;
    // The window's middle is the fixed point; z has no window and uses 0.5. In the unit square
    // with fx = 2, x = 0.75 goes to 0.25 * 2 + 0.5 = 1. Results are not clamped to the window.
    const double cx = (w.xmin + w.xmax) / 2, cy = (w.ymin + w.ymax) / 2;
    const int bad = MoveTreated(*net, w, [&](double& x, double& y, double& z) {
        x = (x - cx) * fx + cx;
        y = (y - cy) * fy + cy;
        z = (z - 0.5) * fz + 0.5;
    });
    if (bad == 0)
        AppendLogLine(s, Head(*net) + std::string(ResizelayoutECode.word) + " " + R3(fx) + " " +
                             R3(fy) + " " + R3(fz));
    return bad;
}

int TranslateLayout(Session& s, const ZoomRect& w, double dx, double dy, double dz) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return 0;
    const int bad = MoveTreated(*net, w, [&](double& x, double& y, double& z) {
        x += dx;
        y += dy;
        z += dz;
    });
    if (bad == 0)
        AppendLogLine(s, Head(*net) + std::string(TranslatelayoutECode.word) + " " + R3(dx) + " " +
                             R3(dy) + " " + R3(dz));
    return bad;
}

void ReflectLayoutY(Session& s, const ZoomRect& w) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    // The mirror line is y = 0.5 whatever the window, so 0.1 becomes 0.9.
    ForEachTreated(*net, w, [&](datav& d) { d.y = 1 - d.y; });
    AppendLogLine(s, Head(*net) + std::string(ReflectyaxisECode.word));
}

// False means a refused angle or move, with nothing changed; a session without a layout gives
// true.
bool RotateLayout2D(Session& s, const ZoomRect& w, double degrees) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return true;
    if (!std::isfinite(degrees))
        return false;
    // Whole turns first, so that a huge angle does not overflow in radians.
    const double turn = std::fmod(degrees, 360.0) * Pi / 180;
    const double cx = (w.xmin + w.xmax) / 2, cy = (w.ymin + w.ymax) / 2;
    // Turns about the window's middle through polar coordinates: in the unit square, 90 degrees
    // take (1, 0.5) with r = 0.5 to (0.5, 1). z is not changed, so a refusal comes from x or y.
    const int bad = MoveTreated(*net, w, [&](double& x, double& y, double&) {
        const double px = x - cx, py = y - cy;
        const double r = std::hypot(px, py);
        const double phi = AngleOf(py, px) + turn;
        x = r * std::cos(phi) + cx;
        y = r * std::sin(phi) + cy;
    });
    if (bad == 0)
        AppendLogLine(s, Head(*net) + std::string(RotatelayoutECode.word) + " " + R3(degrees));
    return bad == 0;
}

void SetLayoutZToHalf(Session& s) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    ForEachVertex(*net, [](datav& d) { d.z = 0.5; });
    AppendLogLine(s, Head(*net) + std::string(Setzto05ECode.word));
}

// Scales each cluster about its own mean point: f = 0 draws it into one point, 1 keeps its size
// and more spreads it. False means that nothing was moved or logged, as the partition must have
// the network's dimension.
bool ResizeClusterAreas(Session& s, double f) {
    net1* net = LaidOutNetwork(s);
    const clu1* part = s.CurrentPartition;
    if (net == nullptr || part == nullptr || part->dimen != net->dimen || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    IntArray source(static_cast<std::size_t>(n) + 1), target(static_cast<std::size_t>(n) + 1);
    std::vector<bool> missing(static_cast<std::size_t>(n) + 1, false);
    for (vint v = 1; v <= n; ++v) {
        const vint value = part->p[static_cast<std::size_t>(v)];
        // Read from the partition's own value, since target will hold the new numbers.
        missing[static_cast<std::size_t>(v)] = value >= Infinity - 1;
        source[static_cast<std::size_t>(v)] = value;
    }
    const vint k = RenumberClusters(source, target, n, true) - 1;
    // The missing vertices form one more group at index k + 1, so k + 2 entries are needed: with k
    // = 3 they use slot 4. The sums start at zero.
    std::vector<double> sx(static_cast<std::size_t>(k) + 2), sy(sx.size()), sz(sx.size()),
        count(sx.size());
    auto clusterOf = [&](vint v) {
        return missing[static_cast<std::size_t>(v)] ? k + 1 : target[static_cast<std::size_t>(v)];
    };
    for (vint v = 1; v <= n; ++v) {
        const auto c = static_cast<std::size_t>(clusterOf(v));
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        sx[c] += d.x;
        sy[c] += d.y;
        sz[c] += d.z;
        count[c] += 1;
    }
    for (vint v = 1; v <= n; ++v) {
        const auto c = static_cast<std::size_t>(clusterOf(v));
        datav& d = *net->vd[static_cast<std::size_t>(v)];
        // The sums are complete and no longer change, so vertices already moved do not shift the
        // mean. count[c] is at least 1, because v itself was counted. With mean 0.4 and f = 0.5, x
        // = 0.6 goes to 0.5.
        const double mx = sx[c] / count[c], my = sy[c] / count[c], mz = sz[c] / count[c];
        d.x = mx + (d.x - mx) * f;
        d.y = my + (d.y - my) * f;
        d.z = mz + (d.z - mz) * f;
    }
    // Spreading can carry x and y out of the drawing area, so they are placed anew by one common
    // range; z keeps its scaled value.
    NormalizeLayoutCommonRange(s);
    AppendLogLine(s, Head(*net) + std::string(ResizeclusterECode.word) + " " +
                         IntToString(part->oznaka_tabele) + " " + RealToString(f, 0, 5));
    return true;
}

// Treats x and y separately, each by its distance from the focus towards the window's edge on the
// vertex's side.
void FishEyeCartesian(Session& s, const ZoomRect& w, double a, double cx, double cy) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    auto lens = [a](double v, double c, double lo, double hi) {
        // Signed, so that multiplying by the unsigned m below puts the result back on v's side of
        // the focus.
        const double L = c < v ? hi - c : lo - c;
        // The focus on the window's edge on this side: no room to spread into.
        if (L == 0)
            return v;
        const double m = std::fabs((v - c) / L);
        // The focus (m = 0) and the edge (m = 1) stay put, and for a > 0 the points between move
        // outwards. In 0..1 with focus 0.5 and a = 1, v = 0.75 has m = 0.5 and goes to 0.5 + 1 /
        // 1.5 * 0.5, about 0.833.
        return c + (a + 1) * m / (a * m + 1) * L;
    };
    ForEachTreated(*net, w, [&](datav& d) {
        d.x = lens(d.x, cx, w.xmin, w.xmax);
        d.y = lens(d.y, cy, w.ymin, w.ymax);
    });
}

// Moves each vertex along the ray from the focus through it, measuring its distance against the
// length of that ray up to the window's edge.
void FishEyePolar(Session& s, const ZoomRect& w, double a, double cx, double cy) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    constexpr double eps = 0.0001;
    ForEachTreated(*net, w, [&](datav& d) {
        const double x = d.x, y = d.y;
        // A vertex at the focus has no direction to move in, so it stays.
        if (std::fabs(x - cx) <= eps && std::fabs(y - cy) <= eps)
            return;
        double bx, by;
        // A nearly upright ray is handled apart, as the slope below would divide by almost zero;
        // the next branch does the same for a nearly level one.
        if (std::fabs(x - cx) < eps) {
            bx = x;
            by = cy < y ? w.ymax : w.ymin;
        } else if (std::fabs(y - cy) < eps) {
            bx = cx < x ? w.xmax : w.xmin;
            by = y;
        } else {
            // The ray's line meets an upright edge at v1 and a level edge at h1, and the point
            // nearer to the vertex is taken. From focus (0.5, 0.5) in the unit square, vertex
            // (0.7, 0.6) has t = 0.5, v1 = (1, 0.75) and h1 = (1.5, 1); dv = 0.1125 is below dh =
            // 0.8, so v1 is used.
            const double t = (y - cy) / (x - cx);
            const double vxEdge = x > cx ? w.xmax : w.xmin;
            const double hyEdge = y > cy ? w.ymax : w.ymin;
            const double v1x = vxEdge, v1y = cy + t * (vxEdge - cx);
            const double h1x = cx + (hyEdge - cy) / t, h1y = hyEdge;
            const double dv = (v1x - x) * (v1x - x) + (v1y - y) * (v1y - y);
            const double dh = (h1x - x) * (h1x - x) + (h1y - y) * (h1y - y);
            bool vertical = dv < dh;
            // For a vertex inside the window a tie means that the ray runs into a corner, where
            // both points coincide.
            if (dv == dh)
                vertical = x < cx && y > cy;
            bx = vertical ? v1x : h1x;
            by = vertical ? v1y : h1y;
        }
        const double D = std::sqrt((bx - cx) * (bx - cx) + (by - cy) * (by - cy));
        // A focus on the window's edge: the ray has no length to spread along.
        if (D == 0)
            return;
        const double dist = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        const double r = dist / D;
        const double phi = AngleOf(by - cy, bx - cx);
        // The curve of the Cartesian lens applied to the distance: with a = 1, a vertex halfway to
        // the edge (r = 0.5) goes to two thirds of D.
        const double nd = (a + 1) * r / (a * r + 1) * D;
        d.x = cx + nd * std::cos(phi);
        d.y = cy + nd * std::sin(phi);
    });
}

// Rotates about the axis (a, b, c) through the point (0.5, 0.5, 0.5) by Rodrigues' formula. The
// axis must have length 1, or distances change.
void RotateLayout3DAbout(Session& s, double a, double b, double c, double degrees) {
    net1* net = LaidOutNetwork(s);
    if (net == nullptr)
        return;
    const double th = degrees * 0.017453292519943295;
    const double co = std::cos(th), si = std::sin(th);
    ForEachVertex(*net, [&](datav& d) {
        // Copied first, because each new coordinate needs the old values of all three. With axis
        // (0, 0, 1) and 90 degrees, (1, 0.5, 0.5) goes to (0.5, 0, 0.5).
        const double px = d.x - 0.5, py = d.y - 0.5, pz = d.z - 0.5;
        const double k = (px * a + py * b + pz * c) * (1 - co);
        d.x = k * a + co * px + si * (py * c - pz * b) + 0.5;
        d.y = k * b + co * py + si * (pz * a - px * c) + 0.5;
        d.z = k * c + co * pz + si * (px * b - py * a) + 0.5;
    });
}

} // namespace vanzo
