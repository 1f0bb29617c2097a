/*
 * Turns the network's lines into a symmetric distance matrix and shortens closed tours over it by
 * three-link exchanges. One Tour carries matrix, order and successors through the repetitions:
 * each sets an order, ImproveTourThreeOpt links it into a cycle, exchanges there and writes order
 * and length back. The shortest order is kept apart and, without the additional vertices, fills
 * the new permutation.
 */
#include "communities/travelling_salesman.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

constexpr std::int64_t ProgressMilliseconds = 10000;

// The two reconnections of a 3-opt move that removes a - a', b - b', c - c':
// reversing the path c' ... a (b - a, c - a', c' - b'), or moving the
// segment a' ... b between c and c' (a - b', c - a', b - c').
enum class ThreeOptMove { ReversePath, MoveSegment };

} // namespace

double Tour::LengthOfOrder() const {
    if (size < 1)
        return 0;
    // The closing link back to the start is counted first; a tour of one vertex therefore counts
    // its diagonal value.
    double sum = D(order[size], order[1]);
    for (vint i = 1; i < size; ++i)
        sum += D(order[i], order[i + 1]);
    return sum;
}

// The order must hold each vertex 1..n once and D must be symmetric: a gain counts three links
// only, so a reversed path has to keep its length. Old successors are overwritten.
void ImproveTourThreeOpt(Tour& t) {
    const vint n = t.size;
    t.length = t.LengthOfOrder();
    if (n < 1)
        return;
    for (vint i = 1; i <= n; ++i)
        t.successor[t.order[i]] = i < n ? t.order[i + 1] : t.order[1];
    std::vector<vint> seq(VertexSlot(n));
    for (;;) {
        double bestGain = 0;
        vint ba = 0, bb = 0, bc = 0;
        ThreeOptMove bestMove = ThreeOptMove::ReversePath;
        vint a = 1;
        // Every vertex serves once as a, because the path that ReversePath turns round ends at a.
        for (vint round = 0; round < n; ++round, a = t.successor[a]) {
            // The cycle from a: seq[0] = a, seq[1] = a', ...
            seq[0] = a;
            for (vint p = 1; p < n; ++p)
                seq[VertexSlot(p)] = t.successor[seq[VertexSlot(p - 1)]];
            const vint a1 = seq[1];
            // The bounds keep b' and c apart and c' before a: n = 5 leaves only i = 1, j = 3, and
            // n = 4 leaves nothing. At i = 1, b is a' itself, so ReversePath puts a - a' back and
            // exchanges just two links.
            for (vint i = 1; i <= n - 4; ++i) {
                const vint b = seq[VertexSlot(i)], b1 = seq[VertexSlot(i + 1)];
                for (vint j = i + 2; j <= n - 2; ++j) {
                    const vint c = seq[VertexSlot(j)], c1 = seq[VertexSlot(j + 1)];
                    const double removed = t.D(a, a1) + t.D(b, b1) + t.D(c, c1);
                    const double gain0 = removed - (t.D(b, a) + t.D(c, a1) + t.D(c1, b1));
                    const double gain1 = removed - (t.D(a, b1) + t.D(c, a1) + t.D(b, c1));
                    const ThreeOptMove move =
                        gain1 > gain0 ? ThreeOptMove::MoveSegment : ThreeOptMove::ReversePath;
                    const double gain = std::max(gain0, gain1);
                    // The strict comparison keeps the first of equally good exchanges.
                    if (gain > 0 && gain > bestGain) {
                        bestGain = gain;
                        ba = a;
                        bb = b;
                        bc = c;
                        bestMove = move;
                    }
                }
            }
        }
        if (!(bestGain > 0))
            break;
        // All three old successors are read before any is overwritten. In the cycle 1 2 3 4 5 with
        // a = 1, b = 2, c = 4, MoveSegment gives 1 3 4 2 5 and ReversePath gives 1 5 3 4 2.
        const vint a1 = t.successor[ba], b1 = t.successor[bb], c1 = t.successor[bc];
        if (bestMove == ThreeOptMove::MoveSegment) {
            t.successor[ba] = b1;
            t.successor[bb] = c1;
            t.successor[bc] = a1;
        } else {
            // Reverse the path c' ... a, then link b - a, c' - b', c - a'.
            std::vector<vint> path;
            // The path is collected first, since turning the links round destroys the successors
            // it is followed by.
            for (vint v = c1;; v = t.successor[v]) {
                path.push_back(v);
                if (v == ba)
                    break;
            }
            for (std::size_t k = path.size() - 1; k >= 1; --k)
                t.successor[path[k]] = path[k - 1];
            t.successor[bb] = ba;
            t.successor[c1] = b1;
            t.successor[bc] = a1;
        }
        t.length -= bestGain;
    }
    t.order[1] = 1;
    for (vint k = 1; k < n; ++k)
        t.order[k + 1] = t.successor[t.order[k]];
    // Recounted, so the reported length is the tour's own sum.
    t.length = t.LengthOfOrder();
}

bool RunTravellingSalesman(Session& s, Random& random, const TspOptions& o) {
    const net1& net = *s.CurrentNetwork;
    const clu1& start = *s.CurrentPermutation;
    const vint n = net.dimen;
    const vint N = n + static_cast<vint>(std::max<std::int64_t>(o.additional, 0));
    // The product is formed in 64 bits: 100000 x 100000 would not fit a 32-bit vint. A refusal
    // comes before anything is reported or appended.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(N) * N, sizeof(double),
                        "Not enough memory for the matrix of " + IntToString(N) + " x " +
                            IntToString(N) + " distances."))
        return false;
    random.SeedFromClock();
    const std::string rule(33, '-');
    BeginCommand(s, "Travelling Salesman Problem");
    ReportLine(s, rule);
    ReportLine(s, "Diagonal Value: " + IntToString(o.diagonal));
    ReportLine(s, "Number of Additional Vertices: " + IntToString(o.additional));
    ReportLine(s, "Value of Additional Lines: " + IntToString(o.additionalValue));
    ReportLine(s, "Change Line Value 0 to: " + IntToString(o.zeroValue));
    ReportLine(s, rule);
    const std::int64_t startTime = RunClock(s).MonotonicMilliseconds();

    Tour t;
    t.size = N;
    t.distance.assign(VertexSlot(N) * VertexSlot(N), 0.0);
    // Same layout as Tour::D: with N = 5, cell(2, 3) is entry 1 * 5 + 2 = 7.
    auto cell = [&](vint u, vint w) -> double& {
        return t.distance[VertexSlot(u - 1) * VertexSlot(N) + VertexSlot(w - 1)];
    };
    ForEachLine(net, [&](const lines& l) {
        const vint from = ArcTail(net, &l), to = ArcHead(net, &l);
        // Parallel lines add up; an edge counts in both directions, but a loop only once.
        cell(from, to) += l.val;
        if (l.edge && from != to)
            cell(to, from) += l.val;
    });
    // The larger direction wins: 3 one way and 5 back give 5 both ways. This precedes the filling
    // of zeros, or a zeroValue of 9 would displace a lone arc of 3.
    for (vint u = 1; u <= n; ++u)
        for (vint w = u + 1; w <= n; ++w)
            cell(u, w) = cell(w, u) = std::max(cell(u, w), cell(w, u));
    for (vint u = 1; u <= N; ++u)
        for (vint w = 1; w <= N; ++w)
            if (u != w && cell(u, w) == 0)
                cell(u, w) = static_cast<double>(o.zeroValue);
    for (vint u = 1; u <= N; ++u)
        if (cell(u, u) == 0)
            cell(u, u) = static_cast<double>(o.diagonal);
    // Set after the zeros are replaced, so an additionalValue of 0 stays 0. Additional vertices
    // are also this far from each other.
    for (vint e = n + 1; e <= N; ++e)
        for (vint u = 1; u <= N; ++u)
            if (u != e)
                cell(e, u) = cell(u, e) = static_cast<double>(o.additionalValue);

    t.order = MakeIntArray(N);
    t.successor = MakeIntArray(N);
    // The starting permutation is read as position to vertex; the additional vertices follow at
    // the end.
    for (vint i = 1; i <= n; ++i)
        t.order[i] = start.p[VertexSlot(i)];
    for (vint e = n + 1; e <= N; ++e)
        t.order[e] = e;
    IntArray best = t.order;
    // The starting order is the first record, so without a strictly shorter tour it is also the
    // result.
    double bestLength = t.LengthOfOrder();
    ReportLine(s, " Starting value: " + RealToString(bestLength, 0, 4));
    for (std::int64_t r = 1; r <= o.repetitions; ++r) {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        // Looked at only between repetitions, so one long repetition reports nothing while it
        // runs.
        if (now - s.LastProgressTime > ProgressMilliseconds) {
            ReportLine(
                s, " " +
                       IntToString(static_cast<std::int64_t>(std::nearbyint(
                           100.0 * static_cast<double>(r) / static_cast<double>(o.repetitions)))) +
                       "% finished. Time spent: " + ElapsedTimeText(now - startTime).substr(0, 50));
            s.LastProgressTime = now;
        }
        // The first repetition improves the given permutation itself; later ones start from a
        // shuffled order.
        if (r > 1)
            Shuffle(random, t.order, N);
        ImproveTourThreeOpt(t);
        if (t.length < bestLength) {
            bestLength = t.length;
            best = t.order;
            ReportLine(s, " Repetition: " + IntToString(r) +
                              ". New minimum: " + RealToString(bestLength, 0, 4));
        }
    }
    // The references net and start were taken before this call, so the texts below can still name
    // the starting permutation once the new one is current.
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& result = *s.CurrentPermutation;
    vint at = 0;
    // Dropping the additional vertices closes the gaps: with n = 4, the order 1 3 5 2 4 becomes 1
    // 3 2 4.
    for (vint i = 1; i <= N; ++i)
        if (best[i] <= n)
            result.p[VertexSlot(++at)] = best[i];
    const std::string number = IntToString(result.oznaka_tabele);
    result.vsebina = number + ". Travelling Salesman Problem of N" +
                     IntToString(net.oznaka_tabele) + " starting with P" +
                     IntToString(start.oznaka_tabele) + " (" + IntToString(n) + ")";
    // The numbers follow the order of the command's grammar, for example P 5 TSP 2 3
    // [1,10000,0,10000,0] (34).
    s.Hooks.Log(TravellingSalesmanCode.Head(number) + IntToString(net.oznaka_tabele) + " " +
                IntToString(start.oznaka_tabele) + " [" + IntToString(o.repetitions) + "," +
                IntToString(o.diagonal) + "," + IntToString(o.additional) + "," +
                IntToString(o.additionalValue) + "," + IntToString(o.zeroValue) + "] (" +
                IntToString(n) + ")");
    ReportLine(s, " Minimum: " + RealToString(bestLength, 0, 4));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
