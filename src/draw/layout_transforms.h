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
    void Close() {
        for (std::size_t k = 0; k < axes_; ++k) {
            lo_[k] -= 1e-6;
            hi_[k] += 1e-6;
            L_ = std::max(L_, hi_[k] - lo_[k]);
        }
    }
    double Placed(std::size_t axis, double value) const {
        const double a = lo_[axis], b = hi_[axis];
        return 0.5 - ((a + b) / 2 - a) / L_ + 0.025 + (value - a) * 0.95 / L_;
    }

private:
    std::size_t axes_;
    std::array<double, 3> lo_, hi_;
    double L_ = 0;
};

void ResizeLayout(Session& s, const ZoomRect& w, double fx, double fy, double fz);
void TranslateLayout(Session& s, const ZoomRect& w, double dx, double dy, double dz);
void ReflectLayoutY(Session& s, const ZoomRect& w);
void RotateLayout2D(Session& s, const ZoomRect& w, double degrees);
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
net1* LaidOutNetwork(Session& s);

} // namespace vanzo
