// The products Pivot MDS takes of the squared distances D2 from its pivots
// (k x n, D2(i, v) the squared hops from pivot i to vertex v; an unreached
// vertex counts as MissingValue away), without forming D2 whole: made block
// by block from the hop levels.
#pragma once

#include "core/numeric/dense_matrix.h"
#include "layout/pivot_algebra.h"
#include "layout/pivot_distances.h"

#include <cstddef>

namespace vanzo {

// The sums with Y (n x dims). Slices of the vertices the team does side by
// side.
template <class L>
PivotSums SumPivotProducts(const PivotLevels<L>& d, const DenseMatrix& Y, ThreadTeam& team);

// X = D2^T U (n x columns of U).
template <class L>
void ProjectOnPivots(const PivotLevels<L>& d, const DenseMatrix& U, DenseMatrix& X,
                     ThreadTeam& team);

} // namespace vanzo
