/*
 * Improves a partition of one level graph by moving single vertices to the cluster with the
 * highest gain. Vertices wait in a queue, at first all in random order; a move puts affected
 * neighbours back, and the run ends when the queue is empty or the repetitions are used up.
 * Cluster totals, member counts and the quality Q are kept in step with each move instead of being
 * computed anew. The work arrays belong to the caller and serve successive calls, and P is changed
 * in place and renumbered without gaps at the end.
 */
#include "communities/local_moving.h"

#include "core/base/edition.h"
#include "core/base/vertex_array.h"
#include "platform/random.h"

#include <algorithm>

namespace vanzo {

namespace {

// A move must gain more than this, or rounding noise around 0 could keep vertices moving and the
// queue filled. For plain modularity it is compared with 2m times the change, for the other
// qualities with the change itself.
constexpr double Threshold = 1e-12;

// The first-in first-out queue of vertices; a vertex is never in it twice,
// so n places suffice.
struct VertexQueue {
    std::vector<vint>& buffer;
    std::size_t head = 0, count = 0;
    void Push(vint v) {
        // The places wrap around, so the buffer is reused as the head moves on; it must not be
        // empty, since its size is the divisor.
        buffer[(head + count) % buffer.size()] = v;
        ++count;
    }
    vint Pop() {
        const vint v = buffer[head];
        head = (head + 1) % buffer.size();
        --count;
        return v;
    }
};

// The modularity sum gain of step "move v to cluster D": 2m times the change.
double PlainGain(double toD, double loop, double own, double totD, double totOwn, double k,
                 double gamma, double m) {
    // inc is the growth of totD squared when k joins, dec the fall of totOwn squared when k
    // leaves. Two single vertices joined by a line of value 1 (m = 1, gamma = 1) give inc 3 and
    // dec 1, so the gain is (2 - 1.5) - (0 - 0.5) = 1, a change of 1 / 2m = 0.5.
    const double inc = 2 * totD * k + k * k;
    const double dec = 2 * totOwn * k - k * k;
    return ((toD + loop) * 2 - ((gamma * inc) / 2) / m) - (own * 2 - gamma * ((dec / 2) / m));
}

// The test is on m because a network without lines of one sign has m = 0 there, and its gain is
// then 0 / 0, not a number. That side must count as 0.
double SideShare(double weight, double gain, double m) {
    return m != 0 ? (weight * gain) / 2 / m : 0;
}

} // namespace

// One place more than n, as vertices and clusters count from 1. Sized for the largest graph, the
// arrays also serve smaller ones.
LocalMovingWork::LocalMovingWork(vint n) {
    const std::size_t size = VertexSlot(n) + 1;
    degree.assign(size, 0);
    total.assign(size, 0);
    negDegree.assign(size, 0);
    negTotal.assign(size, 0);
    neighbour.assign(size, Neighbour{});
    members.assign(size, 0);
    queue.assign(size, 0);
    renumber.assign(size, 0);
    queued.assign(size, 0);
    freeClusters.reserve(size);
}

LocalMovingResult RunLocalMoving(const LevelGraph& g, IntArray& P, const LocalMovingParams& params,
                                 LocalMovingWork& w, Random& random, const LevelSteps& steps,
                                 int level) {
    const vint n = g.n;
    const bool isSigned = params.quality == MovingQuality::SignedModularity;
    const bool vos = params.quality == MovingQuality::Vos;
    const double gamma = params.resolution, alpha = params.alpha;
    if (steps)
        steps({.kind = LevelStep::Kind::Begins, .level = level});
    random.SeedFromClock();

    // Only the places this graph uses are cleared. The neighbour slots need no clearing: w.visits
    // is not reset here, so stamps of earlier calls do not match.
    std::fill_n(w.degree.begin(), VertexSlot(n) + 1, 0.0);
    std::fill_n(w.total.begin(), VertexSlot(n) + 1, 0.0);
    std::fill_n(w.members.begin(), VertexSlot(n) + 1, 0);
    if (isSigned) {
        std::fill_n(w.negDegree.begin(), VertexSlot(n) + 1, 0.0);
        std::fill_n(w.negTotal.begin(), VertexSlot(n) + 1, 0.0);
    }
    vint C = n;
    // With singletons the highest label is taken as n without looking, but P must be filled all
    // the same, since it is read below.
    if (!params.singletons) {
        C = 0;
        for (vint v = 1; v <= n; ++v)
            C = std::max(C, P[v]);
    }
    // The numbers above C start as empty clusters. A gap below C is not found here and is not
    // offered as one.
    w.freeClusters.clear();
    for (vint c = C + 1; c <= n; ++c)
        w.freeClusters.push_back(c);

    // Degrees, totals and the starting quality; a line inside a cluster is
    // two entries, a loop one entry counting twice.
    double m = 0, mNeg = 0, inside = 0, negInside = 0;
    for (vint v = 1; v <= n; ++v) {
        const vint cv = P[v];
        ++w.members[VertexSlot(cv)];
        for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
            const vint u = g.to[static_cast<std::size_t>(e)];
            double x = g.w[static_cast<std::size_t>(e)];
            const bool negative = isSigned && !(x > 0);
            if (negative)
                x = -x;
            // A line of 3 and a loop of 2 add 3 + 3 + 4 = 10 to the degrees, and half of that, 5,
            // is the sum of line values in m.
            const double twice = u == v ? 2 * x : x;
            (negative ? w.negDegree : w.degree)[VertexSlot(v)] += twice;
            (negative ? mNeg : m) += twice / 2;
            if (P[u] == cv)
                (negative ? negInside : inside) += twice;
        }
        if (vos)
            w.total[VertexSlot(cv)] += (*params.sizes)[VertexSlot(v)];
        else {
            w.total[VertexSlot(cv)] += w.degree[VertexSlot(v)];
            if (isSigned)
                w.negTotal[VertexSlot(cv)] += w.negDegree[VertexSlot(v)];
        }
    }
    const double M = params.totalValue, T = params.totalStrength;
    double Q = 0;
    if (vos) {
        // Here the totals are sums of vertex sizes, and size times (size - 1) stands where
        // modularity has the squared total.
        double v2 = inside;
        for (vint c = 1; c <= C; ++c)
            v2 -= ((gamma * w.total[VertexSlot(c)]) / 2 / M) * (w.total[VertexSlot(c)] - 1);
        Q = T != 0 && M != 0 ? (v2 / 2) / T : 0;
    } else {
        // The two joined single vertices of the PlainGain example start at 0 - 0.5 - 0.5 = -1, so
        // Q = -0.5; after their move it is 0.
        double sum = inside, negSum = negInside;
        for (vint c = 1; c <= C; ++c) {
            if (m != 0)
                sum -= ((gamma * w.total[VertexSlot(c)] * w.total[VertexSlot(c)]) / 2) / m;
            if (isSigned && mNeg != 0)
                negSum -=
                    ((gamma * w.negTotal[VertexSlot(c)] * w.negTotal[VertexSlot(c)]) / 2) / mNeg;
        }
        if (isSigned)
            Q = SideShare(1 - alpha, sum, m) - SideShare(alpha, negSum, mNeg);
        else
            Q = m != 0 ? (sum / 2) / m : 0;
    }

    if (steps)
        steps({.kind = LevelStep::Kind::Moves, .level = level});
    VertexQueue queue{w.queue};
    {
        IntArray order = MakeIntArray(n);
        RandomPermutation(random, order, n);
        for (vint i = 1; i <= n; ++i) {
            queue.Push(order[i]);
            w.queued[VertexSlot(order[i])] = 1;
        }
    }
    // left counts the visits still due in this repetition. The queue holds at least that many
    // vertices, so a repetition is complete before the queue runs empty.
    std::int64_t repetitionLength = n, left = n;
    int r = 1;
    while (queue.count > 0 && r <= params.maxRepetitions) {
        // Told every 1024 visits: the listener reads the clock, which costs
        // more than a visit.
        if (steps && (w.visits & 1023) == 0)
            steps({.kind = LevelStep::Kind::Visits,
                   .level = level,
                   .repetition = r,
                   .percent = static_cast<double>(repetitionLength - left) /
                              static_cast<double>(repetitionLength) * 100});
        if (params.live && (w.visits & 1023) == 0)
            params.live();
        const vint v = queue.Pop();
        w.queued[VertexSlot(v)] = 0;
        const vint own = P[v];
        const vint group = params.within != nullptr ? (*params.within)[VertexSlot(v)] : 0;
        // The weights into each neighbouring cluster, collected by visit stamps.
        const std::int64_t visit = ++w.visits;
        double loop = 0, ownW = 0, negLoop = 0, negOwn = 0;
        w.met.clear();
        for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
            const vint u = g.to[static_cast<std::size_t>(e)];
            // Outside the group: never v's cluster, never a target.
            if (params.within != nullptr && (*params.within)[VertexSlot(u)] != group)
                continue;
            double x = g.w[static_cast<std::size_t>(e)];
            const bool negative = isSigned && !(x > 0);
            if (negative)
                x = -x;
            // The loop is counted in the own weight too, since u is in v's cluster. Adding it to
            // the target's weight in the gain makes it cancel, as a loop moves along with v.
            if (u == v)
                (negative ? negLoop : loop) += x;
            const vint d = P[u];
            if (d == own) {
                (negative ? negOwn : ownW) += x;
                continue;
            }
            LocalMovingWork::Neighbour& slot = w.neighbour[VertexSlot(d)];
            // An old stamp means the slot holds weights of an earlier visit; it is reset and the
            // cluster noted once. met keeps the neighbour u, and P[u] gives the cluster again, as
            // P does not change before the choice is made.
            if (slot.stamp != visit) {
                slot = {visit, 0, 0};
                w.met.push_back(u);
            }
            (negative ? slot.negWeight : slot.weight) += x;
        }
        const double k = vos ? (*params.sizes)[VertexSlot(v)] : w.degree[VertexSlot(v)];
        const double kNeg = isSigned ? w.negDegree[VertexSlot(v)] : 0;
        auto gainTo = [&](vint d, bool empty) {
            const double toD = empty ? 0 : w.neighbour[VertexSlot(d)].weight;
            const double totD = empty ? 0 : w.total[VertexSlot(d)];
            if (vos) {
                const double s = k, sd = totD, so = w.total[VertexSlot(own)];
                // The growth and fall of size times (size - 1): a vertex of size 1 joining a
                // cluster of size 2 takes it from 2 to 6, and inc = 4 + 1 - 1 = 4.
                const double inc = 2 * sd * s + s * s - s;
                const double dec = 2 * so * s - s * s - s;
                return (((toD + loop) * 2 - ((gamma * inc) / 2) / M) -
                        (ownW * 2 - ((gamma * dec) / 2) / M)) /
                       2 / T;
            }
            const double plus =
                PlainGain(toD, loop, ownW, totD, w.total[VertexSlot(own)], k, gamma, m);
            if (!isSigned)
                return plus;
            const double minus = PlainGain(empty ? 0 : w.neighbour[VertexSlot(d)].negWeight,
                                           negLoop, negOwn, empty ? 0 : w.negTotal[VertexSlot(d)],
                                           w.negTotal[VertexSlot(own)], kNeg, gamma, mNeg);
            return SideShare(1 - alpha, plus, m) - SideShare(alpha, minus, mNeg);
        };
        double best = -static_cast<double>(Infinity);
        vint target = own;
        for (vint u : w.met) {
            const vint d = P[u];
            const double gain = gainTo(d, false);
            // Among equal gains each later one replaces the choice with a coin toss. Staying is
            // not a candidate here; it is what happens when no gain exceeds Threshold.
            if (gain > best || (gain == best && random.NextDouble() > 0.5)) {
                target = d;
                best = gain;
            }
        }
        // An empty cluster is tried only when no neighbouring one brings a gain. For a vertex
        // already alone inc equals dec and the gain works out at 0, so it does not wander between
        // empty numbers.
        if (best <= Threshold && !w.freeClusters.empty()) {
            best = gainTo(0, true);
            if (best > Threshold) {
                target = w.freeClusters.back();
                w.freeClusters.pop_back();
            }
        }
        // target differs from own here: met leaves own out, and own still has v as a member, so it
        // cannot be among the free numbers.
        if (best > Threshold) {
            // The plain gain is 2m times the change and is scaled here; the other two come already
            // scaled.
            Q += vos || isSigned ? best : (best / 2) / m;
            if (vos) {
                w.total[VertexSlot(target)] += k;
                w.total[VertexSlot(own)] -= k;
            } else {
                w.total[VertexSlot(own)] -= k;
                w.total[VertexSlot(target)] += k;
                if (isSigned) {
                    w.negTotal[VertexSlot(own)] -= kNeg;
                    w.negTotal[VertexSlot(target)] += kNeg;
                }
            }
            // A cluster number is free once its last vertex has left; its
            // total may reach 0 earlier (vertices without lines).
            ++w.members[VertexSlot(target)];
            if (--w.members[VertexSlot(own)] == 0)
                w.freeClusters.push_back(own);
            // Without signs P[v] changes before the scan, so a loop finds v already in target and
            // does not queue it again. With signs it changes after the scan.
            if (!isSigned)
                P[v] = target;
            for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
                const vint u = g.to[static_cast<std::size_t>(e)];
                if (w.queued[VertexSlot(u)] != 0 ||
                    (params.within != nullptr && (*params.within)[VertexSlot(u)] != group))
                    continue;
                // A positive line draws u towards v's new cluster, so u is looked at again unless
                // it is there already. A negative line pushes u away, so u is looked at again
                // unless it is in the cluster v has left.
                const vint other = isSigned && g.w[static_cast<std::size_t>(e)] < 0 ? own : target;
                if (P[u] != other) {
                    queue.Push(u);
                    w.queued[VertexSlot(u)] = 1;
                }
            }
            P[v] = target;
        }
        if (--left == 0) {
            // The next repetition is as long as the queue is now: if the first pass over 5
            // vertices put 3 back, the second has 3 visits.
            left = repetitionLength = static_cast<std::int64_t>(queue.count);
            if (steps)
                steps({.kind = LevelStep::Kind::Repetition,
                       .level = level,
                       .repetition = r,
                       .percent = 100,
                       .quality = Q});
            ++r;
        }
    }
    // Whatever stays queued is left for no later call.
    while (queue.count > 0)
        w.queued[VertexSlot(queue.Pop())] = 0;

    LocalMovingResult result;
    result.repetitions = r - 1;
    std::fill_n(w.renumber.begin(), VertexSlot(n) + 1, 0);
    vint next = 0;
    for (vint v = 1; v <= n; ++v) {
        // Numbers are given in the order of first appearance: labels 4, 2, 4, 3 become 1, 2, 1, 3.
        vint& to = w.renumber[VertexSlot(P[v])];
        if (to == 0)
            to = ++next;
        P[v] = to;
    }
    result.clusters = next;
    result.quality = Q;
    if (steps)
        steps({.kind = LevelStep::Kind::Ends, .level = level, .quality = Q, .clusters = next});
    return result;
}

} // namespace vanzo
