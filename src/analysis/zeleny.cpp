/*
 * Computes the score and deviation of each cluster and of the whole network, then reports them and
 * stores them as vectors. The command first finds the range of cluster numbers and checks memory
 * for it, and only then calls ComputeZelenyScores, whose arrays are indexed by cluster number
 * minus the lowest one. Both parts use the same Range and PerPair helpers, so a cluster and the
 * network are averaged by one rule.
 */
#include "analysis/zeleny.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// An empty partition leaves lo above hi, so callers must deal with that case before they subtract
// the two.
void Range(const clu1& partition, vint& lo, vint& hi) {
    lo = Infinity;
    hi = -Infinity;
    for (vint v = 1; v <= partition.dimen; ++v) {
        lo = std::min(lo, partition.p[VertexSlot(v)]);
        hi = std::max(hi, partition.p[VertexSlot(v)]);
    }
}

// sum / (size (size - 1)) for clusters of at least two vertices, else 0.
double PerPair(double sum, double size) {
    // The size is tested before dividing, since sizes 0 and 1 make the divisor 0. A sum of 4 over
    // 3 vertices gives 4 / (3 x 2) = 0.667.
    return size >= 2 ? sum / (size * (size - 1)) : 0;
}

std::string Value(double x) {
    return RealToString(x, 9, 5);
}

} // namespace

// The partition must have an entry for every vertex of the network, since it is read at each
// vertex and at both ends of each line.
ZelenyScores ComputeZelenyScores(const net1& net, const clu1& partition) {
    ZelenyScores z;
    const vint n = net.dimen;
    const double nn = static_cast<double>(n);
    double total = 0;
    double m = 0;
    ForEachLine(net, [&](const lines& line) {
        total += line.val;
        m += 1;
    });
    // A network of one vertex has no pairs: its figures are 0, as those of
    // a one-vertex cluster are.
    z.networkScore = PerPair(total, nn);
    double deviation = 0;
    ForEachLine(net, [&](const lines& line) { deviation += std::abs(z.networkScore - line.val); });
    // The pairs without a line have value 0 and so deviate by the score itself. With 3 vertices
    // and lines of 2 and 4 the score is 6 / 6 = 1; the lines deviate by 1 + 3, the 4 pairs left by
    // 1 each, and the result is 8 / 6 = 1.333.
    z.networkDeviation = PerPair(deviation + (nn * (nn - 1) - m) * std::abs(z.networkScore), nn);

    Range(partition, z.lo, z.hi);
    if (n == 0)
        z.lo = z.hi = 0;
    // Numbers in the range that no vertex uses get entries too: clusters 3 and 5 give k = 3, with
    // size and score 0 at index 1 for number 4.
    const std::size_t k = VertexSlot(z.hi - z.lo + 1);
    z.size.assign(k, 0);
    z.score.assign(k, 0);
    z.deviation.assign(k, 0);
    std::vector<double> inside(k, 0);
    for (vint v = 1; v <= n; ++v)
        ++z.size[VertexSlot(partition.p[VertexSlot(v)] - z.lo)];
    // Gives the index of the cluster holding both ends, or -1 for a line between clusters, which
    // counts in the network figures only.
    auto clusterOf = [&](const lines& line) -> std::ptrdiff_t {
        const vint a = partition.p[VertexSlot(line.i)];
        return a == partition.p[VertexSlot(line.j)] ? static_cast<std::ptrdiff_t>(a - z.lo) : -1;
    };
    ForEachLine(net, [&](const lines& line) {
        if (const std::ptrdiff_t c = clusterOf(line); c >= 0)
            z.score[VertexSlot(c)] += line.val;
    });
    // The sums must become averages before the next pass over the lines, which measures each line
    // against the finished score of its cluster.
    for (std::size_t c = 0; c < k; ++c)
        z.score[c] = PerPair(z.score[c], static_cast<double>(z.size[c]));
    ForEachLine(net, [&](const lines& line) {
        if (const std::ptrdiff_t c = clusterOf(line); c >= 0) {
            inside[VertexSlot(c)] += 1;
            z.deviation[VertexSlot(c)] += std::abs(line.val - z.score[VertexSlot(c)]);
        }
    });
    // Same rule as for the network, with the pairs inside the cluster that have no line deviating
    // by its score.
    for (std::size_t c = 0; c < k; ++c) {
        const double size = static_cast<double>(z.size[c]);
        z.deviation[c] =
            PerPair(z.deviation[c] + (size * (size - 1) - inside[c]) * std::abs(z.score[c]), size);
    }
    return z;
}

bool ZelenyIndicesCommand(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const clu1& partition = *s.CurrentPartition;
    vint lo = 0, hi = 0;
    Range(partition, lo, hi);
    // The vectors are indexed by the range of cluster numbers, which the
    // data decide (a missing value widens it to the infinity constant).
    const std::int64_t range = partition.dimen > 0 ? static_cast<std::int64_t>(hi - lo) + 1 : 1;
    // The check comes before the command begins or a vector is made, so a refusal leaves nothing
    // to undo. Cluster numbers 3..10 ask for 8 entries.
    if (!CheckMemoryFor(s, range, 2 * static_cast<std::int64_t>(sizeof(double) + sizeof(vint)),
                        "Not enough memory for Vectors of dimension " + IntToString(range) + "."))
        return false;
    BeginCommandWithoutWorking(s, "Zeleny Indices");
    const ZelenyScores z = ComputeZelenyScores(net, partition);
    const vint k = z.hi - z.lo + 1;
    NewVector(s, s.VectorList, s.CurrentVector, k);
    // This reference is taken before the second NewVector, after which CurrentVector stands for
    // the deviations.
    vec& score = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, k);
    vec& deviation = *s.CurrentVector;
    // Vectors count from 1 and the score arrays from 0, so entry c belongs to cluster number lo +
    // c - 1.
    for (vint c = 1; c <= k; ++c) {
        score.p[VertexSlot(c)] = z.score[VertexSlot(c - 1)];
        deviation.p[VertexSlot(c)] = z.deviation[VertexSlot(c - 1)];
    }

    const std::string rule = " " + std::string(63, '-');
    ReportLine(s, "");
    ReportLine(s, " Sm: Score");
    ReportLine(s, " Dm: Deviation of Score");
    ReportLine(s, "");
    ReportLine(s, " Cluster  Size   Sm        Dm        Sm-Dm     Sm+Dm     AbsDiff");
    ReportLine(s, rule);
    // Unused numbers inside the range take part in the minimum and maximum, so the smallest size
    // can be 0.
    vint minSize = net.dimen, maxSize = 0;
    double minScore = static_cast<double>(Infinity), maxScore = -static_cast<double>(Infinity);
    double minDev = minScore, maxDev = maxScore;
    double sumScore = 0, sumDev = 0;
    for (vint c = z.lo; c <= z.hi; ++c) {
        const std::size_t i = VertexSlot(c - z.lo);
        const double sm = z.score[i], dm = z.deviation[i];
        // The last column is the width of the interval before it, (Sm + Dm) - (Sm - Dm) = 2 Dm: a
        // score of 1 with deviation 0.5 prints 0.5, 1.5 and 1.
        ReportLine(s, IntToStringWidth(c, 7) + ". " + IntToStringWidth(z.size[i], 6) + " " +
                          Value(sm) + " " + Value(dm) + " " + Value(sm - dm) + " " +
                          Value(sm + dm) + " " + Value(2 * dm));
        minSize = std::min(minSize, z.size[i]);
        maxSize = std::max(maxSize, z.size[i]);
        minScore = std::min(minScore, sm);
        maxScore = std::max(maxScore, sm);
        minDev = std::min(minDev, dm);
        maxDev = std::max(maxDev, dm);
        sumScore += sm;
        sumDev += dm;
    }
    ReportLine(s, rule);
    ReportLine(s, " Sum    " + IntToStringWidth(net.dimen, 6) + " " + Value(sumScore) + " " +
                      Value(sumDev));
    ReportLine(s, " Min    " + IntToStringWidth(minSize, 6) + " " + Value(minScore) + " " +
                      Value(minDev));
    ReportLine(s, " Max    " + IntToStringWidth(maxSize, 6) + " " + Value(maxScore) + " " +
                      Value(maxDev));
    ReportLine(s, "");
    const double g = z.networkScore, l = z.networkDeviation;
    ReportLine(s, " Network" + IntToStringWidth(net.dimen, 6) + " " + Value(g) + " " + Value(l) +
                      " " + Value(g - l) + " " + Value(g + l) + " " + Value(2 * l));
    ReportLine(s, "");

    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string tail = " in N" + netNumber + " according to C" +
                             IntToString(partition.oznaka_tabele) + " (" + IntToString(k) + ")";
    score.vsebina = IntToString(score.oznaka_tabele) + ". Score (Zeleny)" + tail;
    deviation.vsebina =
        IntToString(deviation.oznaka_tabele) + ". Deviation (Zeleny) of Score" + tail;
    // The line's head carries the number of the deviation vector, the one left current.
    AppendLogLine(s, ZelenyIndicesCode.Head(IntToString(deviation.oznaka_tabele)) + netNumber +
                         " " + IntToString(partition.oznaka_tabele) + " (" + IntToString(k) + ")");
    EndCommand(s);
    return true;
}

} // namespace vanzo
