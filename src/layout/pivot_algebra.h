// The dense linear algebra of Pivot MDS on plain matrices: the products of
// blocks of squared distances, the double centring of the pivots' sums, the
// power iteration on the k x k matrix and the last normalisation. The only
// unit of Pivot MDS that uses the matrix library; it does not depend on the
// width of vertex numbers.
#pragma once

#include "core/numeric/dense_matrix.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

// The products of the squared distances D2 (k x n) Pivot MDS needs.
struct PivotSums {
    DenseMatrix G;         // D2 D2^T, both triangles
    std::vector<double> S; // D2 1, the row sums
    DenseMatrix P;         // D2 Y
};

// k x k and k x dims sums of zeros.
PivotSums ZeroPivotSums(std::size_t k, std::size_t dims);

// For a block B of columns first .. first + B.cols - 1 of D2: the lower
// triangle of G += B B^T, P += B Y(first .., :), S += B 1.
void AddPivotBlock(const DenseMatrix& block, const DenseMatrix& Y, std::size_t first,
                   PivotSums& sums);
// Rows first .. first + B.cols - 1 of X = B^T U.
void ProjectPivotBlock(const DenseMatrix& block, const DenseMatrix& U, std::size_t first,
                       DenseMatrix& X);

// The random start made ready: each column of unit length, then centred.
void PrepareStart(DenseMatrix& X);
// With n the vertices: G becomes C C^T = 1/4 J (D2 D2^T - S S^T / n) J and
// P = -1/2 J D2 Y (J subtracts the mean), both centred.
void CentrePivotSums(PivotSums& sums, std::size_t n);
// The dims leading axes of G by power iteration from the columns of P,
// each centred (k x dims); onStep(iteration) before each step.
// iterations gets the steps taken (at most 10 n).
DenseMatrix PivotAxes(const PivotSums& sums, std::size_t n, std::size_t dims,
                      const std::function<void(std::int64_t)>& onStep, std::int64_t& iterations);
// The projection X = D2^T U made the layout: centred, times -1/2, each
// column of unit length.
void FinishLayout(DenseMatrix& X);

} // namespace vanzo
