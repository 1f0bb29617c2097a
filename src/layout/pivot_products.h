// The products Pivot MDS takes of the squared distances D2 from its pivots
// (k x n, D2(i, v) the squared hops from pivot i to vertex v; an unreached
// vertex counts as MissingValue away), without forming D2 whole: made block
// by block from the hop levels.
#pragma once

#include "layout/pivot_distances.h"

#include <Eigen/Dense>

#include <cstddef>

namespace vanzo {

struct PivotSums {
    Eigen::MatrixXd G; // D2 D2^T, both triangles
    Eigen::VectorXd S; // D2 1, the row sums
    Eigen::MatrixXd P; // D2 Y
};

// Slices of the vertices the team does side by side.
template <class L>
PivotSums SumPivotProducts(const PivotLevels<L>& d, const Eigen::MatrixXd& Y, ThreadTeam& team);

// X = D2^T U (n x columns of U).
template <class L>
void ProjectOnPivots(const PivotLevels<L>& d, const Eigen::MatrixXd& U, Eigen::MatrixXd& X,
                     ThreadTeam& team);

} // namespace vanzo
