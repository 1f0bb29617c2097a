/*
 * Searches for partitions of least inconsistency by local descent from several starts, and reports
 * them. PartitionByStructuralBalance settles what is asked: a silent value, a report line or a
 * search. For a search, BalanceSearch copies the network's lines into SignedAdjacency once, so
 * that a trial move costs only the lines at the moved vertices. Run then repeats the descent,
 * taking improving relocations and swaps until neither kind is left, and gathers equally good
 * partitions on the way. Finally it appends the results to the session's partition list, which
 * changes the session's current partition.
 */
#include "communities/balance.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/network_walks.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vanzo {

namespace {

double Weight(const lines& l) {
    return l.edge ? 2 * std::abs(l.val) : std::abs(l.val);
}

// The lines at each vertex but loops, as (other end, signed weight); lines
// of value 0 never count and are left out.
struct SignedAdjacency {
    // The lines at v take the places from first[VertexSlot(v)] up to, but not including,
    // first[VertexSlot(v) + 1], in to and w alike.
    std::vector<std::int64_t> first;
    std::vector<vint> to;
    std::vector<double> w;

    // Two walks over the rings: the first counts the lines at each vertex, the second places them.
    // Running sums turn the counts into starts: counts 2, 0, 3 for three vertices give starts 0,
    // 2, 2 and the end 5.
    explicit SignedAdjacency(const net1& net) {
        const vint n = net.dimen;
        first.assign(VertexSlot(n) + 2, 0);
        // A loop lies inside its vertex's cluster in any partition, so no move changes what it
        // adds; ComputeBalanceInconsistency counts it in the starting value. The second walk must
        // leave out the same lines as this one, or the places would not match the counts.
        auto counts = [&](vint v, const lines* l) {
            if (l->i != l->j && l->val != 0)
                ++first[VertexSlot(v) + 1];
        };
        WalkAllRings(net, AllMode, counts);
        for (vint v = 1; v <= n; ++v)
            first[VertexSlot(v) + 1] += first[VertexSlot(v)];
        // A copy serves as the fill positions, because first must keep the starts that Change
        // reads later.
        std::vector<std::int64_t> next(first);
        to.resize(static_cast<std::size_t>(first[VertexSlot(n) + 1]));
        w.resize(to.size());
        WalkAllRings(net, AllMode, [&](vint v, const lines* l) {
            if (l->i == l->j || l->val == 0)
                return;
            const auto e = static_cast<std::size_t>(next[VertexSlot(v)]++);
            to[e] = OtherEnd(l, v);
            // The sign tells N from P later, the size is the line's full weight: an edge of value
            // -3 is kept as -6.
            w[e] = l->val > 0 ? Weight(*l) : -Weight(*l);
        });
    }
};

std::string ShortReal(double x, int decimals) {
    return RealToString(x, 0, decimals);
}

// Two partitions are kept in step: accepted_ with its value current_, and working_, which carries
// the move being tried, with its value trial_. The Try methods return true with the improving move
// left in working_ and trial_, and Run then takes both over; on false they leave working_ equal to
// accepted_.
class BalanceSearch {
public:
    BalanceSearch(Session& s, Random& random, double alpha, vint m)
        : s_(s), random_(random), net_(*s.CurrentNetwork), n_(net_.dimen), alpha_(alpha), m_(m),
          adjacency_(net_) {}

    void Run(std::int64_t repetitions, const clu1& start, vint k);

private:
    // The change of the inconsistency when v alone moves from old to now
    // (skip: a vertex whose lines are left out, for swaps).
    double Change(vint v, const IntArray& old, const IntArray& now, vint skip) const {
        // Lines that were inside v's old cluster and lines that are inside its new one are the
        // only ones that count. Leaving positive lines of weight 3 and joining ones of weight 5
        // gives dP = 3 - 5 = -2; with alpha 0.5 the inconsistency falls by 1.
        double dN = 0, dP = 0;
        for (std::int64_t e = adjacency_.first[VertexSlot(v)];
             e < adjacency_.first[VertexSlot(v) + 1]; ++e) {
            const vint x = adjacency_.to[static_cast<std::size_t>(e)];
            if (x == skip)
                continue;
            const double w = adjacency_.w[static_cast<std::size_t>(e)];
            if (old[x] == old[v])
                (w > 0 ? dP : dN) += w; // a negative w takes |w| off N
            if (now[x] == now[v])
                (w > 0 ? dP : dN) -= w;
        }
        return alpha_ * dN + (1 - alpha_) * dP;
    }
    // Asked of the cluster a vertex would leave. With m_ = 1 a cluster of one vertex cannot lose
    // it, so relocations never empty a cluster.
    bool AboveMinimumSize(vint cluster) const { return size_[VertexSlot(cluster)] > m_; }
    bool TryRelocations();
    bool TrySwaps();
    void StoreFurtherOptimum();
    void ReportErrors(const std::string& title, double value, const IntArray& p);

    Session& s_;
    Random& random_;
    const net1& net_;
    vint n_;
    double alpha_;
    vint m_;
    SignedAdjacency adjacency_;
    vint k_ = 1;
    IntArray working_, accepted_, best_, scratch_, order_, order2_, clusterOrder_;
    std::vector<vint> size_;
    double current_ = 0, trial_ = 0, bestValue_ = 0;
    // stored_ answers quickly whether a partition is already kept; solutions_ holds the same
    // partitions in the order they were found, which is the order of the results.
    std::set<IntArray> stored_;
    std::vector<IntArray> solutions_;
};

// Takes the first improving move rather than the best one, with vertices and target clusters in
// random order, so that descents from one start can end differently.
bool BalanceSearch::TryRelocations() {
    RandomPermutation(random_, order_, n_);
    for (vint i = 1; i <= n_; ++i) {
        const vint v = order_[i];
        RandomPermutation(random_, clusterOrder_, k_);
        const vint a = accepted_[v];
        for (vint j = 1; j <= k_; ++j) {
            const vint d = clusterOrder_[j];
            if (d == a || !AboveMinimumSize(a))
                continue;
            working_[v] = d;
            // No vertex has number 0, so a skip of 0 leaves out nothing.
            trial_ = current_ + Change(v, accepted_, working_, 0);
            // Tested before working_ is put back, since StoreFurtherOptimum reads the partition
            // from there. A move that ties with the best value is kept as a result even when it
            // does not improve current_.
            if (trial_ == bestValue_)
                StoreFurtherOptimum();
            working_[v] = a;
            if (trial_ < current_) {
                working_[v] = d;
                // Only relocations touch the sizes; a swap leaves both clusters as large as they
                // were, which is also why TrySwaps needs no test of the minimum size.
                --size_[VertexSlot(a)];
                ++size_[VertexSlot(d)];
                return true;
            }
        }
    }
    return false;
}

bool BalanceSearch::TrySwaps() {
    RandomPermutation(random_, order_, n_);
    for (vint i = 1; i <= n_; ++i) {
        const vint u = order_[i];
        RandomPermutation(random_, order2_, n_);
        for (vint j = 1; j <= n_; ++j) {
            const vint v = order2_[j];
            const vint cu = accepted_[u], cv = accepted_[v];
            if (cu == cv)
                continue;
            working_[u] = cv;
            working_[v] = cu;
            // The two changes can be added because a line between u and v lies between clusters
            // both before and after the swap, so it adds nothing to either and may be skipped.
            trial_ =
                current_ + Change(u, accepted_, working_, v) + Change(v, accepted_, working_, u);
            if (trial_ == bestValue_)
                StoreFurtherOptimum();
            if (trial_ < current_)
                return true;
            working_[u] = cu;
            working_[v] = cv;
        }
    }
    return false;
}

void BalanceSearch::StoreFurtherOptimum() {
    // The renumbered copy goes to scratch_, and that is what is compared and kept; working_ keeps
    // its own numbers because the search goes on from it.
    RenumberClusters(working_, scratch_, n_, false);
    if (solutions_.size() >= MaxBalanceSolutions || scratch_ == best_ ||
        stored_.count(scratch_) != 0)
        return;
    stored_.insert(scratch_);
    solutions_.push_back(scratch_);
}

void BalanceSearch::ReportErrors(const std::string& title, double value, const IntArray& p) {
    const std::string dashes(35, '-');
    ReportLine(s_, "-------" + title + "-------");
    ReportLine(s_, "Errors: " + RealToString(value, 10, 2) + "       Lines");
    ReportLine(s_, dashes);
    // Larger networks get the error value alone, without the list of lines.
    if (n_ > 50)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        for (vint v = 1; v <= n_; ++v) {
            const linesp entry = net_.vl[VertexSlot(v)];
            for (linesp l = FirstIncidentLine(entry, v, RingFilter(net_, OutputMode)); l != nullptr;
                 l = NextIncidentLine(entry, l, v, RingFilter(net_, OutputMode))) {
                const vint x = OtherEnd(l, v);
                // The first pass lists negative lines inside clusters, the second positive lines
                // between them, the two kinds of error the inconsistency adds up.
                const bool listed =
                    pass == 0 ? l->val < 0 && p[x] == p[v] : l->val > 0 && p[x] != p[v];
                // An edge is listed only from its end with the lower number, so that it does not
                // appear twice; "-" marks an edge and "." an arc.
                if (!listed || (l->edge && (x < v || l->i == l->j)))
                    continue;
                ReportLine(s_, RealToString(l->val, 18, 2) + " :" + IntToStringWidth(v, 10) +
                                   (l->edge ? "-" : ".") + IntToString(x));
            }
        }
    }
    ReportLine(s_, dashes);
}

void BalanceSearch::Run(std::int64_t repetitions, const clu1& start, vint k) {
    // k is the largest cluster number of the start, not the count of clusters in use: a start with
    // clusters 1, 2 and 5 gives the search 5 clusters to fill.
    k_ = k;
    working_ = MakeIntArray(n_);
    RenumberClusters(start.p, working_, n_, false);
    accepted_ = best_ = scratch_ = working_;
    order_ = order2_ = MakeIntArray(n_);
    clusterOrder_ = MakeIntArray(k_);
    size_.assign(VertexSlot(k_) + 1, 0);
    random_.SeedFromClock();
    TForm4* report = ReportWindow(s_);
    if (report != nullptr) {
        report->Work1.Caption = IntToStringWidth(0, 20);
        report->Work1.Visible = true;
    }
    for (std::int64_t j = 1; j <= std::max<std::int64_t>(repetitions, 1); ++j) {
        if (report != nullptr && j % 10 == 0)
            report->Work1.Caption = IntToStringWidth(j, 20);
        if (j > 1) {
            IntArray q = MakeIntArray(k_);
            RandomBalancedPartition(random_, working_, q, n_, k_);
        }
        // The full sum over the network is taken once per repetition; from here on current_ is
        // carried forward by the changes alone.
        current_ = trial_ = ComputeBalanceInconsistency(net_, working_, alpha_);
        if (j == 1) {
            ReportErrors("  Starting partition ", current_, working_);
            bestValue_ = current_;
            RenumberClusters(working_, best_, n_, false);
            if (current_ > 0)
                ReportLine(s_, "-------     Improvements    -------");
        }
        accepted_ = working_;
        // Counted afresh, because the sizes still belong to the end of the previous repetition.
        std::fill(size_.begin(), size_.end(), 0);
        for (vint v = 1; v <= n_; ++v)
            ++size_[VertexSlot(accepted_[v])];
        for (;;) {
            // A coin picks which kind of move is tried first, and the other is tried only when
            // that one fails. The descent ends when both fail in the same round.
            const bool relocateFirst = random_.NextDouble() > 0.5;
            bool improved = relocateFirst ? TryRelocations() : TrySwaps();
            if (!improved)
                improved = relocateFirst ? TrySwaps() : TryRelocations();
            if (!improved)
                break;
            accepted_ = working_;
            current_ = trial_;
        }
        // Partitions gathered so far tie with the old best value, so a lower one makes them all
        // worthless.
        if (bestValue_ > current_) {
            bestValue_ = current_;
            RenumberClusters(accepted_, best_, n_, false);
            ReportLine(s_, IntToStringWidth(j, 6) + ": " + RealToString(current_, 10, 2));
            stored_.clear();
            solutions_.clear();
        }
        if (j >= repetitions)
            break;
    }
    if (report != nullptr)
        report->Work1.Visible = false;

    const std::string startNumber = IntToString(start.oznaka_tabele);
    // The best partition goes in front and gets number 1; the last one appended stays current.
    solutions_.insert(solutions_.begin(), best_);
    const std::string err = ShortReal(bestValue_, 2);
    for (std::size_t i = 0; i < solutions_.size(); ++i) {
        AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n_, true);
        clu1& p = *s_.CurrentPartition;
        std::copy(solutions_[i].begin(), solutions_[i].end(), p.p.begin());
        const std::string number = IntToString(static_cast<std::int64_t>(i) + 1);
        if (bestValue_ > 0 && n_ <= 50)
            ReportErrors("   Final partition  " + number, bestValue_, p.p);
        p.vsebina = IntToString(p.oznaka_tabele) + ". Balancing (diagonal/off-diagonal blocks) N" +
                    IntToString(net_.oznaka_tabele) + " starting with C" + startNumber +
                    " [alpha=" + ShortReal(alpha_, 2) + ", err=" + err + " /" + number + "] (" +
                    IntToString(n_) + ")";
    }
    ReportLine(s_, " " + IntToString(static_cast<std::int64_t>(solutions_.size())) +
                       " solutions with " + err + " inconsistencies found.");
}

// The minimum size is written as the second of the three options, the place PlainParams reads it
// from (lineArg 5); the zeros fill the places this form does not use.
void LogBalance(Session& s, std::int64_t repetitions, double alpha, vint m, const clu1& start) {
    s.Hooks.Log(BalanceCode.Head(IntToString(s.CurrentPartition->oznaka_tabele)) +
                IntToString(s.CurrentNetwork->oznaka_tabele) + " " +
                IntToString(start.oznaka_tabele) + " [" + IntToString(repetitions) + " " +
                RealToString(alpha, 0, 3) + " 0 " + IntToString(m) + " 0 0] (" +
                IntToString(s.CurrentPartition->dimen) + ")");
}

} // namespace

// With alpha 0.25, an edge of -3 inside a cluster and an arc of 4 between clusters give 0.25 * 6 +
// 0.75 * 4 = 4.5.
double ComputeBalanceInconsistency(const net1& net, const IntArray& values, double alpha) {
    double negative = 0, positive = 0;
    ForEachLine(net, [&](const lines& l) {
        const bool inside = values[l.i] == values[l.j];
        if (l.val < 0 && inside)
            negative += Weight(l);
        else if (l.val > 0 && !inside)
            positive += Weight(l);
    });
    return alpha * negative + (1 - alpha) * positive;
}

bool PartitionByStructuralBalance(Session& s, Random& random, std::int64_t repetitions,
                                  double alpha, vint minimumSize) {
    const net1& net = *s.CurrentNetwork;
    // Bound before the search, which makes another partition current; the log line names both the
    // start and the result.
    clu1& start = *s.CurrentPartition;
    if (repetitions == -1) {
        s.ReportedConstants[0] = ComputeBalanceInconsistency(net, start.p, alpha);
        return true;
    }
    vint k = 1;
    for (vint v = 1; v <= start.dimen; ++v)
        k = std::max(k, start.p[v]);
    const std::string head = " Number of clusters: " + IntToString(k) +
                             ", alpha: " + ShortReal(alpha, 3) +
                             ", min size of clusters: " + IntToString(minimumSize);
    if (repetitions == 0) {
        BeginCommand(s, "Partitioning Signed Networks according to Structural Balance");
        ReportLine(s, head);
        ReportLine(s, " Structural Balance Inconsistency: " +
                          ShortReal(ComputeBalanceInconsistency(net, start.p, alpha), 5));
        LogBalance(s, repetitions, alpha, minimumSize, start);
        EndCommandWithTime(s);
        return true;
    }
    // Random starts fill k clusters from n vertices.
    for (vint v = 1; v <= start.dimen; ++v)
        if (start.p[v] < 1 || start.p[v] > net.dimen) {
            ShowWarning(s, "Cluster numbers must be between 1 and the number of vertices.");
            return false;
        }
    // Reached with any other number of repetitions; Run makes at least one, even for a number
    // below -1.
    BeginCommand(s, "Partitioning Signed Networks according to Structural Balance");
    ReportLine(s, head);
    BalanceSearch search(s, random, alpha, minimumSize);
    search.Run(repetitions, start, k);
    LogBalance(s, repetitions, alpha, minimumSize, start);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
