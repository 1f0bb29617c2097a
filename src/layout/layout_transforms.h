// Geometric operations on the current network's layout (the x, y, z of its
// vertex records): the normalisations back into the unit square or cube,
// the transforms of the Draw window's Options > Transform menu, the fish-eye
// lenses and the 3D rotation. Transforms that take a zoom window act only on
// the vertices inside it unless it is the unit square. Each logged form
// writes its E line.
#pragma once

#include "core/model/network.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vanzo {

struct Session;
struct ZoomRect;

// Vertex i at circle position i of n (vertex 1 at (0.1, 0.5)), z = 0.5.
void CircularLayout(Session& s);

// x and y with one common scale and a margin of 0.05; no log line.
void NormalizeLayoutCommonRange(Session& s);
void NormalizeLayoutPerAxis(Session& s, bool writeLog);
void NormalizeLayoutToMargins(Session& s);
void NormalizeLayoutKeepAspect(Session& s, bool writeLog, bool threeD);
// The same on some vertex records only (a part of a network).
void NormalizeKeepAspect(const std::vector<datav*>& records, bool threeD);

// (v - lo) / (hi - lo), taken in halves so that a range wider than the
// largest number (coordinates near +-1.7e308) still gives a finite place;
// for every other range the result is the same to the last bit.
inline double UnitPlace(double v, double lo, double hi) {
    return (v / 2 - lo / 2) / (hi / 2 - lo / 2);
}

// The keep-aspect normalisation of coordinates kept elsewhere: every value of
// each axis (x, y, and z in 3D) is taken, then Placed gives a value's new
// place, as NormalizeKeepAspect would put it.
class KeepAspect {
public:
    explicit KeepAspect(std::size_t axes) : axes_(axes) {
        lo_.fill(std::numeric_limits<double>::max());
        hi_.fill(-std::numeric_limits<double>::max());
    }
    void Take(std::size_t axis, double value) {
        lo_[axis] = std::min(lo_[axis], value);
        hi_[axis] = std::max(hi_[axis], value);
    }
    // After the last Take.
    // The sums are taken in halves (half of L_ is kept), so that ranges wider
    // than the largest number give finite places.
    void Close() {
        for (std::size_t k = 0; k < axes_; ++k) {
            lo_[k] -= 1e-6;
            hi_[k] += 1e-6;
            L_ = std::max(L_, hi_[k] / 2 - lo_[k] / 2);
        }
    }
    double Placed(std::size_t axis, double value) const {
        const double a = lo_[axis] / 2, b = hi_[axis] / 2;
        return 0.5 - ((a + b) / 2 - a) / L_ + 0.025 + (value / 2 - a) * 0.95 / L_;
    }

private:
    std::size_t axes_;
    std::array<double, 3> lo_, hi_;
    double L_ = 0; // half of the widest range
};

// Resize and translate move nothing and write no log line when a coordinate
// would become infinite or not a number: they give the first such axis (1 x,
// 2 y, 3 z), else 0. Rotate gives false in that case and for an angle that
// is not a number.
// The message when a rotation is refused.
inline constexpr const char* RotateRefusedText =
    "Rotation not possible: the coordinates would not be finite numbers.";
int ResizeLayout(Session& s, const ZoomRect& w, double fx, double fy, double fz);
int TranslateLayout(Session& s, const ZoomRect& w, double dx, double dy, double dz);
void ReflectLayoutY(Session& s, const ZoomRect& w);
bool RotateLayout2D(Session& s, const ZoomRect& w, double degrees);
void SetLayoutZToHalf(Session& s);
// Clusters of the current partition drawn together (f < 1) or spread out.
// False when there is no current partition of the network's size.
bool ResizeClusterAreas(Session& s, double factor);

// The lenses with amount a and focus (cx, cy); only x and y change.
void FishEyeCartesian(Session& s, const ZoomRect& w, double a, double cx, double cy);
void FishEyePolar(Session& s, const ZoomRect& w, double a, double cx, double cy);

// Turns every vertex about the axis (a, b, c) through (0.5, 0.5, 0.5).
void RotateLayout3DAbout(Session& s, double a, double b, double c, double degrees);

// The current network with vertex records, or nullptr.
net1* LaidOutNetwork(const Session& s);

} // namespace vanzo
