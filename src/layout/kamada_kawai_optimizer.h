// The Kamada-Kawai optimisation: the energy sum over pairs of
// (1/d^2)(|pi - pj| - L d)^2 lowered one vertex at a time, always the free
// vertex with the largest gradient, by at most five Newton steps; the other
// vertices' gradients are updated incrementally (2n terms an iteration).
#pragma once

#include "core/base/edition.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vanzo {

struct KamadaKawaiState {
    std::vector<double> x, y; // local 1..n
    std::vector<char> fixed;  // local 1..n
    double Lx = 0, Ly = 0;
    std::int64_t maxIterations = 0;
    bool interrupted = false;
};

// What the loop asks its caller: redraw(iteration) at iterations 10, 20 and
// every hundredth; interrupt() each iteration, true to stop.
template <class Dist, class Redraw, class Interrupt>
void OptimizeKamadaKawai(KamadaKawaiState& st, vint n, Dist d, Redraw redraw, Interrupt interrupt) {
    constexpr double Tiny = 0.0005;
    std::vector<double>& x = st.x;
    std::vector<double>& y = st.y;
    const double Lx = st.Lx, Ly = st.Ly;
    std::vector<double> dx(static_cast<std::size_t>(n) + 1, 0), dy(dx), delta(dx);
    // The gradient term of i from j, at i's and j's places.
    auto term = [&](vint i, vint j, double xi, double yi, double xj, double yj, double& tx,
                    double& ty) {
        const double dij = d(i, j);
        const double Dx = xi - xj, Dy = yi - yj;
        const double a = std::max(std::sqrt(Dx * Dx + Dy * Dy), Tiny);
        tx = Dx * (1 / dij - Lx / a) / dij;
        ty = Dy * (1 / dij - Ly / a) / dij;
    };
    auto gradient = [&](vint i) {
        double gx = 0, gy = 0;
        for (vint j = 1; j <= n; ++j) {
            if (j == i)
                continue;
            double tx, ty;
            term(i, j, x[i], y[i], x[j], y[j], tx, ty);
            gx += tx;
            gy += ty;
        }
        dx[i] = gx;
        dy[i] = gy;
        delta[i] = std::sqrt(gx * gx + gy * gy);
    };
    for (vint i = 1; i <= n; ++i)
        gradient(i);
    vint firstFree = 1;
    while (firstFree <= n && st.fixed[static_cast<std::size_t>(firstFree)])
        ++firstFree;
    if (firstFree > n)
        return; // every vertex fixed: nothing can move
    vint previous = 0;
    int repeats = 0;
    for (std::int64_t it = 1; it <= st.maxIterations + 1; ++it) {
        vint m = firstFree;
        for (vint v = firstFree + 1; v <= n; ++v)
            if (!st.fixed[static_cast<std::size_t>(v)] && delta[v] > delta[m])
                m = v;
        bool last = false;
        if (m == previous) {
            if (++repeats > 3)
                last = true;
        } else {
            repeats = 0;
        }
        previous = m;
        if (delta[m] < Tiny)
            break;
        if (interrupt()) {
            st.interrupted = true;
            break;
        }
        const double oldX = x[m], oldY = y[m];
        for (int step = 0; step < 5; ++step) {
            double Exx = 0, Eyy = 0, Exy = 0;
            for (vint j = 1; j <= n; ++j) {
                if (j == m)
                    continue;
                const double dij = d(m, j);
                const double Dx = x[m] - x[j], Dy = y[m] - y[j];
                const double a = std::max(std::sqrt(Dx * Dx + Dy * Dy), Tiny);
                const double a3d = a * a * a * dij;
                const double inv2 = 1 / (dij * dij);
                Exx += inv2 - Lx * Dy * Dy / a3d;
                Eyy += inv2 - Ly * Dx * Dx / a3d;
                Exy += Ly * Dx * Dy / a3d;
            }
            double det = Exx * Eyy - Exy * Exy;
            if (std::abs(det) < Tiny)
                det = det > 0 ? Tiny : -Tiny;
            const double bx = x[m], by = y[m];
            x[m] += (dy[m] * Exy - dx[m] * Eyy) / det;
            y[m] += (dx[m] * Exy - dy[m] * Exx) / det;
            gradient(m);
            if (std::abs(x[m] - bx) < Tiny && std::abs(y[m] - by) < Tiny)
                break;
        }
        if (it == 10 || it == 20 || it % 100 == 0)
            redraw(it);
        for (vint i = 1; i <= n; ++i) {
            if (i == m)
                continue;
            double ox, oy, nx, ny;
            term(i, m, x[i], y[i], oldX, oldY, ox, oy);
            term(i, m, x[i], y[i], x[m], y[m], nx, ny);
            dx[i] += nx - ox;
            dy[i] += ny - oy;
            delta[i] = std::sqrt(dx[i] * dx[i] + dy[i] * dy[i]);
        }
        if (last)
            break;
    }
}

// A closing pass after the vertex-by-vertex loop, whose repeat rule can end
// a run at a saddle with large gradients left. Each sweep puts every free
// vertex, in turn, where its gradient would vanish were the others held
// still (per axis, with Lx or Ly):
//   x_i := sum_j (x_j + Lx d Dx / a) / d^2  /  sum_j 1 / d^2.
// The step there is stretched by Relax (below 2, so the energy still never
// rises when Lx = Ly), which settles long folds in far fewer sweeps. inv
// holds 1/d row by row (vertex i's row at (i - 1) n), 0 on the diagonal and
// for pairs in different components, whose pull is nil. The sweeps end when no vertex
// moves by more than `settled`, after `most` sweeps, or when interrupt()
// says so.
template <class Interrupt>
void SettleKamadaKawai(KamadaKawaiState& st, vint n, const double* inv, int most, double settled,
                       Interrupt interrupt) {
    constexpr double Tiny = 0.0005, Relax = 1.9;
    using Row = Eigen::Map<const Eigen::ArrayXd>;
    const Eigen::Index nn = static_cast<Eigen::Index>(n);
    Eigen::Map<Eigen::ArrayXd> x(st.x.data() + 1, nn), y(st.y.data() + 1, nn);
    // sum_j 1/d^2 of each vertex.
    Eigen::ArrayXd weight(nn), ia(nn);
    for (Eigen::Index i = 0; i < nn; ++i)
        weight(i) = Row(inv + i * nn, nn).square().sum();
    for (int sweep = 0; sweep < most && !st.interrupted; ++sweep) {
        double moved = 0;
        for (Eigen::Index i = 0; i < nn; ++i) {
            if (st.fixed[static_cast<std::size_t>(i) + 1] || weight(i) <= 0)
                continue;
            const Row r(inv + i * nn, nn);
            const double xi = x(i), yi = y(i);
            ia = ((xi - x).square() + (yi - y).square()).sqrt().max(Tiny).inverse();
            const double nx =
                xi + Relax * ((r * (r * x + st.Lx * (xi - x) * ia)).sum() / weight(i) - xi);
            const double ny =
                yi + Relax * ((r * (r * y + st.Ly * (yi - y) * ia)).sum() / weight(i) - yi);
            moved = std::max(moved, std::max(std::abs(nx - xi), std::abs(ny - yi)));
            x(i) = nx;
            y(i) = ny;
        }
        if (moved < settled)
            break;
        if (interrupt())
            st.interrupted = true;
    }
}

} // namespace vanzo
