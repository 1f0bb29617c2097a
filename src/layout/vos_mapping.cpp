#include "layout/vos_mapping.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "platform/clock.h"
#include "platform/memstatus.h"
#include "platform/random.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

using Matrix = Eigen::MatrixXd;

struct VosRun {
    Session& s;
    LayoutRun& run;
    Random& random;
    Eigen::Index n;
    int dim;
    int maxIter;
    Matrix S, M, Vplus, X, Y;
    double Q = 0;
    bool coincident = false;

    // B(X) into M and the quality of X; false when two points coincide.
    bool StressMatrix() {
        Q = 0;
        for (Eigen::Index i = 0; i < n; ++i)
            M(i, i) = 0;
        for (Eigen::Index i = 0; i < n; ++i)
            for (Eigen::Index j = 0; j < i; ++j) {
                const double d = (X.row(i) - X.row(j)).norm();
                if (d == 0)
                    return false;
                M(i, j) = M(j, i) = -1 / d;
                M(i, i) += 1 / d;
                M(j, j) += 1 / d;
                Q -= S(i, j) * d * d - 2 * d;
            }
        return true;
    }

    // One restart; the iterations used, -1 when points coincided.
    int Restart(int r) {
        X.resize(n, dim);
        for (Eigen::Index v = 0; v < n; ++v)
            for (int a = 0; a < dim; ++a)
                X(v, a) = random.NextDouble() - 0.5;
        Q = -static_cast<double>(Infinity);
        int i = 0;
        std::int64_t last = RunClock(s).MonotonicMilliseconds();
        bool wrote = false;
        for (;;) {
            ++i;
            const double Qold = Q;
            if (!StressMatrix())
                return -1;
            Y.noalias() = M * X;
            X.noalias() = Vplus * Y;
            const std::int64_t now = RunClock(s).MonotonicMilliseconds();
            if (now - last >= 10000) {
                ReportLine(s, " ..........Restart" + IntToStringWidth(r, 4) + ":" +
                                  IntToStringWidth(i, 5) + "/" + IntToString(maxIter) +
                                  " iterations finished.");
                last = now;
                wrote = true;
            }
            run.LetEventsThrough();
            if (i == maxIter || run.StopAsked())
                break;
            if (std::abs(Q - Qold) / std::abs(Q) < 1e-8)
                break;
        }
        if (wrote || RunClock(s).MonotonicMilliseconds() - last > 10000)
            ReportLine(s, " Restart" + IntToStringWidth(r, 4) + ":" + IntToStringWidth(i, 5) +
                              " iterations needed. Time spent: " + ElapsedSinceCommandStart(s));
        return i;
    }
};

} // namespace

bool RunVosMapping(LayoutWindow& w, int dim, int restarts, int maxIterations) {
    if (!FullVertexData)
        return false;
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1 || net->l == nullptr)
        return false;
    const vint n = net->dimen;
    IntArray comp;
    const vint largest = ComputeComponents(*s.CurrentNetwork, comp, WeakComponents, 1).largest;
    ReportComponentsSearched(s, s.CurrentNetwork->dimen);
    if (largest < n) {
        ShowWarning(s, "VOS Mapping cannot be applied to disconnected networks.");
        return false;
    }
    // S, M and the pseudo-inverse, each n x n.
    if (!CheckLayoutMatrix(s, 3 * static_cast<std::int64_t>(n), n, sizeof(double),
                           "the matrices of VOS Mapping"))
        return false;
    BeginCommand(s, "VOS Mapping - Visualization of Similarities");
    LayoutRun run(w);
    VosRun v{s, run, *w.Layouts().random, n, dim, maxIterations, {}, {}, {}, {}, {}};
    const Eigen::Index N = n;
    v.S = Matrix::Zero(N, N);
    ForEachLine(*net, [&](const lines& l) {
        const Eigen::Index i = l.i - 1, j = l.j - 1;
        v.S(i, j) += std::abs(l.val);
        v.S(j, i) = v.S(i, j);
    });
    v.S.diagonal().setZero();
    const Eigen::VectorXd r = v.S.rowwise().sum();
    const double T = r.sum();
    auto fail = [&](const std::string& message) {
        EndCommandWithTime(s);
        ShowWarning(s, message);
        return false;
    };
    for (Eigen::Index i = 0; i < N; ++i)
        if (r(i) == 0)
            return fail("VOS Mapping needs a similarity at every vertex: the lines of vertex " +
                        IntToString(i + 1) + " have value 0.");
    for (Eigen::Index i = 0; i < N; ++i)
        for (Eigen::Index j = 0; j < i; ++j) {
            v.S(i, j) = v.S(i, j) / (r(i) * (r(j) / T));
            v.S(j, i) = v.S(i, j);
        }
    if (n > 5000)
        ReportLine(s, " Constructing normalized matrix finished. Time spent: " +
                          ElapsedSinceCommandStart(s));
    if (n > 1000)
        ReportLine(s,
                   " Wait... Calculating inverse matrix now. This operation may take some time.");
    v.M = Matrix::Ones(N, N) - v.S;
    v.M.diagonal().setOnes();
    for (Eigen::Index j = 0; j < N; ++j)
        v.M(j, j) += v.S.col(j).sum();
    if (n > 1000)
        ReportLine(s, " Calculating inverse matrix started.  Time spent: " +
                          ElapsedSinceCommandStart(s));
    {
        Eigen::PartialPivLU<Matrix> lu(v.M);
        if (!(lu.rcond() > 1e-13))
            return fail("The similarity matrix of VOS Mapping is singular: no layout.");
        v.Vplus = lu.inverse();
    }
    v.Vplus.array() -= 1.0 / (static_cast<double>(n) * static_cast<double>(n));
    if (n > 1000)
        ReportLine(s, " Calculating inverse matrix finished. Time spent: " +
                          ElapsedSinceCommandStart(s));
    double best = -static_cast<double>(Infinity), first = 0;
    int maxUsed = 0;
    Matrix bestX;
    for (int rr = 1; rr <= restarts && !run.StopAsked(); ++rr) {
        const int used = v.Restart(rr);
        if (used < 0)
            return fail(
                "Two vertices fell on one point: VOS Mapping stopped, the layout was not changed.");
        maxUsed = std::max(maxUsed, used);
        if (rr == 1)
            first = v.Q;
        if (rr == 1 || v.Q > best) {
            best = v.Q;
            bestX = v.X;
        }
    }
    if (restarts == 1) {
        ReportLine(s, " Maximum Number of Iterations reached:" + IntToStringWidth(maxUsed, 4));
    } else {
        ReportLine(s, " All (" + IntToString(restarts) + ") restarts finished.");
        ReportLine(s, " Maximum Number of Iterations in each Restart reached:" +
                          IntToStringWidth(maxUsed, 4));
        ReportLine(s, " Quality function improves for " +
                          RealToString(std::abs(100 - best / first * 100), 0, 4) +
                          "% from restart 1 to restart " + IntToString(restarts) + ".");
    }
    Matrix X = bestX;
    // Mean distance 1, centred.
    double sum = 0;
    for (Eigen::Index i = 0; i < N; ++i)
        for (Eigen::Index j = 0; j < i; ++j)
            sum += (X.row(i) - X.row(j)).norm();
    const double mean = N > 1 ? sum / (static_cast<double>(N) * static_cast<double>(N - 1) / 2) : 1;
    if (mean > 0)
        X /= mean;
    X.rowwise() -= X.colwise().mean();
    // Principal axes, oriented so that in every axis the smallest value
    // comes before the largest in vertex order.
    Eigen::JacobiSVD<Matrix> svd(X, Eigen::ComputeThinU | Eigen::ComputeThinV);
    Matrix Y = X * svd.matrixV();
    for (int a = 0; a < dim; ++a) {
        Eigen::Index hi = 0, lo = 0;
        for (Eigen::Index i = 1; i < N; ++i) {
            if (Y(i, a) > Y(hi, a))
                hi = i;
            if (Y(i, a) < Y(lo, a))
                lo = i;
        }
        if (hi < lo)
            Y.col(a) *= -1;
    }
    for (vint u = 1; u <= n; ++u) {
        datav& d = *net->vd[static_cast<std::size_t>(u)];
        d.x = Y(u - 1, 0);
        d.y = Y(u - 1, 1);
        d.z = dim == 3 ? Y(u - 1, 2) : 0.5;
    }
    NormalizeLayoutKeepAspect(s, false, dim == 3);
    for (vint u = 1; u <= n; ++u)
        net->vd[static_cast<std::size_t>(u)]->y = 1 - net->vd[static_cast<std::size_t>(u)]->y;
    AppendLogLine(s, "E " + IntToString(net->oznaka_tabele) + " VOS" + IntToString(dim) + "D " +
                         IntToString(restarts) + " " + IntToString(maxIterations));
    EndCommandWithTime(s);
    run.Redraw(true);
    return true;
}

void AskVosMappingParameters(LayoutWindow& w, int dim) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1 || net->l == nullptr) {
        ShowWarning(s, "Non-empty Network needed.");
        return;
    }
    const vint n = net->dimen;
    const MemoryStatus m = QueryMemoryStatus();
    std::int64_t available = m.availablePhysical;
    if (m.availableVirtual > 0)
        available = std::min(available, m.availableVirtual);
    if (available > 0) {
        const std::int64_t fits =
            1000 *
                static_cast<std::int64_t>(std::sqrt(static_cast<double>(available) / 24) / 1000) -
            1000;
        if (fits < n &&
            !w.AskLayoutQuestion("Warning: Expected maximum number of vertices that fits into "
                                 "available memory is only " +
                                 IntToString(fits) + ".\nContinue anyway?"))
            return;
    }
    if (n > 12000 &&
        !w.AskLayoutQuestion("VOS Mapping for larger networks can be slow.\nContinue anyway?"))
        return;
    std::vector<std::string> values{IntToString(w.Layouts().N2D7.Tag),
                                    IntToString(w.Layouts().VOSMapping1.Tag)};
    std::int64_t restarts = 0, iterations = 0;
    for (;;) {
        if (!InputQueryDialog(s, IntToString(dim) + "D VOS Mapping",
                              {"Number of Random Restarts [1..100]",
                               "Maximum Number of Iterations in each Restart [1..10000]"},
                              values))
            return;
        const auto a = ParseWholeNumber<std::int64_t>(values[0]);
        if (!a || *a < 1 || *a > 100) {
            ShowWarning(s, "Input Number of Random Restarts [1..100]");
            continue;
        }
        const auto b = ParseWholeNumber<std::int64_t>(values[1]);
        if (!b || *b < 1 || *b > 10000) {
            ShowWarning(s, "Input Maximum Number of Iterations in each Restart [1..10000]");
            continue;
        }
        restarts = *a;
        iterations = *b;
        break;
    }
    w.Layouts().N2D7.Tag = static_cast<int>(restarts);
    w.Layouts().VOSMapping1.Tag = static_cast<int>(iterations);
    RunVosMapping(w, dim, static_cast<int>(restarts), static_cast<int>(iterations));
}

} // namespace vanzo
