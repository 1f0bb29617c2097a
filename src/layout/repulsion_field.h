// The repulsion of the Fruchterman-Reingold layout on large networks: the
// softened push k^2 D / (|D|^2 + 0.01) of every other vertex, with distant
// groups of vertices taken together at their centre of mass (a tree of
// cells, as Barnes and Hut do). The push is smooth below the softening
// length 0.1, so cells smaller than theta times that length are taken as a
// whole wherever they lie. A vertex's own leaf pushes it as one point at
// its centre of mass; the push of all other cells is worked out once per
// leaf, at the leaf's centre, with its first derivatives, and shared by the
// leaf's vertices.
#pragma once

#include <cstddef>
#include <vector>

namespace vanzo {

class RepulsionField {
public:
    // Points 1..n of x, y (and z); z counts in the distances always, but
    // the tree is split in z only for a 3D layout.
    void Build(const std::vector<double>& x, const std::vector<double>& y,
               const std::vector<double>& z, std::size_t n, bool is3D, double theta);
    // The summed push at (x, y, z), times k^2.
    void Push(double x, double y, double z, double& fx, double& fy, double& fz) const;

private:
    struct Cell {
        double mass = 0, sx = 0, sy = 0, sz = 0;
    };
    // The push of the cells away from a leaf at its centre, and its
    // derivatives by the position (row-major 3 x 3).
    struct Far {
        double f[3] = {0, 0, 0};
        double j[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    };
    std::vector<Far> far_;
    std::size_t side_ = 1;
    double leaf_ = 1;
    void PrepareFar();
    std::size_t LeafOf(double p, double p0) const;
    bool threeD_ = false;
    bool flat_ = false; // every z alike: the z differences are 0
    int depth_ = 0;
    double theta_ = 0.7;
    double x0_ = 0, y0_ = 0, z0_ = 0, extent_ = 1, zMiddle_ = 0;
    // Level l holds side^dims cells, side = 2^l; cells of all levels in one
    // array, level l from offset_[l].
    std::vector<std::size_t> offset_;
    std::vector<Cell> cells_;
    std::size_t Index(int level, std::size_t ix, std::size_t iy, std::size_t iz) const;
};

} // namespace vanzo
