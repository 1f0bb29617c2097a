/*
 * Sums the softened push of many points on one position in two stages. Build sorts the points into
 * a grid of leaves, adds the leaves up level by level to one root cell, turns the sums into
 * centres of mass and ends with PrepareFar, which walks the tree once per occupied leaf and stores
 * the far push there. Push then adds that stored push, shifted to the asked position, to the
 * direct push of the leaves around it. Build has to run before Push, and again when the points
 * move, since the cells keep the positions of the last Build.
 */
#include "layout/repulsion_field.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

constexpr double Softening = 0.01; // the squared softening length

} // namespace

// Within a level x runs fastest, then y, then z. Level 2 of a 2D tree starts at 1 + 4 = 5, so its
// cell (3, 1) is at 5 + (0 * 4 + 1) * 4 + 3 = 12. Without a split in z a level has one layer, and
// iz must be 0.
std::size_t RepulsionField::Index(int level, std::size_t ix, std::size_t iy, std::size_t iz) const {
    const std::size_t side = std::size_t{1} << level;
    return offset_[static_cast<std::size_t>(level)] + (iz * side + iy) * side + ix;
}

// The bounds start from x[1], so n must be at least 1. Every member is set anew, so the same
// object can be built again for new positions.
void RepulsionField::Build(const std::vector<double>& x, const std::vector<double>& y,
                           const std::vector<double>& z, std::size_t n, bool is3D, double theta) {
    threeD_ = is3D;
    theta_ = theta;
    double lo[3] = {x[1], y[1], z[1]}, hi[3] = {x[1], y[1], z[1]};
    for (std::size_t v = 1; v <= n; ++v) {
        const double p[3] = {x[v], y[v], z[v]};
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
    }
    // One extent serves all axes, so the cells are squares or cubes. The floor of 1e-9 keeps the
    // divisions by it finite when all points coincide, and the slight stretch puts the largest
    // coordinate just inside the last cell.
    extent_ = std::max({hi[0] - lo[0], hi[1] - lo[1], is3D ? hi[2] - lo[2] : 0.0, 1e-9}) * 1.000001;
    flat_ = !is3D && hi[2] == lo[2];
    // Not split in z: the leaves' centres lie at the middle of the z range.
    zMiddle_ = (lo[2] + hi[2]) / 2;
    x0_ = lo[0];
    y0_ = lo[1];
    z0_ = lo[2];
    // Leaves smaller than theta times the softening length are taken whole.
    const double leaf = theta * std::sqrt(Softening);
    depth_ = 0;
    // With theta 0.7 the leaf limit is 0.07, so an extent of 1 is halved four times, to 0.0625.
    // The caps bound the memory: 2^9 squared and 2^6 cubed both give 262144 leaves.
    while (extent_ / static_cast<double>(std::size_t{1} << depth_) > leaf &&
           depth_ < (is3D ? 6 : 9))
        ++depth_;
    // One entry more than there are levels, so that the last one is the total number of cells. A
    // 2D tree of depth 2 gets 0, 1, 5, 21.
    offset_.assign(static_cast<std::size_t>(depth_) + 2, 0);
    for (int l = 0; l <= depth_; ++l) {
        const std::size_t side = std::size_t{1} << l;
        offset_[static_cast<std::size_t>(l) + 1] =
            offset_[static_cast<std::size_t>(l)] + side * side * (is3D ? side : 1);
    }
    cells_.assign(offset_[static_cast<std::size_t>(depth_) + 1], Cell{});
    const std::size_t side = std::size_t{1} << depth_;
    const double scale = static_cast<double>(side) / extent_;
    auto cellOf = [&](double p, double p0) {
        return std::min(side - 1, static_cast<std::size_t>(std::max(0.0, (p - p0) * scale)));
    };
    for (std::size_t v = 1; v <= n; ++v) {
        Cell& c = cells_[Index(depth_, cellOf(x[v], x0_), cellOf(y[v], y0_),
                               is3D ? cellOf(z[v], z0_) : 0)];
        c.mass += 1;
        c.sx += x[v];
        c.sy += y[v];
        c.sz += z[v];
    }
    // From the leaves upwards, because a parent may only add children that are complete. The bits
    // of k pick the half in x, y and z: k = 5 is the upper half in x and z and the lower half in
    // y.
    for (int l = depth_ - 1; l >= 0; --l) {
        const std::size_t s = std::size_t{1} << l;
        for (std::size_t iz = 0; iz < (is3D ? s : 1); ++iz)
            for (std::size_t iy = 0; iy < s; ++iy)
                for (std::size_t ix = 0; ix < s; ++ix) {
                    Cell& parent = cells_[Index(l, ix, iy, iz)];
                    for (std::size_t k = 0; k < (is3D ? 8u : 4u); ++k) {
                        const Cell& c =
                            cells_[Index(l + 1, 2 * ix + (k & 1), 2 * iy + ((k >> 1) & 1),
                                         is3D ? 2 * iz + (k >> 2) : 0)];
                        parent.mass += c.mass;
                        parent.sx += c.sx;
                        parent.sy += c.sy;
                        parent.sz += c.sz;
                    }
                }
    }
    // From here on a cell holds its centre of mass, not the sums.
    for (Cell& c : cells_)
        if (c.mass > 0) {
            // Waits until all levels are added up, because a parent needs its children's sums, not
            // their means.
            c.sx /= c.mass;
            c.sy /= c.mass;
            c.sz /= c.mass;
        }
    PrepareFar();
}

// A negative offset is raised to 0 before the cast, since a negative double has no defined value
// as an unsigned integer. Positions beyond the extent fall in the last leaf.
std::size_t RepulsionField::LeafOf(double p, double p0) const {
    return std::min(side_ - 1, static_cast<std::size_t>(std::max(0.0, (p - p0) / leaf_)));
}

// Near: the leaves at most Near leaves away in every axis push one by one.
constexpr std::ptrdiff_t Near = 1;

// Needs the finished centres of mass. The far push is expanded about the leaf's geometric centre,
// not its centre of mass, and Push must measure its offsets from that same point.
void RepulsionField::PrepareFar() {
    side_ = std::size_t{1} << depth_;
    leaf_ = extent_ / static_cast<double>(side_);
    const std::size_t zs = threeD_ ? side_ : 1;
    far_.assign(side_ * side_ * zs, Far{});
    const double theta2 = theta_ * theta_;
    struct Item {
        int level;
        std::size_t ix, iy, iz;
    };
    // A row is one line of leaves along x, numbered lz * side_ + ly. It writes only its own
    // entries of far_ and otherwise just reads the tree, so the rows can be done in any order.
    auto rows = [&](std::size_t fromRow, std::size_t toRow) {
        std::vector<Item> stack;
        for (std::size_t row = fromRow; row < toRow; ++row) {
            const std::size_t lz = row / side_, ly = row % side_;
            for (std::size_t lx = 0; lx < side_; ++lx) {
                if (cells_[Index(depth_, lx, ly, lz)].mass == 0)
                    continue; // no vertex asks here
                Far& out = far_[(lz * side_ + ly) * side_ + lx];
                const double px = x0_ + (static_cast<double>(lx) + 0.5) * leaf_;
                const double py = y0_ + (static_cast<double>(ly) + 0.5) * leaf_;
                const double pz =
                    threeD_ ? z0_ + (static_cast<double>(lz) + 0.5) * leaf_ : zMiddle_;
                const std::ptrdiff_t L[3] = {static_cast<std::ptrdiff_t>(lx),
                                             static_cast<std::ptrdiff_t>(ly),
                                             static_cast<std::ptrdiff_t>(lz)};
                stack.clear();
                stack.push_back({0, 0, 0, 0});
                while (!stack.empty()) {
                    const Item it = stack.back();
                    stack.pop_back();
                    const Cell& c = cells_[Index(it.level, it.ix, it.iy, it.iz)];
                    if (c.mass == 0)
                        continue;
                    // Leaves covered by the cell, against the near block.
                    const std::ptrdiff_t span = std::ptrdiff_t{1} << (depth_ - it.level);
                    const std::size_t I[3] = {it.ix, it.iy, it.iz};
                    bool touches = true;
                    // A cell touches when it overlaps the near block in every axis. At depth 4 a
                    // level 2 cell with ix = 1 covers leaves 4 to 7: it touches the block 7 to 9
                    // of leaf 8, but not the block 8 to 10 of leaf 9.
                    for (int a = 0; a < (threeD_ ? 3 : 2); ++a) {
                        const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(I[a]) * span;
                        if (first + span - 1 < L[a] - Near || first > L[a] + Near)
                            touches = false;
                    }
                    if (touches && it.level == depth_)
                        continue; // a near leaf: pushes each vertex itself
                    const double cx = c.sx, cy = c.sy, cz = c.sz;
                    const double D[3] = {px - cx, py - cy, pz - cz};
                    const double d2 = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
                    const double size = extent_ / static_cast<double>(std::size_t{1} << it.level);
                    // A touching cell is never taken whole, because Push adds its near leaves
                    // again one by one. A leaf outside the block is taken at any size, as it has
                    // no children to split into.
                    if (!touches &&
                        (it.level == depth_ || size * size < theta2 * std::max(d2, Softening))) {
                        const double q = d2 + Softening;
                        const double f = c.mass / q;
                        // The derivative of D / q is (1 - 2 D D^T / q) / q. For mass 1 and D =
                        // (0.3, 0, 0), q is 0.1, the push along x is 3 and its slope 10 * (1 -
                        // 1.8) = -8.
                        for (int a = 0; a < 3; ++a) {
                            out.f[a] += f * D[a];
                            for (int b = 0; b < 3; ++b)
                                out.j[3 * a + b] +=
                                    f * ((a == b ? 1.0 : 0.0) - 2 * D[a] * D[b] / q);
                        }
                        continue;
                    }
                    for (std::size_t k = 0; k < (threeD_ ? 8u : 4u); ++k)
                        stack.push_back({it.level + 1, 2 * it.ix + (k & 1),
                                         2 * it.iy + ((k >> 1) & 1),
                                         threeD_ ? 2 * it.iz + (k >> 2) : 0});
                }
            }
        }
    };
    rows(0, side_ * zs);
}

// Meant for positions of the built points: a leaf that was empty in Build has no far push stored.
void RepulsionField::Push(double x, double y, double z, double& fx, double& fy, double& fz) const {
    const std::size_t lx = LeafOf(x, x0_), ly = LeafOf(y, y0_), lz = threeD_ ? LeafOf(z, z0_) : 0;
    const Far& far = far_[(lz * side_ + ly) * side_ + lx];
    const double e[3] = {x - (x0_ + (static_cast<double>(lx) + 0.5) * leaf_),
                         y - (y0_ + (static_cast<double>(ly) + 0.5) * leaf_),
                         threeD_ ? z - (z0_ + (static_cast<double>(lz) + 0.5) * leaf_)
                                 : z - zMiddle_};
    // First-order step from the leaf's centre to the position, for the far cells only.
    double f[3];
    for (int a = 0; a < 3; ++a)
        f[a] = far.f[a] + far.j[3 * a] * e[0] + far.j[3 * a + 1] * e[1] + far.j[3 * a + 2] * e[2];
    const std::ptrdiff_t s = static_cast<std::ptrdiff_t>(side_);
    // The same block that PrepareFar left out, cut off at the border of the grid, so each occupied
    // leaf counts once, either here or in the far push.
    auto range = [&](std::size_t l, std::ptrdiff_t& from, std::ptrdiff_t& to) {
        from = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(l) - Near);
        to = std::min<std::ptrdiff_t>(s - 1, static_cast<std::ptrdiff_t>(l) + Near);
    };
    std::ptrdiff_t x0, x1, y0, y1, z0 = 0, z1 = 0;
    range(lx, x0, x1);
    range(ly, y0, y1);
    if (threeD_)
        range(lz, z0, z1);
    const Cell* leaves = cells_.data() + offset_[static_cast<std::size_t>(depth_)];
    for (std::ptrdiff_t iz = z0; iz <= z1; ++iz)
        for (std::ptrdiff_t iy = y0; iy <= y1; ++iy) {
            const Cell* row = leaves + (iz * s + iy) * s;
            for (std::ptrdiff_t ix = x0; ix <= x1; ++ix) {
                const Cell& c = row[ix];
                if (c.mass == 0)
                    continue;
                const double dx = x - c.sx, dy = y - c.sy;
                // With every z alike the z difference would add nothing, so it is left out of this
                // innermost loop.
                if (flat_) {
                    const double g = c.mass / (dx * dx + dy * dy + Softening);
                    f[0] += g * dx;
                    f[1] += g * dy;
                    continue;
                }
                const double dz = z - c.sz;
                const double g = c.mass / (dx * dx + dy * dy + dz * dz + Softening);
                f[0] += g * dx;
                f[1] += g * dy;
                f[2] += g * dz;
            }
        }
    fx = f[0];
    fy = f[1];
    fz = f[2];
}

} // namespace vanzo
