/*
 * Lays out a network by VOS Mapping, from the checks to the coordinates written back to its
 * vertices. RunVosMapping hands the lines to a solver, has it prepare its matrices once, and lets
 * VosRun start repeatedly from random layouts, keeping the one of highest quality. X and Q are
 * overwritten by each restart, so the best are copied out between them. The network's coordinates
 * change only after the last restart, so a failing return leaves the old layout in place.
 * VosMappingGoesAhead only asks the user about memory and time.
 */
#include "layout/vos_mapping.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "layout/vos_solver.h"
#include "platform/clock.h"
#include "platform/memstatus.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// Holds references to the session, run, generator and solver, which must outlive it; only X and Q
// are its own.
struct VosRun {
    Session& s;
    LayoutRun& run;
    Random& random;
    VosSolver& solver;
    std::size_t n;
    int dim;
    int maxIter;
    DenseMatrix X;
    double Q = 0;

    // One restart; the iterations used, -1 when points coincided.
    int Restart(int r) {
        X = DenseMatrix(n, static_cast<std::size_t>(dim));
        // The generator goes on from where the previous restart left it, so the restarts begin at
        // different layouts.
        for (std::size_t v = 0; v < n; ++v)
            for (std::size_t a = 0; a < X.cols; ++a)
                X(v, a) = random.NextDouble() - 0.5;
        Q = -static_cast<double>(Infinity);
        int i = 0;
        std::int64_t last = RunClock(s).MonotonicMilliseconds();
        bool wrote = false;
        for (;;) {
            ++i;
            // Kept before the step, which overwrites Q.
            const double Qold = Q;
            if (!solver.Step(X, Q))
                return -1;
            const std::int64_t now = RunClock(s).MonotonicMilliseconds();
            if (now - last >= 10000) {
                ReportLine(s, " ..........Restart" + IntToStringWidth(r, 4) + ":" +
                                  IntToStringWidth(i, 5) + "/" + IntToString(maxIter) +
                                  " iterations finished.");
                last = now;
                wrote = true;
            }
            // Events go through before the question, so that a request to stop made during the
            // step is seen at once. A stopped restart still returns its iterations, and its layout
            // competes with the others. The count is compared for equality after it reached 1, so
            // maxIter must be at least 1.
            run.LetEventsThrough();
            if (i == maxIter || run.StopAsked())
                break;
            // The change is taken relative to Q: from -2 to -2.00000001 it is 5e-9, and the
            // restart ends.
            if (std::abs(Q - Qold) / std::abs(Q) < 1e-8)
                break;
        }
        // Short restarts stay silent; one that reported progress also gets its closing line.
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
    // The checks up to BeginCommand return directly, as there is no command to end yet.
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
    const std::size_t N = static_cast<std::size_t>(n);
    VosSolver solver(N);
    VosRun v{s, run, *w.Layouts().random, solver, N, dim, maxIterations, {}};
    // Vertices are numbered from 1 in the network and from 0 in the solver. All lines must be in
    // before Normalise.
    ForEachLine(*net, [&](const lines& l) {
        solver.AddSimilarity(static_cast<std::size_t>(l.i - 1), static_cast<std::size_t>(l.j - 1),
                             l.val);
    });
    // Failures after BeginCommand return through here, so that the command is ended before the
    // warning shows.
    auto fail = [&](const std::string& message) {
        EndCommandWithTime(s);
        ShowWarning(s, message);
        return false;
    };
    // On failure zero holds the 0-based vertex, hence the + 1 in the message.
    if (std::size_t zero = 0; !solver.Normalise(zero))
        return fail("VOS Mapping needs a similarity at every vertex: the lines of vertex " +
                    IntToString(static_cast<std::int64_t>(zero) + 1) + " have value 0.");
    if (n > 5000)
        ReportLine(s, " Constructing normalized matrix finished. Time spent: " +
                          ElapsedSinceCommandStart(s));
    if (n > 1000)
        ReportLine(s,
                   " Wait... Calculating inverse matrix now. This operation may take some time.");
    // Follows Normalise and precedes Invert; the restarts need all three done.
    solver.BuildLaplacian();
    if (n > 1000)
        ReportLine(s, " Calculating inverse matrix started.  Time spent: " +
                          ElapsedSinceCommandStart(s));
    if (!solver.Invert())
        return fail("The similarity matrix of VOS Mapping is singular: no layout.");
    if (n > 1000)
        ReportLine(s, " Calculating inverse matrix finished. Time spent: " +
                          ElapsedSinceCommandStart(s));
    double best = -static_cast<double>(Infinity), first = 0;
    int maxUsed = 0;
    DenseMatrix bestX;
    for (int rr = 1; rr <= restarts && !run.StopAsked(); ++rr) {
        const int used = v.Restart(rr);
        // Coinciding points end the whole command, even when an earlier restart succeeded.
        if (used < 0)
            return fail(
                "Two vertices fell on one point: VOS Mapping stopped, the layout was not changed.");
        maxUsed = std::max(maxUsed, used);
        if (rr == 1)
            first = v.Q;
        // The first restart is taken whatever its quality, so bestX is filled before any
        // comparison counts.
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
        // If restart 1 reached -2 and the best is -1.9, the ratio is 95% and the line reports 5%.
        // The absolute value serves qualities of either sign.
        ReportLine(s, " Quality function improves for " +
                          RealToString(std::abs(100 - best / first * 100), 0, 4) +
                          "% from restart 1 to restart " + IntToString(restarts) + ".");
    }
    // Mean distance 1, centred, on its principal axes, each oriented.
    const DenseMatrix Y = VosSolver::PrincipalAxes(bestX);
    for (vint u = 1; u <= n; ++u) {
        datav& d = *net->vd[static_cast<std::size_t>(u)];
        const std::size_t p = static_cast<std::size_t>(u - 1);
        d.x = Y(p, 0);
        d.y = Y(p, 1);
        // A flat layout gets the same middle depth at every vertex.
        d.z = dim == 3 ? Y(p, 2) : 0.5;
    }
    NormalizeLayoutKeepAspect(s, false, dim == 3);
    // Mirrors the drawing about y = 0.5, so 0.2 becomes 0.8. It follows the normalising because
    // that height refers to the final scale.
    for (vint u = 1; u <= n; ++u)
        net->vd[static_cast<std::size_t>(u)]->y = 1 - net->vd[static_cast<std::size_t>(u)]->y;
    AppendLogLine(s, (dim == 3 ? Vos3dECode : Vos2dECode).Head(IntToString(net->oznaka_tabele)) +
                         IntToString(restarts) + " " + IntToString(maxIterations));
    EndCommandWithTime(s);
    run.Redraw(true);
    return true;
}

// Changes nothing in the network. Both questions may come up in turn, and a no to either one gives
// false.
bool VosMappingGoesAhead(LayoutWindow& w) {
    net1* net = w.NetworkLaidOut();
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    const MemoryStatus m = QueryMemoryStatus();
    // The smaller of physical and virtual memory counts, but a virtual size of 0 is taken as not
    // known. With no positive figure at all the memory question is skipped.
    std::int64_t available = m.availablePhysical;
    if (m.availableVirtual > 0)
        available = std::min(available, m.availableVirtual);
    if (available > 0) {
        // Three n x n matrices of doubles take 24 n^2 bytes. The root is rounded down to whole
        // thousands and one thousand is kept in reserve: 9.6e9 bytes give 20000, so 19000 vertices
        // are said to fit.
        const std::int64_t fits =
            1000 *
                static_cast<std::int64_t>(std::sqrt(static_cast<double>(available) / 24) / 1000) -
            1000;
        if (fits < n &&
            !w.AskLayoutQuestion("Warning: Expected maximum number of vertices that fits into "
                                 "available memory is only " +
                                 IntToString(fits) + ".\nContinue anyway?"))
            return false;
    }
    if (n > 12000 &&
        !w.AskLayoutQuestion("VOS Mapping for larger networks can be slow.\nContinue anyway?"))
        return false;
    return true;
}

} // namespace vanzo
