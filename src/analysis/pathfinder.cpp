/*
 * Closes a full n by n distance matrix over all middle vertices and copies to a new network the
 * lines whose value is still the distance between their ends. The matrix is filled from the lines,
 * shortened by one Pass for each middle vertex on a worker thread, and read again only when every
 * pass is done. The calling thread meanwhile reports progress and can stop the work. Nothing is
 * added to the session until the closing has completed.
 */
#include "analysis/pathfinder.h"

#include "analysis/long_computation.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/numeric/watched_side_by_side.h"
#include "core/text/number_text.h"
#include "platform/clock.h"
#include "transform/network_command.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace vanzo {

namespace {

// Minkowski's combination of two steps; r = 0 is the maximum.
template <class Combine>
void Pass(std::vector<double>& w, std::size_t n, std::size_t j, bool symmetric, Combine combine) {
    const double* row = w.data() + j * n;
    for (std::size_t i = 0; i < n; ++i) {
        double* out = w.data() + i * n;
        const double wij = out[j];
        // In a symmetric matrix only the part from the diagonal on is computed, and each result is
        // mirrored below it, which about halves the work.
        for (std::size_t k = symmetric ? i : 0; k < n; ++k) {
            const double d = combine(wij, row[k]);
            if (d < out[k])
                out[k] = d;
            if (symmetric)
                w[k * n + i] = out[k];
        }
    }
}

std::string RText(double r) {
    return r == 0 ? std::string("Inf") : RealToString(r, 0, 2);
}

} // namespace

PathfinderDistances ComputePathfinderDistances(const net1& net, double r,
                                               const std::function<bool(vint)>& goOn) {
    PathfinderDistances result;
    const std::size_t n = static_cast<std::size_t>(net.dimen);
    result.n = net.dimen;
    std::vector<double>& w = result.w;
    w.assign(n * n, PathfinderNoLine);
    bool symmetric = true;
    if (net.l != nullptr) {
        const lines* line = net.l;
        do {
            const std::size_t i = static_cast<std::size_t>(line->i) - 1;
            const std::size_t j = static_cast<std::size_t>(line->j) - 1;
            if (line->edge) {
                w[i * n + j] = line->val;
                w[j * n + i] = line->val;
            } else {
                // A single arc is enough to make the two directions differ, so from here on the
                // passes must compute whole rows.
                symmetric = false;
                // An arc does not always run from its stored i to its j, so the direction decides
                // which of the two cells gets the value.
                if (RunsFromI(net, line))
                    w[i * n + j] = line->val;
                else
                    w[j * n + i] = line->val;
            }
            line = line->nextl;
        } while (line != net.l);
    }
    // The passes run on a thread of their own while goOn watches them.
    std::atomic<vint> done{0};
    std::atomic<bool> stop{false};
    result.completed = WatchedSideBySide(
        1, stop,
        [&](std::size_t) {
            for (std::size_t j = 0; j < n && !stop; ++j) {
                // The formula is chosen outside the loops, so each case gets its own Pass without
                // a test of r for every cell. The cases 1 and 2 give what the general formula
                // means without calling pow.
                if (r == 0)
                    Pass(w, n, j, symmetric, [](double a, double b) { return std::max(a, b); });
                else if (r == 1)
                    Pass(w, n, j, symmetric, [](double a, double b) { return a + b; });
                else if (r == 2)
                    Pass(w, n, j, symmetric,
                         [](double a, double b) { return std::sqrt(a * a + b * b); });
                else
                    Pass(w, n, j, symmetric, [r](double a, double b) {
                        return std::pow(std::pow(a, r) + std::pow(b, r), 1 / r);
                    });
                // The diagonal begins as "no line" or a loop's value and is set to 0 once its own
                // pass is over. With values of 0 or more it then stays 0, so the reduction keeps a
                // loop only if its value is 0.
                w[j * n + j] = 0;
                done = static_cast<vint>(j + 1);
            }
        },
        [&] { return !goOn || goOn(done.load()); });
    return result;
}

bool ReduceByPathfinder(Session& s, double r) {
    // Written as a negation so that a NaN is refused too.
    if (!(r >= 0)) {
        ShowWarning(s, "Input r>0, or r=0 for Infinity");
        return false;
    }
    net1* input = s.CurrentNetwork;
    const vint n = input->dimen;
    // The product is formed in 64 bits. For 10000 vertices it is 100 million cells of 8 bytes, 800
    // MB.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(n) * n, sizeof(double),
                        "Not enough memory for the Pathfinder matrix!"))
        return false;
    if (!ConfirmLongComputation(s, n))
        return false;
    ClearStop(s);
    BeginCommand(s, "Pathfinder [r=" + RText(r) + "]");
    LongWorkWatch watch(s, n, 7);
    // Runs on the calling thread while the passes go on. The progress report comes at most once in
    // ten seconds, but watch is asked on the other calls too; a false from either ends the work.
    const PathfinderDistances d = ComputePathfinderDistances(*input, r, [&s, n, &watch](vint j) {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        if (now - s.LastProgressTime > 10000) {
            s.LastProgressTime = now;
            watch.Wrote();
            return ReportProgressAndGoOn(s, j, n, 7) && watch(j);
        }
        return watch(j);
    });
    if (!d.completed) {
        watch.EndStopped();
        return false;
    }
    // The variable made goes in as the source and comes out as the new network, while input still
    // points to the source whose lines are read below.
    net1* made = input;
    EnlargeNetwork(s, made, 0, false);
    s.CurrentNetwork = made;
    ForEachLine(*input, [&](const lines& line) {
        vint from = 0;
        // An exact comparison of doubles works here because a pass leaves a cell untouched unless
        // it finds something smaller, so an unbeaten line meets its own value again. A parallel
        // line with another value than the one in the matrix fails the test unless a path happens
        // to give its value.
        vint to = 0;
        LineEnds(*input, &line, from, to);
        if (line.val == d.At(from, to))
            AddLine(*made, from, to, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
    });
    const std::string source = IntToString(input->oznaka_tabele);
    const std::string size = " (" + IntToString(n) + ")";
    const std::string number = IntToString(made->oznaka_tabele);
    made->vsebina = number + ". Pathfinder of N" + source + " [" + RText(r) + "]" + size;
    AppendLogLine(s, PathfinderCode.Head(number) + source + " " + RealToString(r, 0, 5) + size);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
