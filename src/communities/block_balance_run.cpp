/*
 * Repeats a block balance search from many starts and keeps the partitions with the lowest total
 * inconsistency. The first repetition starts from the caller's partition, the later ones from
 * random ones; a start is counted into the search object, which then moves vertices until a pass
 * changes nothing. The working array belongs to that object and the next repetition overwrites it,
 * so an optimum has to be copied out before the loop goes on. The best partition sits in the
 * session's list from the first repetition, while others of equal value wait in a local list until
 * the end.
 */
#include "communities/balance.h"
#include "communities/block_balance_search.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

constexpr std::int64_t ProgressEvery = 10000; // milliseconds

// Slot 0 is left out, since vertices count from 1. Labels are compared as they stand: 2 2 1 and 1
// 1 2 are the same grouping but differ here until both are renumbered.
bool Same(const IntArray& a, const IntArray& b, vint n) {
    return std::equal(a.begin() + 1, a.begin() + 1 + n, b.begin() + 1);
}

// The repair cannot always fulfil the size bounds: a result that breaks
// them is said to, cluster by cluster.
void ReportBrokenSizeBounds(Session& s, const BalanceConstraints& c, const IntArray& p, vint n,
                            vint K) {
    std::vector<vint> size(static_cast<std::size_t>(K) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        ++size[static_cast<std::size_t>(p[v])];
    for (vint i = 1; i <= K; ++i) {
        const vint has = size[static_cast<std::size_t>(i)];
        // A bound of 0 means no bound: with least 2 and most 0, a cluster of 1 vertex is reported
        // and one of 50 is not.
        const vint least = c.Minimum(i), most = c.Maximum(i);
        if ((least > 0 && has < least) || (most > 0 && has > most))
            ReportLine(s, " The best partition found breaks the size bounds: cluster " +
                              IntToString(i) + " has " + IntToString(has) + " vertices.");
    }
}

} // namespace

// When u.grid is set, u.constraints must be set too, because the repair and the closing size
// report dereference it on the strength of the grid alone.
void RunBlockBalance(Session& s, Random& random, const BlockBalanceSetup& u,
                     const BlockBalanceRun& run, clu1& start) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BlockBalanceSearch search(net, u);
    IntArray& working = search.Working();
    IntArray renumbered = MakeIntArray(n);
    const bool prespecified = u.grid != nullptr;
    std::vector<ConstraintMode> modes;
    // A mode is its first and last vertex, the offset of its cluster numbers and its cluster
    // count. With 3 rows, n = 8, k1 = 2 and k2 = 3 the modes are {1, 3, 0, 2} and {4, 8, 2, 3}, so
    // the columns use clusters 3 to 5.
    if (u.twoMode) {
        modes.push_back({1, u.rows, 0, u.k1});
        modes.push_back({u.rows + 1, n, u.k1, u.k2});
    } else {
        modes.push_back({1, n, 0, u.k1});
    }
    const vint minimums[2] = {u.minimum, u.minimumColumns};
    // Repairs to the constraints; true when something was amiss.
    auto repair = [&](IntArray& p) {
        bool changed = false;
        // The call stands left of the || so that the second mode is repaired even when the first
        // one already reported a change.
        for (std::size_t m = 0; m < modes.size(); ++m)
            changed = RepairToConstraints(*u.constraints, random, p, search.Sizes(), modes[m],
                                          minimums[m]) ||
                      changed;
        return changed;
    };
    auto renumber = [&](const IntArray& p) -> const IntArray& {
        // With a grid a cluster's number selects its row and column of prescribed kinds, so
        // renumbering would change what the partition means.
        if (prespecified)
            return p;
        RenumberBlockPartition(p, renumbered, n, u.twoMode, u.rows, u.k1);
        return renumbered;
    };

    const std::int64_t startTime = RunClock(s).MonotonicMilliseconds();
    std::vector<IntArray> nodes; // further optima, the valid ones first
    std::size_t count = 0;
    std::int64_t hits = 1;
    double best = 0, initial = 0, current = 0;
    clu1* result = nullptr;
    const std::int64_t repetitions = std::max<std::int64_t>(run.repetitions, 1);
    for (std::int64_t j = 1; j <= repetitions; ++j) {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        if (now - s.LastProgressTime > ProgressEvery) {
            // Halves go to the even number in the default rounding mode: repetition 5 of 8 is 62.5
            // and shows as 62.
            const double percent =
                std::nearbyint(static_cast<double>(j) / static_cast<double>(repetitions) * 100);
            ReportLine(s, " " + RealToString(percent, 0, 0) + "% finished. Time spent: " +
                              ElapsedTimeText(now - startTime).substr(0, 50));
            s.LastProgressTime = now;
        }
        if (j == 1) {
            if (prespecified && repair(start.p))
                ReportLine(s, " The initial partition was modified to fulfill constraints.");
            std::copy(start.p.begin(), start.p.end(), working.begin());
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            // The pointer is kept because the appends at the end move s.CurrentPartition on to
            // other nodes.
            result = s.CurrentPartition;
            std::copy(working.begin(), working.end(), result->p.begin());
        } else {
            if (u.twoMode) {
                RandomTwoModePartition(random, u.rows, n - u.rows, u.k1, u.k2, working);
            } else {
                IntArray q = MakeIntArray(u.k1);
                RandomBalancedPartition(random, working, q, n, u.k1);
            }
            if (prespecified)
                repair(working);
            else
                working = renumber(working);
        }
        // The start was written straight into the working array, so sizes and block sums are stale
        // until this recount.
        search.CountBlockValues(working);
        if (j == 1) {
            current = best = initial =
                search.ReportAnalysis(s, " Analysis of the initial partition:");
            count = 0;
            ReportLine(s, " Optimization...");
        } else {
            current = search.Total();
            if (current < best) {
                std::copy(working.begin(), working.end(), result->p.begin());
                best = current;
                count = 0;
                hits = 1;
                ReportLine(s, " Repetition: " + IntToStringWidth(j, 7) +
                                  ". Total inconsistency measure: " + RealToString(current, 0, 5));
            }
        }
        // A vertex moves only when the total becomes strictly smaller, so the passes cannot cycle
        // between partitions of equal value.
        while (search.Pass(random, current)) {
        }
        auto repetitionLine = [&] {
            ReportLine(s, " Repetition: " + IntToStringWidth(j, 7) +
                              ". Total inconsistency measure: " + RealToString(current, 0, 5));
        };
        if (best > current) {
            best = current;
            count = 0;
            hits = 1;
            const IntArray& r = renumber(working);
            std::copy(r.begin(), r.end(), result->p.begin());
            repetitionLine();
        } else if (best == current) {
            // The first repetition is already counted by the initial hits = 1.
            if (j > 1)
                ++hits;
            const IntArray& r = renumber(working);
            bool fresh = !Same(r, result->p, n);
            for (std::size_t i = 0; fresh && i < count; ++i)
                fresh = !Same(r, nodes[i], n);
            // The cap limits the stored partitions only; hits has been raised above in either
            // case.
            if (fresh && count < MaxBalanceSolutions) {
                ++count;
                // A better optimum resets count but leaves the old nodes in place, so their slots
                // are overwritten first. Once they are used up, inserting at the front keeps the
                // valid nodes in slots 0 to count - 1.
                if (count <= nodes.size())
                    nodes[count - 1] = r;
                else
                    nodes.insert(nodes.begin(), r);
                repetitionLine();
            }
        }
    }

    ReportLine(s, " ");
    const std::string many = count > 0 ? "s" : "";
    const std::string found =
        IntToString(static_cast<std::int64_t>(count) + 1) + " partition" + many;
    if (run.closingWithMeasure)
        ReportLine(s, " " + found + " with total inconsistency measure " +
                          RealToString(best, 0, 5) + " found.");
    else
        ReportLine(s,
                   " " + found + " with " + RealToString(best, 0, 5) + " inconsistencies found.");
    if (prespecified)
        ReportBrokenSizeBounds(s, *u.constraints, result->p, n, search.K());
    // The search still holds the last repetition's partition, so the best one is counted again
    // before it is analysed.
    search.CountBlockValues(result->p);
    search.ReportAnalysis(s, " Analysis of the first obtained best partition:");
    ReportLine(
        s, " Partitions with total inconsistency measure " + RealToString(best, 0, 5) + " found " +
               IntToString(hits) + " times. Attraction rate = " +
               RealToString(static_cast<double>(hits) * 100 / static_cast<double>(run.repetitions),
                            0, 5) +
               ".");
    // The share of the starting error removed, which has no meaning for a start without error:
    // from 8 down to 2 gives 0.75.
    if (initial > 0)
        ReportLine(s, " Proportional reduction of error = " +
                          RealToString((initial - best) / initial, 0, 5) + ".");
    ReportLine(s, " ");
    result->vsebina = run.title(result->oznaka_tabele, best, count > 0 ? " /1" : "");
    // The result already carries " /1", so the node in slot 0 becomes " /2".
    for (std::size_t i = 0; i < count; ++i) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        std::copy(nodes[i].begin(), nodes[i].end(), s.CurrentPartition->p.begin());
        s.CurrentPartition->vsebina =
            run.title(s.CurrentPartition->oznaka_tabele, best,
                      " /" + IntToString(static_cast<std::int64_t>(i) + 2));
    }
}

} // namespace vanzo
