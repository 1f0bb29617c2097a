/*
 * Carries out the matrix steps of Pivot MDS through Eigen views laid over the callers' own
 * storage, so results land there without copying. Squared distances arrive a block of columns at a
 * time: AddPivotBlock gathers their products into sums that begin at zero, CentrePivotSums turns
 * these into the small matrix, and PivotAxes iterates on it. ProjectPivotBlock then takes the
 * blocks a second time, and FinishLayout needs every row of X written.
 */
#include "layout/pivot_algebra.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

using Matrix = Eigen::Map<Eigen::MatrixXd>;
using ConstMatrix = Eigen::Map<const Eigen::MatrixXd>;
using Vector = Eigen::Map<Eigen::VectorXd>;
using ConstVector = Eigen::Map<const Eigen::VectorXd>;

Matrix View(DenseMatrix& m) {
    return Matrix(m.data.data(), static_cast<Eigen::Index>(m.rows),
                  static_cast<Eigen::Index>(m.cols));
}

ConstMatrix View(const DenseMatrix& m) {
    return ConstMatrix(m.data.data(), static_cast<Eigen::Index>(m.rows),
                       static_cast<Eigen::Index>(m.cols));
}

void Unit(Eigen::VectorXd& v) {
    const double len = v.norm();
    if (len > 0)
        v /= len;
}

void UnitColumns(Matrix X) {
    for (Eigen::Index a = 0; a < X.cols(); ++a) {
        const double len = X.col(a).norm();
        if (len > 0)
            X.col(a) /= len;
    }
}

} // namespace

PivotSums ZeroPivotSums(std::size_t k, std::size_t dims) {
    return PivotSums{DenseMatrix(k, k), std::vector<double>(k, 0), DenseMatrix(k, dims)};
}

void AddPivotBlock(const DenseMatrix& block, const DenseMatrix& Y, std::size_t first,
                   PivotSums& sums) {
    const ConstMatrix B = View(block);
    Matrix G = View(sums.G);
    // Only the lower triangle is written, yet CentrePivotSums reads all of G, so the upper one
    // must be mirrored between the two.
    G.selfadjointView<Eigen::Lower>().rankUpdate(B);
    View(sums.P).noalias() += B * View(Y).middleRows(static_cast<Eigen::Index>(first), B.cols());
    Vector(sums.S.data(), B.rows()).noalias() += B * Eigen::VectorXd::Ones(B.cols());
}

void ProjectPivotBlock(const DenseMatrix& block, const DenseMatrix& U, std::size_t first,
                       DenseMatrix& X) {
    const ConstMatrix B = View(block);
    View(X).middleRows(static_cast<Eigen::Index>(first), B.cols()).noalias() =
        B.transpose() * View(U);
}

void PrepareStart(DenseMatrix& X) {
    Matrix x = View(X);
    UnitColumns(x);
    // Centred in place: X is only written again by the projection.
    const Eigen::RowVectorXd mean = x.colwise().mean();
    x.rowwise() -= mean;
}

void CentrePivotSums(PivotSums& sums, std::size_t n) {
    Matrix G = View(sums.G);
    Matrix P = View(sums.P);
    const ConstVector S(sums.S.data(), static_cast<Eigen::Index>(sums.S.size()));
    // Takes each row's mean over the n vertices out of the products: for one pivot with the row
    // (1, 3), 10 - 4 * 4 / 2 = 2, which is (-1)^2 + 1^2.
    G -= S * S.transpose() / static_cast<double>(n);
    G.rowwise() -= G.colwise().mean();
    G.colwise() -= G.rowwise().mean();
    // The factor -1/2 of C enters twice here and once in P.
    G *= 0.25;
    P.rowwise() -= P.colwise().mean();
    P *= -0.5;
}

DenseMatrix PivotAxes(const PivotSums& sums, std::size_t n, std::size_t dims,
                      const std::function<void(std::int64_t)>& onStep, std::int64_t& iterations) {
    const ConstMatrix G = View(sums.G);
    const ConstMatrix P = View(sums.P);
    const bool threeD = dims == 3;
    std::vector<Eigen::VectorXd> u(dims);
    for (std::size_t a = 0; a < dims; ++a) {
        u[a] = P.col(static_cast<Eigen::Index>(a));
        Unit(u[a]);
    }
    std::vector<Eigen::VectorXd> previous(u.size());
    double conv = 0;
    std::int64_t it = 0;
    const std::int64_t most = 10 * static_cast<std::int64_t>(n);
    // Converged when no vector turns by more than 1e-12 (in cosine) in a
    // step: the looser 0.99999 leaves an axis up to a few degrees off the
    // eigenvector when two eigenvalues lie close. Each step costs only k^2.
    while (conv < 1 - 1e-12 && it < most) {
        ++it;
        onStep(it);
        previous = u;
        for (std::size_t a = 0; a < dims; ++a)
            u[a].noalias() = G * previous[a];
        auto& u1 = u[0];
        auto& u2 = u[1];
        // u1 is not of unit length yet, hence the division: (2, 0) and (3, 1) give 6 / 4 = 1.5,
        // leaving (0, 1).
        const double u11 = u1.dot(u1);
        if (std::abs(u11) > 1e-6)
            u2 -= u1.dot(u2) / u11 * u1;
        if (threeD) {
            auto& u3 = u[2];
            if (std::abs(u11) > 1e-6)
                u3 -= u1.dot(u3) / u11 * u1;
            // Measured after u2 has lost its part along u1, so the three end up mutually
            // orthogonal.
            const double u22 = u2.dot(u2);
            if (std::abs(u22) > 1e-6)
                u3 -= u2.dot(u3) / u22 * u2;
        }
        conv = 1;
        for (std::size_t a = 0; a < dims; ++a) {
            Unit(u[a]);
            // A mere change of sign counts as no turn. A zero vector gives 0 and keeps the loop
            // going up to the limit.
            conv = std::min(conv, std::abs(u[a].dot(previous[a])));
        }
    }
    iterations = it;
    DenseMatrix U(sums.G.rows, dims);
    Matrix out = View(U);
    // With centred axes, the projection drops each vertex's mean squared distance to the pivots.
    for (std::size_t a = 0; a < dims; ++a)
        out.col(static_cast<Eigen::Index>(a)) = u[a].array() - u[a].mean();
    return U;
}

void FinishLayout(DenseMatrix& X) {
    Matrix x = View(X);
    x.rowwise() -= x.colwise().mean();
    // Only the sign lasts, since UnitColumns cancels the half.
    x *= -0.5;
    UnitColumns(x);
}

} // namespace vanzo
