/*
 * Works out the layout from sums over pairs of points. The calls go in a fixed order: similarities
 * are added and normalised, the Laplacian is built and inverted, then Step is repeated on the
 * caller's points. State carries the matrices from call to call. Step overwrites M, so a new
 * Invert needs BuildLaplacian first, while S and Vplus outlast the steps. PrincipalAxes uses no
 * state.
 */
#include "layout/vos_solver.h"

#include <Eigen/Core>
#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>

namespace vanzo {

namespace {

using Matrix = Eigen::MatrixXd;

Eigen::Map<Matrix> View(DenseMatrix& m) {
    return {m.data.data(), static_cast<Eigen::Index>(m.rows), static_cast<Eigen::Index>(m.cols)};
}

} // namespace

struct VosSolver::State {
    Eigen::Index n;
    Matrix S, M, Vplus, Y;
};

VosSolver::VosSolver(std::size_t n) : st_(std::make_unique<State>()) {
    st_->n = static_cast<Eigen::Index>(n);
    st_->S = Matrix::Zero(st_->n, st_->n);
}

VosSolver::~VosSolver() = default;

void VosSolver::AddSimilarity(std::size_t i, std::size_t j, double value) {
    Matrix& S = st_->S;
    const Eigen::Index a = static_cast<Eigen::Index>(i), b = static_cast<Eigen::Index>(j);
    S(a, b) += std::abs(value);
    S(b, a) = S(a, b);
}

bool VosSolver::Normalise(std::size_t& zeroRow) {
    Matrix& S = st_->S;
    const Eigen::Index N = st_->n;
    // Loops go before the row sums, so a point with nothing but a loop counts as having no
    // similarity.
    S.diagonal().setZero();
    const Eigen::VectorXd r = S.rowwise().sum();
    const double T = r.sum();
    for (Eigen::Index i = 0; i < N; ++i)
        if (r(i) == 0) {
            zeroRow = static_cast<std::size_t>(i);
            return false;
        }
    for (Eigen::Index i = 0; i < N; ++i)
        for (Eigen::Index j = 0; j < i; ++j) {
            // With s = 2, row sums 2 and 4 and T = 12 this gives 2 / (2 * 4/12) = 3.
            S(i, j) = S(i, j) / (r(i) * (r(j) / T));
            S(j, i) = S(i, j);
        }
    return true;
}

void VosSolver::BuildLaplacian() {
    State& s = *st_;
    // Laplacian plus a matrix of ones: the Laplacian alone sends constant vectors to 0 and has no
    // inverse.
    s.M = Matrix::Ones(s.n, s.n) - s.S;
    s.M.diagonal().setOnes();
    for (Eigen::Index j = 0; j < s.n; ++j)
        s.M(j, j) += s.S.col(j).sum();
}

bool VosSolver::Invert() {
    State& s = *st_;
    {
        Eigen::PartialPivLU<Matrix> lu(s.M);
        // Written as a negation so that a NaN is refused too; a disconnected network makes M
        // singular.
        if (!(lu.rcond() > 1e-13))
            return false;
        s.Vplus = lu.inverse();
    }
    // Takes the added ones out again. For n = 2 and s = 1 the inverse diag(0.5, 0.5) becomes 0.25
    // and -0.25, the pseudo-inverse.
    s.Vplus.array() -= 1.0 / (static_cast<double>(s.n) * static_cast<double>(s.n));
    return true;
}

bool VosSolver::Step(DenseMatrix& points, double& quality) {
    State& s = *st_;
    Eigen::Map<Matrix> X = View(points);
    // B(X) into M and the quality of X.
    double Q = 0;
    for (Eigen::Index i = 0; i < s.n; ++i)
        s.M(i, i) = 0;
    for (Eigen::Index i = 0; i < s.n; ++i)
        for (Eigen::Index j = 0; j < i; ++j) {
            const double d = (X.row(i) - X.row(j)).norm();
            if (d == 0)
                return false;
            s.M(i, j) = s.M(j, i) = -1 / d;
            s.M(i, i) += 1 / d;
            s.M(j, j) += 1 / d;
            // Adds 2d - s d^2; s = 0.5 and d = 2 add 2.
            Q -= s.S(i, j) * d * d - 2 * d;
        }
    quality = Q;
    // Y keeps the product apart, because X is both read and overwritten.
    s.Y.noalias() = s.M * X;
    X.noalias() = s.Vplus * s.Y;
    return true;
}

DenseMatrix VosSolver::PrincipalAxes(const DenseMatrix& points) {
    Matrix X = Eigen::Map<const Matrix>(points.data.data(), static_cast<Eigen::Index>(points.rows),
                                        static_cast<Eigen::Index>(points.cols));
    const Eigen::Index N = X.rows();
    // Mean distance 1, centred.
    double sum = 0;
    for (Eigen::Index i = 0; i < N; ++i)
        for (Eigen::Index j = 0; j < i; ++j)
            sum += (X.row(i) - X.row(j)).norm();
    const double mean = N > 1 ? sum / (static_cast<double>(N) * static_cast<double>(N - 1) / 2) : 1;
    if (mean > 0)
        X /= mean;
    X.rowwise() -= X.colwise().mean();
    Eigen::JacobiSVD<Matrix> svd(X, Eigen::ComputeThinU | Eigen::ComputeThinV);
    DenseMatrix out(points.rows, points.cols);
    Eigen::Map<Matrix> Y = View(out);
    Y = X * svd.matrixV();
    for (Eigen::Index a = 0; a < Y.cols(); ++a) {
        Eigen::Index hi = 0, lo = 0;
        for (Eigen::Index i = 1; i < N; ++i) {
            if (Y(i, a) > Y(hi, a))
                hi = i;
            if (Y(i, a) < Y(lo, a))
                lo = i;
        }
        // Singular vectors have arbitrary signs; (2, 0, -1) has its largest value first and
        // becomes (-2, 0, 1).
        if (hi < lo)
            Y.col(a) *= -1;
    }
    return out;
}

} // namespace vanzo
