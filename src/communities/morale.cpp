/*
 * Searches for a partition into k clusters whose scores, the inside line values divided by n(n-1)
 * for a cluster of n vertices, have the largest sum or the largest minimum. The command checks the
 * current partition, takes k from it and hands it to a repeated local search. Each repetition sets
 * a start, then moves single vertices or swaps pairs until neither helps. The search works on
 * negated scores, so lower is better inside it and signs are turned back for reports. Partitions
 * that tie with the best value are collected and appended to the session as further solutions.
 */
#include "communities/morale.h"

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
#include <set>

namespace vanzo {

namespace {

// Indexed by cluster number 1..k, slot 0 unused. The sum takes the values of lines with both ends
// in the cluster, loops included.
struct Clusters {
    std::vector<vint> size;
    std::vector<double> sum;
};

// Every number in p must lie in 0..k, since it indexes the arrays unchecked.
Clusters CountClusters(const net1& net, const IntArray& p, vint k) {
    Clusters c{std::vector<vint>(VertexSlot(k) + 1, 0),
               std::vector<double>(VertexSlot(k) + 1, 0.0)};
    for (vint v = 1; v <= net.dimen; ++v)
        ++c.size[VertexSlot(p[v])];
    ForEachLine(net, [&](const lines& l) {
        if (p[l.i] == p[l.j])
            c.sum[VertexSlot(p[l.i])] += l.val;
    });
    return c;
}

// The objective, minimised: minus the sum or minus the minimum of the scores.
double Objective(const Clusters& c, vint k, MoraleKind kind) {
    double total = 0, least = static_cast<double>(Infinity);
    for (vint i = 1; i <= k; ++i) {
        const double n = static_cast<double>(c.size[VertexSlot(i)]);
        // Three vertices with inside values 1, 1 and -1 score 1 / 3 / 2 = 0.167. Below two
        // vertices the divisor would be 0, so the score is set to 0.
        const double score = n > 1 ? c.sum[VertexSlot(i)] / n / (n - 1) : 0;
        if (n > 1)
            total += score;
        // Empty and one-vertex clusters take part here with their 0: scores 0.5, 0.2 and a
        // singleton give the sum 0.7 but the minimum 0.
        least = std::min(least, score);
    }
    return kind == MoraleKind::Sum ? -total : -least;
}

// The lines at each vertex, a loop once, as (other end, value).
struct Adjacency {
    // The lines of v occupy first[v] up to but not including first[v + 1] in both to and w.
    std::vector<std::int64_t> first;
    std::vector<vint> to;
    std::vector<double> w;
    explicit Adjacency(const net1& net) {
        first.assign(VertexSlot(net.dimen) + 2, 0);
        // Counts go one slot too far on purpose, so that the running sum turns them into starts.
        // With 2, 0 and 1 lines at vertices 1..3, first[1..4] becomes 0, 2, 2, 3: vertex 2 gets an
        // empty range.
        WalkAllRings(net, AllMode, [&](vint v, const lines*) { ++first[VertexSlot(v) + 1]; });
        for (vint v = 1; v <= net.dimen; ++v)
            first[VertexSlot(v) + 1] += first[VertexSlot(v)];
        // A copy serves as the write positions, because first must keep the starts. This second
        // walk has to meet the same lines as the counting one, or entries would spill into the
        // next vertex's range.
        std::vector<std::int64_t> next(first);
        to.resize(static_cast<std::size_t>(first[VertexSlot(net.dimen) + 1]));
        w.resize(to.size());
        WalkAllRings(net, AllMode, [&](vint v, const lines* l) {
            const auto e = static_cast<std::size_t>(next[VertexSlot(v)]++);
            to[e] = OtherEnd(l, v);
            w[e] = l->val;
        });
    }
};

// Holds two states: accepted_ with acceptedSums_ and current_ describe the partition reached,
// working_ with workingSums_ and trial_ the move being tried. A move is taken over by copying all
// three, so they must always change together.
class MoraleSearch {
public:
    // Members are initialised in the order of their declaration, so net_ has to stay declared
    // before n_ and adjacency_, which read it.
    MoraleSearch(Session& s, Random& random, vint k, vint minimum, vint maximum, MoraleKind kind)
        : s_(s), random_(random), net_(*s.CurrentNetwork), n_(net_.dimen), k_(k), min_(minimum),
          max_(maximum), kind_(kind), adjacency_(net_) {}

    // Returns the best value; the solutions, the best first.
    double Run(std::int64_t repetitions, const clu1& start, double startValue);
    std::vector<IntArray> solutions;

private:
    template <class Visit> void LinesAt(vint v, Visit visit) const {
        for (std::int64_t e = adjacency_.first[VertexSlot(v)];
             e < adjacency_.first[VertexSlot(v) + 1]; ++e)
            visit(adjacency_.to[static_cast<std::size_t>(e)],
                  adjacency_.w[static_cast<std::size_t>(e)]);
    }
    bool TryRelocations();
    bool TrySwaps();
    void StoreFurtherOptimum();

    Session& s_;
    Random& random_;
    const net1& net_;
    vint n_, k_, min_, max_;
    MoraleKind kind_;
    Adjacency adjacency_;
    IntArray working_, accepted_, best_, scratch_, order_, order2_, clusterOrder_;
    Clusters acceptedSums_, workingSums_;
    double current_ = 0, trial_ = 0, bestValue_ = 0;
    // The further solutions once more as a set, for the duplicate test; it is filled and cleared
    // together with solutions.
    std::set<IntArray> stored_;
};

// Takes the first improving move, not the best one. On true the working state holds that move for
// Run to accept; on false it holds leftovers of the last try and must not be used.
bool MoraleSearch::TryRelocations() {
    RandomPermutation(random_, order_, n_);
    for (vint i = 1; i <= n_; ++i) {
        const vint v = order_[i];
        RandomPermutation(random_, clusterOrder_, k_);
        for (vint j = 1; j <= k_; ++j) {
            const vint b = clusterOrder_[j];
            working_ = accepted_;
            workingSums_ = acceptedSums_;
            const vint a = accepted_[v];
            // A cluster at the minimum cannot give a vertex away and one at the maximum cannot
            // receive one, so no move carries a cluster across a bound.
            if (b == a || !(acceptedSums_.size[VertexSlot(a)] > min_) ||
                !(acceptedSums_.size[VertexSlot(b)] < max_))
                continue;
            working_[v] = b;
            // Only the sums of a and b can change, so the lines at v suffice. The old cluster is
            // tested in accepted_, the new one in working_; a loop at v passes both tests and thus
            // moves along with its vertex.
            LinesAt(v, [&](vint x, double w) {
                if (accepted_[x] == a)
                    workingSums_.sum[VertexSlot(a)] -= w;
                if (working_[x] == b)
                    workingSums_.sum[VertexSlot(b)] += w;
            });
            --workingSums_.size[VertexSlot(a)];
            ++workingSums_.size[VertexSlot(b)];
            trial_ = Objective(workingSums_, k_, kind_);
            // Ties are measured against the best value of the whole run, not the current one, so
            // they are collected even on moves that are not taken.
            if (trial_ == bestValue_)
                StoreFurtherOptimum();
            if (trial_ < current_)
                return true;
        }
    }
    return false;
}

// Exchanges the clusters of two vertices, with the same first-improvement contract as
// TryRelocations. Sizes stay as they are, so the bounds need no test, and swaps remain possible
// where the bounds block every relocation.
bool MoraleSearch::TrySwaps() {
    RandomPermutation(random_, order_, n_);
    for (vint i = 1; i <= n_; ++i) {
        const vint u = order_[i];
        RandomPermutation(random_, order2_, n_);
        for (vint j = 1; j <= n_; ++j) {
            const vint v = order2_[j];
            working_ = accepted_;
            workingSums_ = acceptedSums_;
            // Also skips u == v.
            if (accepted_[u] == accepted_[v])
                continue;
            std::swap(working_[u], working_[v]);
            // A line between u and v is met from both ends but counted from neither, since the two
            // are in different clusters before and after the swap.
            for (vint y : {u, v})
                LinesAt(y, [&](vint x, double w) {
                    if (accepted_[x] == accepted_[y])
                        workingSums_.sum[VertexSlot(accepted_[x])] -= w;
                    if (working_[x] == working_[y])
                        workingSums_.sum[VertexSlot(working_[x])] += w;
                });
            trial_ = Objective(workingSums_, k_, kind_);
            if (trial_ == bestValue_)
                StoreFurtherOptimum();
            if (trial_ < current_)
                return true;
        }
    }
    return false;
}

void MoraleSearch::StoreFurtherOptimum() {
    // The comparison uses the renumbered form, which is also what best_ and stored_ receive, so
    // that numbering alone should not make a partition new. The size limit applies to the further
    // solutions, before Run puts best_ in front.
    RenumberClusters(working_, scratch_, n_, false);
    if (solutions.size() >= MaxBalanceSolutions || scratch_ == best_ ||
        stored_.count(scratch_) != 0)
        return;
    stored_.insert(scratch_);
    solutions.push_back(scratch_);
}

// Needs start numbered 1..k and startValue on the negated scale of Objective. At least one
// repetition runs, even when repetitions is 0 or less.
double MoraleSearch::Run(std::int64_t repetitions, const clu1& start, double startValue) {
    working_ = MakeIntArray(n_);
    std::copy(start.p.begin(), start.p.end(), working_.begin());
    best_ = scratch_ = accepted_ = working_;
    order_ = order2_ = MakeIntArray(n_);
    clusterOrder_ = MakeIntArray(k_);
    bestValue_ = startValue;
    random_.SeedFromClock();
    // Starts of bounded sizes exist only when k clusters can hold n vertices.
    const bool boundedStarts = k_ * min_ <= n_ && n_ <= k_ * max_;
    TForm4* report = ReportWindow(s_);
    for (std::int64_t j = 1;; ++j) {
        if (report != nullptr && j % 100 == 0)
            report->Work1.Caption = IntToStringWidth(j, 20);
        // Of ten repetitions, eight begin at the given partition, the ninth at random sizes within
        // the bounds and the tenth at a balanced one. With k = 3 and bounds 2..5 the ninth needs 6
        // to 15 vertices; for 16 it is balanced too. Repeats from the same start differ through
        // the random visiting orders.
        if (j % 10 == 0 || (j % 10 == 9 && !boundedStarts)) {
            IntArray q = MakeIntArray(k_);
            RandomBalancedPartition(random_, working_, q, n_, k_);
        } else if (j % 10 == 9) {
            IntArray p = MakeIntArray(n_);
            RandomPartitionWithSizes(random_, working_, p, n_, k_, min_, max_);
        } else {
            std::copy(start.p.begin(), start.p.end(), working_.begin());
        }
        acceptedSums_ = CountClusters(net_, working_, k_);
        current_ = trial_ = Objective(acceptedSums_, k_, kind_);
        // The first repetition begins at the given partition, so best_ is valid even if nothing
        // ever improves on it.
        if (j == 1) {
            ReportLine(s_, " Improvements:");
            best_ = working_;
        }
        accepted_ = working_;
        for (;;) {
            const bool relocateFirst = random_.NextDouble() > 0.5;
            bool improved = relocateFirst ? TryRelocations() : TrySwaps();
            // The second kind of move is tried only after the first fails, so the descent ends
            // where neither a relocation nor a swap lowers the objective.
            if (!improved)
                improved = relocateFirst ? TrySwaps() : TryRelocations();
            if (!improved)
                break;
            accepted_ = working_;
            acceptedSums_ = workingSums_;
            current_ = trial_;
        }
        // The collected ties belong to the old value and are dropped. A repetition that merely
        // equals the best changes nothing here; its ties were stored while the moves were tried.
        if (bestValue_ > current_) {
            bestValue_ = current_;
            RenumberClusters(accepted_, best_, n_, false);
            ReportLine(s_, IntToStringWidth(j, 9) + ": " + RealToString(-current_, 10, 5));
            stored_.clear();
            solutions.clear();
        }
        if (j >= repetitions)
            break;
    }
    solutions.insert(solutions.begin(), best_);
    return bestValue_;
}

} // namespace

// The test relies on Sum having the lowest and Minimum the highest number; a kind added outside
// that span would be refused.
std::optional<MoraleKind> MoraleKindNumbered(std::int64_t k) {
    if (k < MoraleNumber(MoraleKind::Sum) || k > MoraleNumber(MoraleKind::Minimum))
        return std::nullopt;
    return static_cast<MoraleKind>(k);
}

// Turns the sign back, so higher is better for callers. k must be at least 1 and cover the largest
// number in partition.
double MoraleScore(const net1& net, const IntArray& partition, vint k, MoraleKind kind) {
    return -Objective(CountClusters(net, partition, k), k, kind);
}

bool OptimizeMoraleScores(Session& s, Random& random, std::int64_t repetitions, vint minimum,
                          vint maximum, MoraleKind kind) {
    const net1& net = *s.CurrentNetwork;
    const clu1& start = *s.CurrentPartition;
    const vint n = net.dimen;
    vint k = 1;
    // Runs before BeginCommand, so a refused partition opens no command frame. k is the largest
    // number used: a partition with only 1 and 3 gives k = 3, and the empty cluster 2 counts with
    // score 0.
    for (vint v = 1; v <= n; ++v) {
        if (start.p[v] < 1 || start.p[v] > n) {
            ShowWarning(s, start.p[v] == 0
                               ? "Value 0 in Partition not allowed."
                               : "Cluster numbers must be between 1 and the number of vertices.");
            return false;
        }
        k = std::max(k, start.p[v]);
    }
    const bool sum = kind == MoraleKind::Sum;
    BeginCommand(s, std::string("Partitioning Signed Networks according to Zeleny Approach ") +
                        (sum ? "(Sum of Scores)" : "(Minimum of Scores)"));
    ReportLine(s, " Number of clusters: " + IntToString(k));
    ReportLine(s, " Minimum size of clusters: " + IntToString(minimum));
    ReportLine(s, " Maximum size of clusters: " + IntToString(maximum));
    const double startValue = Objective(CountClusters(net, start.p, k), k, kind);
    ReportLine(s, std::string(sum ? " Sum of Scores" : " Minimum of Scores") +
                      " of the initial partition: " + RealToString(-startValue, 0, 5));
    TForm4* report = ReportWindow(s);
    if (report != nullptr) {
        report->Work1.Caption = IntToStringWidth(0, 20);
        report->Work1.Visible = true;
    }
    MoraleSearch search(s, random, k, minimum, maximum, kind);
    const double best = search.Run(repetitions, start, startValue);
    if (report != nullptr)
        report->Work1.Visible = false;
    // Read before the loop, which moves s.CurrentPartition on to each appended solution.
    const std::string startNumber = IntToString(start.oznaka_tabele);
    const std::string value = RealToString(-best, 0, 2);
    for (std::size_t c = 0; c < search.solutions.size(); ++c) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        clu1& p = *s.CurrentPartition;
        std::copy(search.solutions[c].begin(), search.solutions[c].end(), p.p.begin());
        p.vsebina = IntToString(p.oznaka_tabele) + ". Optimized (Zeleny Approach) " +
                    (sum ? "Sum of Scores" : "Minimum of Scores") + " of N" +
                    IntToString(net.oznaka_tabele) + " starting with C" + startNumber +
                    (sum ? " [sum=" : " [min=") + value + " /" +
                    IntToString(static_cast<std::int64_t>(c) + 1) + "] (" + IntToString(n) + ")";
    }
    ReportLine(s, " ----------------------------------");
    // The start partition and the random balanced starts need not keep the
    // size bounds, and no move mends that: say so rather than call it optimal.
    const Clusters sizes = CountClusters(net, search.solutions.front(), k);
    // Slot 0 is skipped: its size is always 0 and would count as below any positive minimum.
    const bool outside = std::any_of(sizes.size.begin() + 1, sizes.size.end(),
                                     [&](vint c) { return c < minimum || c > maximum; });
    if (outside)
        ReportLine(s, " The best partition found breaks the size bounds " + IntToString(minimum) +
                          ".." + IntToString(maximum) + ".");
    ReportLine(s, " Finished: " + IntToString(static_cast<std::int64_t>(search.solutions.size())) +
                      (sum ? " solutions with Sum of Scores " : " solutions with Minimum Score ") +
                      RealToString(-best, 0, 5) + " found.");
    // The head carries the number of the last solution appended, which is the current partition by
    // now.
    s.Hooks.Log(MoraleCode.Head(IntToString(s.CurrentPartition->oznaka_tabele)) +
                IntToString(net.oznaka_tabele) + " " + startNumber + " [" +
                IntToString(repetitions) + " " + IntToString(minimum) + " " + IntToString(maximum) +
                " " + IntToString(MoraleNumber(kind)) + "] (" + IntToString(n) + ")");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
