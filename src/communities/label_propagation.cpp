/*
 * Clusters a network by letting each vertex take the label with the largest sum of line values
 * among its neighbours. The standard form sweeps all vertices in a new random order per iteration;
 * the fast form works through a queue that takes back vertices affected by a relabelling. Both
 * check the start partition, append a result partition, let one Propagation object decide vertex
 * by vertex, and finish by splitting clusters into connected parts, reporting quality and logging.
 * One random generator serves orders, start labels and ties, so the number and order of draws
 * shape the result.
 */
#include "communities/label_propagation.h"

#include "analysis/partition_indices.h"
#include "communities/balance.h"
#include "communities/kept_decisions.h"
#include "communities/level_graph.h"
#include "communities/quality.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/huge_pages.h"
#include "platform/random.h"

#include <algorithm>

namespace vanzo {

namespace {

// The labels met at the vertex being decided and their sums; a label's sum
// is set while its stamp is the current decision's. Stamp and sum share a
// slot, so a label costs one memory access.
class LabelSums {
public:
    // Labels index the slots directly, which is why they must not exceed n.
    explicit LabelSums(vint n) : slot_(VertexSlot(n) + 1) {}
    void Begin() {
        // Raising the counter makes every older stamp stale, so no slot has to be cleared. The
        // first decision is 1, so the initial stamp 0 never matches.
        ++decision_;
        labels_.clear();
    }
    void Add(vint label, double value) {
        Slot& s = slot_[VertexSlot(label)];
        // The first meeting overwrites the sum left by an earlier decision. Labels 3, 5, 3 with
        // values 1, 2, 4 give the order 3, 5 and the sums 5 and 2.
        if (s.stamp != decision_) {
            s.stamp = decision_;
            s.sum = value;
            labels_.push_back(label);
        } else {
            s.sum += value;
        }
    }
    [[gnu::always_inline]] void Prefetch(vint label) const {
        __builtin_prefetch(&slot_[VertexSlot(label)]);
    }
    // The labels in the order met, with their sums.
    const std::vector<MetLabel>& Met() {
        // The list is reused, so what a caller holds is overwritten by the next decision.
        met_.resize(labels_.size());
        for (std::size_t i = 0; i < labels_.size(); ++i)
            met_[i] = {labels_[i], slot_[VertexSlot(labels_[i])].sum};
        return met_;
    }

private:
    struct Slot {
        std::int64_t stamp = 0;
        double sum = 0;
    };
    std::vector<Slot, HugePageAllocator<Slot>> slot_;
    std::vector<vint> labels_;
    std::vector<MetLabel> met_;
    std::int64_t decision_ = 0;
};

class Propagation {
public:
    Propagation(Session& s, Random& random, bool isSigned)
        : s_(s), random_(random), net_(*s.CurrentNetwork), n_(net_.dimen),
          graph_(LevelGraphOf(net_)), sums_(net_.dimen), signed_(isSigned) {}

    // The best label for v: 0 when v keeps its own. ownCounts: the own
    // label counts as a loop of value 1 (standard form only). kept: the
    // decisions kept for the random tie rule without the own label, which
    // stand for reading the lines of a vertex whose neighbourhood has not
    // changed.
    vint Decide(const IntArray& p, vint v, bool ownCounts, bool fast, int tieRule,
                const std::vector<vint>& sizes, KeptDecisions* kept = nullptr) {
        const vint own = p[v];
        // A vertex labelled 0 or below has no label that could count as a loop.
        ownCounts = ownCounts && own > 0;
        if (kept != nullptr)
            if (const KeptDecision* d = kept->Find(v))
                return Replay(*d, own);
        const std::vector<MetLabel>& met = Collect(p, v, own, ownCounts);
        // An empty list is kept too, with count 0, which Replay answers with 0.
        if (kept != nullptr)
            kept->Keep(v, met);
        if (met.empty())
            return 0;
        // From the label met last back to the one met first.
        vint best = met.back().label;
        double bestSum = met.back().sum;
        // Starts at the last label but one. With labels 7, 2, 9 and sums 3, 5, 5 the scan begins
        // with 9, lets the tie rule choose between 9 and 2, and passes over 7.
        for (std::size_t i = met.size() - 1; i-- > 0;) {
            const vint c = met[i].label;
            const double sum = met[i].sum;
            // Sums are compared exactly, so a tie needs two equal doubles; the order in which line
            // values are added can matter for fractional values.
            if (sum > bestSum) {
                best = c;
                bestSum = sum;
            } else if (sum == bestSum && TieTakes(c, best, own, ownCounts, fast, tieRule, sizes)) {
                best = c;
            }
        }
        // Negative lines can leave the largest sum at 0 or below, and then the vertex stays as it
        // is. Collected labels are above 0, so 0 is free to mean no change.
        return best != own && bestSum > 0 ? best : 0;
    }

    // The standard form visits the vertices in an order known in advance:
    // what deciding a vertex reads is fetched a few vertices ahead, in
    // stages, since each stage needs what the one before brought in. Inlined
    // by force: the compiler takes a call that only prefetches for one that
    // does nothing and drops it.
    [[gnu::always_inline]] void PrefetchVertex(const IntArray& p, vint v,
                                               const KeptDecisions* kept) const {
        __builtin_prefetch(&p[v]);
        __builtin_prefetch(&graph_.first[VertexSlot(v)]);
        if (kept != nullptr)
            kept->Prefetch(v);
    }
    // A kept vertex is replayed without its lines, so fetching them would be wasted. If it is
    // forgotten before its turn, its lines are simply read without this help; the result is the
    // same.
    [[gnu::always_inline]] void PrefetchLines(vint v, const KeptDecisions* kept) const {
        if (kept != nullptr && kept->Known(v))
            return;
        // One fetch brings in a whole cache line, so stepping by 8 entries avoids asking for the
        // same memory again and again.
        for (std::int64_t e = graph_.Begin(v); e < graph_.End(v); e += 8) {
            __builtin_prefetch(&graph_.to[static_cast<std::size_t>(e)]);
            __builtin_prefetch(&graph_.w[static_cast<std::size_t>(e)]);
        }
    }
    [[gnu::always_inline]] void PrefetchLabels(const IntArray& p, vint v,
                                               const KeptDecisions* kept) const {
        if (kept != nullptr && kept->Known(v))
            return;
        for (std::int64_t e = graph_.Begin(v); e < graph_.End(v); ++e)
            __builtin_prefetch(&p[graph_.to[static_cast<std::size_t>(e)]]);
    }
    [[gnu::always_inline]] void PrefetchSums(const IntArray& p, vint v,
                                             const KeptDecisions* kept) const {
        if (kept != nullptr && kept->Known(v))
            return;
        for (std::int64_t e = graph_.Begin(v); e < graph_.End(v); ++e) {
            const vint c = p[graph_.to[static_cast<std::size_t>(e)]];
            // Collect skips labels of 0 or below, so they have no slot worth fetching.
            if (c > 0)
                sums_.Prefetch(c);
        }
    }

    // The log line's code is the signed one's for a signed network.
    void Finish(clu1& result, const CommandCode& code, const CommandCode& signedCode,
                const std::string& arguments, const std::string& titled) {
        // Comes first because every measure below reads the labels in result.p, and k is reported
        // as the number of clusters.
        const vint k = SplitIntoConnectedParts(graph_, result.p);
        ReportLine(s_, "");
        ReportLine(s_, " Number of Clusters: " + IntToString(k));
        // The slots after this one depend on the network: signed gives positive E-I, negative E-I,
        // modularity and balance in 1 to 4; otherwise E-I, modularity and VOS quality fill 1 to 3.
        s_.ReportedConstants[0] = static_cast<double>(k);
        if (signed_) {
            const double balance = ComputeBalanceInconsistency(net_, result.p, 0.5);
            const double modularity = ComputeSignedModularity(net_, result, 1, 0.5).value;
            const auto [positive, negative] = ComputeSignedEIIndices(net_, result, false);
            ReportLine(s_, " Signed E-I Index [pos]:" + RealToString(positive, 9, 4));
            ReportLine(s_, " Signed E-I Index [neg]:" + RealToString(negative, 9, 4));
            ReportLine(s_, " Signed Modularity:    " + RealToString(modularity, 10, 4));
            ReportLine(s_, " Structural Balance Inconsistency:" + RealToString(balance, 13, 4));
            s_.ReportedConstants[1] = positive;
            s_.ReportedConstants[2] = negative;
            s_.ReportedConstants[3] = modularity;
            s_.ReportedConstants[4] = balance;
        } else {
            const double vos = ComputeVosQuality(net_, result, 1).value;
            const double modularity = ComputeModularity(net_, result, 1).value;
            const double ei = ComputeEIIndex(net_, result, false);
            ReportLine(s_, " E-I Index:         " + RealToString(ei, 13, 4));
            ReportLine(s_, " Modularity:           " + RealToString(modularity, 10, 4));
            ReportLine(s_, " VOS Quality;          " + RealToString(vos, 10, 4));
            s_.ReportedConstants[1] = ei;
            s_.ReportedConstants[2] = modularity;
            s_.ReportedConstants[3] = vos;
        }
        s_.ReportedConstant = static_cast<double>(k);
        const std::string number = IntToString(result.oznaka_tabele);
        // Nothing separates the network number from the arguments, so they must bring their own
        // leading space.
        s_.Hooks.Log((signed_ ? signedCode : code).Head(number) + IntToString(net_.oznaka_tabele) +
                     arguments + " (" + IntToString(n_) + ")");
        // With number 3, title ". Label Propagation in N1", 34 vertices and 4 clusters this reads
        // "3. Label Propagation in N1 (34, NC=4)".
        result.vsebina = number + titled + " (" + IntToString(n_) + ", NC=" + IntToString(k) + ")";
        ReportLine(s_, "");
        EndCommandWithTime(s_);
    }

    std::int64_t Now() const { return RunClock(s_).MonotonicMilliseconds(); }

    Session& s_;
    Random& random_;
    // Members are initialised in the order declared, so this must stay ahead of n_ and graph_,
    // which are built from it.
    const net1& net_;
    vint n_;
    LevelGraph graph_;

private:
    // Uses exactly as many random reals as a full scan would, so the generator goes on from the
    // same point. Sums scanned as 2, 2, 5, 5 cost one lost draw for the first tie and one that
    // counts for the second.
    vint Replay(const KeptDecision& d, vint own) {
        if (d.count == 0)
            return 0;
        for (std::uint32_t k = 0; k < d.lostDraws; ++k)
            random_.NextDouble();
        vint best = d.label[0];
        for (std::uint32_t j = 1; j < d.count; ++j)
            if (random_.NextDouble() > 0.5)
                best = d.label[j];
        return best != own && d.sum > 0 ? best : 0;
    }

    const std::vector<MetLabel>& Collect(const IntArray& p, vint v, vint own, bool ownCounts) {
        sums_.Begin();
        // Added before the lines, so the own label stands first in the list and the backward scan
        // reaches it last.
        if (ownCounts)
            sums_.Add(own, 1.0);
        for (std::int64_t e = graph_.Begin(v); e < graph_.End(v); ++e) {
            const vint c = p[graph_.to[static_cast<std::size_t>(e)]];
            if (c > 0)
                sums_.Add(c, graph_.w[static_cast<std::size_t>(e)]);
        }
        return sums_.Met();
    }

    // Asked only when c's sum equals the best one; true means c replaces best.
    bool TieTakes(vint c, vint best, vint own, bool ownCounts, bool fast, int tieRule,
                  const std::vector<vint>& sizes) {
        const auto coin = [&] { return random_.NextDouble() > 0.5; };
        if (fast)
            return coin();
        // With loops the own label loses ties without a draw: if it and another label both sum to
        // 2, the vertex moves to the other.
        if (ownCounts) {
            if (c == own)
                return false;
            if (best == own)
                return true;
        }
        switch (tieRule) {
        case TieRandom:
            return coin();
        case TieSmaller:
            // The coin is drawn only for equal sizes. Sizes 5 for best and 3 for c take c at once,
            // while 4 and 4 use up a random real.
            return sizes[VertexSlot(best)] > sizes[VertexSlot(c)] ||
                   (sizes[VertexSlot(best)] == sizes[VertexSlot(c)] && coin());
        case TieLarger:
            return sizes[VertexSlot(best)] < sizes[VertexSlot(c)] ||
                   (sizes[VertexSlot(best)] == sizes[VertexSlot(c)] && coin());
        // Other rules keep the label met later and draw nothing.
        default:
            return false;
        }
    }

    LabelSums sums_;
    bool signed_;
};

// Optimising: the start partition must fit the network and its labels 1..n.
const clu1* StartPartition(Session& s, bool randomStart) {
    // nullptr stands for a random start as well as for a refused partition, so callers must look
    // at randomStart too.
    if (randomStart)
        return nullptr;
    const clu1* start = s.CurrentPartition;
    if (start == nullptr || start->dimen != s.CurrentNetwork->dimen) {
        ShowWarning(s, "Network and Partition of equal size needed.");
        return nullptr;
    }
    // Labels index arrays of n + 1 slots, and one above n would run past their end. A label of 0
    // passes and counts as unlabelled when neighbours are read.
    for (vint v = 1; v <= start->dimen; ++v)
        if (start->p[v] > start->dimen) {
            ShowWarning(s, "Values in Partition must be smaller than number of vertices.");
            return nullptr;
        }
    return start;
}

// The new partition becomes the current one, so the start partition has to be fetched before this
// call.
clu1& NewResult(Session& s, vint n) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    return *s.CurrentPartition;
}

std::string TimeSpent(const Propagation& run, std::int64_t start) {
    return ElapsedTimeText(run.Now() - start).substr(0, 50);
}

} // namespace

// Returns false, with no partition appended, when the start partition is refused. loopsFrom is the
// first iteration in which a vertex's own label counts as a loop.
bool RunLabelPropagation(Session& s, Random& random, bool randomStart, std::int64_t iterations,
                         std::int64_t loopsFrom, int tieRule, bool isSigned) {
    const clu1* start = StartPartition(s, randomStart);
    if (!randomStart && start == nullptr)
        return false;
    const vint n = s.CurrentNetwork->dimen;
    Propagation run(s, random, isSigned);
    const std::string startNumber = start != nullptr ? IntToString(start->oznaka_tabele) : "";
    clu1& p = NewResult(s, n);
    // A random start gives every vertex a label of its own, a permutation of 1..n.
    if (start != nullptr)
        std::copy(start->p.begin(), start->p.end(), p.p.begin());
    else
        RandomPermutation(random, p.p, n);
    const std::string net = IntToString(s.CurrentNetwork->oznaka_tabele);
    BeginCommand(s, start != nullptr ? "Optimizing with Label Propagation in N" + net +
                                           " starting with C" + startNumber
                                     : "Label Propagation in N" + net);
    ReportLine(s, " Maximum number of iterations: " + IntToString(iterations));
    const bool bySize = tieRule == TieSmaller || tieRule == TieLarger;
    if (tieRule == TieSmaller)
        ReportLine(s, " If two clusters have equal sizes: always select smaller cluster.");
    if (tieRule == TieLarger)
        ReportLine(s, " If two clusters have equal sizes: always select larger cluster.");
    // Filled and updated only for the two size rules; the random rule never reads it.
    std::vector<vint> sizes(VertexSlot(n) + 1, 0);
    if (bySize)
        for (vint v = 1; v <= n; ++v)
            if (p.p[v] > 0)
                ++sizes[VertexSlot(p.p[v])];
    // With 10 iterations, loopsFrom 5 adds loops in iterations 5 to 10, while 11 means they never
    // start and are not reported.
    const bool loops = loopsFrom <= iterations;
    if (loops)
        ReportLine(s, " Start including loops with iteration: " + IntToString(loopsFrom));
    ReportLine(s, "");
    const std::int64_t startTime = run.Now();
    IntArray order = MakeIntArray(n);
    const LevelGraph& g = run.graph_;
    KeptDecisions kept(n);
    for (std::int64_t it = 1;; ++it) {
        RandomPermutation(random, order, n);
        vint relabelled = 0;
        const bool ownCounts = it >= loopsFrom;
        // Size rules depend on clusters that change through moves elsewhere, and loops alter the
        // sums, so neither can be replayed. As the iteration number only grows, kept decisions are
        // not consulted again once loops begin.
        KeptDecisions* keep = tieRule == TieRandom && !ownCounts ? &kept : nullptr;
        for (vint i = 1; i <= n; ++i) {
            // The stages run 32, 16, 8 and 4 vertices ahead: at i = 1 they touch positions 33, 17,
            // 9 and 5 of the order. Each test keeps the index within n.
            constexpr vint Ahead = 16;
            if (i + 2 * Ahead <= n)
                run.PrefetchVertex(p.p, order[i + 2 * Ahead], keep);
            if (i + Ahead <= n)
                run.PrefetchLines(order[i + Ahead], keep);
            if (i + Ahead / 2 <= n)
                run.PrefetchLabels(p.p, order[i + Ahead / 2], keep);
            if (i + Ahead / 4 <= n)
                run.PrefetchSums(p.p, order[i + Ahead / 4], keep);
            const vint v = order[i];
            const vint best = run.Decide(p.p, v, ownCounts, false, tieRule, sizes, keep);
            if (best == 0)
                continue;
            // What v's neighbours meet has changed (v itself is read afresh too).
            if (keep != nullptr) {
                keep->Forget(v);
                // Relies on the level graph listing a line at both ends; a neighbour missed here
                // would be replayed from outdated sums.
                for (std::int64_t e = g.Begin(v); e < g.End(v); ++e)
                    keep->Forget(g.to[static_cast<std::size_t>(e)]);
            }
            // Must run before p.p[v] is overwritten, since the old label says which cluster
            // shrinks. An unlabelled vertex only makes the new cluster grow.
            if (bySize) {
                if (p.p[v] > 0)
                    --sizes[VertexSlot(p.p[v])];
                ++sizes[VertexSlot(best)];
            }
            // Written at once, so vertices later in the same iteration already meet the new label.
            p.p[v] = best;
            ++relabelled;
        }
        ReportLine(
            s,
            IntToStringWidth(it, 5) + " iterations finished. " +
                RealToString(static_cast<double>(relabelled) / static_cast<double>(n) * 100, 7, 4) +
                "% vertices relabeled. Time spent: " + TimeSpent(run, startTime));
        s.LastProgressTime = run.Now();
        // Tested after the sweep, so at least one iteration runs even when the maximum is below 1.
        if (relabelled == 0 || it >= iterations)
            break;
    }
    // The parts combine to forms such as " (larger, loops>=5)" or " (loops>=5)", and to nothing
    // for the random rule without loops.
    std::string suffix = tieRule == TieLarger    ? " (larger"
                         : tieRule == TieSmaller ? " (smaller"
                                                 : "";
    if (loops)
        suffix += (suffix.empty() ? " (" : ", ") + std::string("loops>=") + IntToString(loopsFrom);
    if (!suffix.empty())
        suffix += ")";
    const std::string values = " [" + IntToString(loopsFrom) + " " + IntToString(iterations) + " " +
                               IntToString(tieRule) + "]";
    if (start != nullptr)
        run.Finish(p, LabelPropagationOptimizeCode, LabelPropagationOptimizeSignedCode,
                   " " + startNumber + values,
                   ". Optimized Label Propagation" + suffix + " in N" + net + " starting with C" +
                       startNumber);
    else
        run.Finish(p, LabelPropagationCode, LabelPropagationSignedCode, values,
                   ". Label Propagation" + suffix + " in N" + net);
    return true;
}

// Ties are settled by chance and the own label never counts as a loop, so the iteration maximum is
// the one setting besides the start.
bool RunFastLabelPropagation(Session& s, Random& random, bool randomStart, std::int64_t iterations,
                             bool isSigned) {
    const clu1* start = StartPartition(s, randomStart);
    if (!randomStart && start == nullptr)
        return false;
    const vint n = s.CurrentNetwork->dimen;
    Propagation run(s, random, isSigned);
    const std::string startNumber = start != nullptr ? IntToString(start->oznaka_tabele) : "";
    clu1& p = NewResult(s, n);
    // The queue: every vertex once, in a random order.
    std::vector<vint> queue(VertexSlot(n));
    // The flag keeps a vertex from being queued twice, so at most n are waiting and the ring of n
    // slots cannot overflow.
    std::vector<char> queued(VertexSlot(n) + 1, 1);
    // The result's labels serve as scratch space for the queue order here, so this must be copied
    // out before the start labels are written below.
    RandomPermutation(random, p.p, n);
    for (vint i = 1; i <= n; ++i)
        queue[VertexSlot(i - 1)] = p.p[i];
    std::size_t head = 0, count = VertexSlot(n);
    if (start != nullptr)
        std::copy(start->p.begin(), start->p.end(), p.p.begin());
    else
        RandomPermutation(random, p.p, n);
    const std::string net = IntToString(s.CurrentNetwork->oznaka_tabele);
    BeginCommand(s, start != nullptr ? "Optimizing with Fast Label Propagation in N" + net +
                                           " starting with C" + startNumber
                                     : "Fast Label Propagation in N" + net);
    const std::int64_t startTime = run.Now();
    // Decisions left in the current iteration, which covers the vertices that were waiting when it
    // began, not a full sweep of n.
    std::size_t left = count;
    std::int64_t finished = 0;
    const std::vector<vint> noSizes;
    const LevelGraph& g = run.graph_;
    while (count > 0) {
        const vint v = queue[head];
        head = (head + 1) % queue.size();
        --count;
        // Cleared before deciding, so a later change nearby can queue v again.
        queued[VertexSlot(v)] = 0;
        // The fast flag settles ties by coin before sizes are looked at, so the empty vector is
        // never indexed.
        const vint best = run.Decide(p.p, v, false, true, TieRandom, noSizes);
        if (best != 0) {
            const vint old = p.p[v];
            for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
                const vint u = g.to[static_cast<std::size_t>(e)];
                const double w = g.w[static_cast<std::size_t>(e)];
                // Skips neighbours whose own label only gains from the move. With v going from 2
                // to 4, a positive line queues a neighbour labelled 2 but not one labelled 4; a
                // negative line does the reverse.
                if (queued[VertexSlot(u)] != 0 || w == 0 || p.p[u] == (w > 0 ? best : old))
                    continue;
                // The position wraps round: with 5 slots, head 4 and 3 waiting, the vertex goes to
                // slot (4 + 3) % 5 = 2.
                queue[(head + count) % queue.size()] = u;
                ++count;
                queued[VertexSlot(u)] = 1;
            }
            // Follows the loop above, which compares neighbours with the old label.
            p.p[v] = best;
        }
        if (--left == 0) {
            ++finished;
            // Vertices queued during this iteration make up the next one; with none waiting, the
            // outer loop ends.
            left = count;
            ReportLine(s, IntToStringWidth(finished, 5) + " iterations finished. " +
                              RealToString(
                                  static_cast<double>(count) / static_cast<double>(n) * 100, 9, 4) +
                              "% labels not fixed. Time spent: " + TimeSpent(run, startTime));
            s.LastProgressTime = run.Now();
        }
        // Stops at the maximum even when vertices are still waiting.
        if (finished == iterations)
            break;
    }
    const std::string maximum = " " + IntToString(iterations);
    if (start != nullptr)
        run.Finish(p, FastLabelPropagationOptimizeCode, FastLabelPropagationOptimizeSignedCode,
                   " " + startNumber + maximum,
                   ". Optimized with Fast Label Propagation in N" + net + " starting with C" +
                       startNumber);
    else
        run.Finish(p, FastLabelPropagationCode, FastLabelPropagationSignedCode, maximum,
                   ". Fast Label Propagation in N" + net);
    return true;
}

} // namespace vanzo
