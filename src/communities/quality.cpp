/*
 * Measures how well a partition fits a network, in three ways, and reports the result. Each
 * measure first renumbers the clusters to 1..K through QualityClusters, so that its totals can sit
 * in arrays indexed by cluster, then gathers those totals in passes over the lines. The two report
 * functions work on the session's current network and partition, write the report block, store the
 * value as the reported constant and log the command.
 */
#include "communities/quality.h"

#include "analysis/partition_indices.h"
#include "core/base/vertex_array.h"
#include "core/model/drawing_walks.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

#include <cmath>
#include <cstdlib>

namespace vanzo {

namespace {

// The sum over clusters of 2 in - gamma tot^2 / 2m, as the quality adds it.
double ModularitySum(const RealArray& tot, const RealArray& in, vint k, double gamma, double m) {
    double q = 0;
    // A line inside a cluster adds its value twice to tot, once for each end, but once to in,
    // hence the factor 2 here.
    for (vint c = 1; c <= k; ++c)
        q += 2 * in[VertexSlot(c)] - ((gamma * tot[VertexSlot(c)] * tot[VertexSlot(c)]) / 2) / m;
    return q;
}

} // namespace

// Clusters 5, 0, missing, 5 become 1, 2, 3, 1 and the result is 3. The missing ones are moved to k
// + 1 after the renumbering, so they take the last number wherever they occur.
vint QualityClusters(const clu1& partition, IntArray& cluster) {
    const vint n = partition.dimen;
    cluster = MakeIntArray(n);
    const vint k = RenumberClusters(partition.p, cluster, n, true) - 1;
    bool missing = false;
    for (vint v = 1; v <= n; ++v)
        if (cluster[v] >= MissingValue) {
            cluster[v] = k + 1;
            missing = true;
        }
    return missing ? k + 1 : k;
}

QualityResult ComputeModularity(const net1& net, const clu1& partition, double resolution) {
    IntArray c;
    QualityResult r;
    r.clusters = QualityClusters(partition, c);
    RealArray tot(VertexSlot(r.clusters) + 1, 0.0), in(VertexSlot(r.clusters) + 1, 0.0);
    double m = 0;
    ForEachLine(net, [&](const lines& l) {
        const vint a = c[l.i], b = c[l.j];
        m += l.val;
        tot[VertexSlot(a)] += l.val;
        tot[VertexSlot(b)] += l.val;
        if (a == b)
            in[VertexSlot(a)] += l.val;
    });
    // The cluster count is already set, so it is returned even when the value stays 0.
    if (m == 0)
        return r;
    r.value = (ModularitySum(tot, in, r.clusters, resolution, m) / 2) / m;
    return r;
}

QualityResult ComputeSignedModularity(const net1& net, const clu1& partition, double resolution,
                                      double alpha) {
    IntArray c;
    QualityResult r;
    r.clusters = QualityClusters(partition, c);
    const std::size_t k = VertexSlot(r.clusters) + 1;
    RealArray posTot(k, 0.0), posIn(k, 0.0), negTot(k, 0.0), negIn(k, 0.0);
    double mPos = 0, mNeg = 0;
    ForEachLine(net, [&](const lines& l) {
        const vint a = c[l.i], b = c[l.j];
        // A line of value 0 falls on the negative side with weight 0 and changes no total.
        const bool positive = l.val > 0;
        const double w = positive ? l.val : -l.val;
        RealArray& tot = positive ? posTot : negTot;
        (positive ? mPos : mNeg) += w;
        tot[VertexSlot(a)] += w;
        tot[VertexSlot(b)] += w;
        if (a == b)
            (positive ? posIn : negIn)[VertexSlot(a)] += w;
    });
    // Both signs must occur: with lines of one sign only, the value stays 0.
    if (mPos == 0 || mNeg == 0)
        return r;
    const double qPos = (ModularitySum(posTot, posIn, r.clusters, resolution, mPos) / 2) / mPos;
    const double qNeg = (ModularitySum(negTot, negIn, r.clusters, resolution, mNeg) / 2) / mNeg;
    // Negative lines inside clusters lower the value. With alpha 0.5, qPos 0.4 and qNeg -0.2 the
    // result is 0.2 + 0.1 = 0.3.
    r.value = (1 - alpha) * qPos - alpha * qNeg;
    return r;
}

QualityResult ComputeVosQuality(const net1& net, const clu1& partition, double resolution) {
    IntArray c;
    QualityResult r;
    r.clusters = QualityClusters(partition, c);
    const vint n = partition.dimen;
    std::vector<vint> size(VertexSlot(r.clusters) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        ++size[VertexSlot(c[v])];
    RealArray d(VertexSlot(n) + 1, 0.0);
    double m = 0;
    ForEachLine(net, [&](const lines& l) {
        d[VertexSlot(l.i)] += l.val;
        d[VertexSlot(l.j)] += l.val;
        m += l.val;
    });
    double t = 0, inside = 0;
    // The strengths need the finished vertex sums, so the lines are walked a second time.
    ForEachLine(net, [&](const lines& l) {
        const double dd = d[VertexSlot(l.i)] * d[VertexSlot(l.j)];
        // A line at a vertex whose values cancel out has no strength.
        const double strength =
            dd != 0 ? std::abs(l.val) / d[VertexSlot(l.i)] / d[VertexSlot(l.j)] : 0;
        t += strength;
        if (c[l.i] == c[l.j])
            inside += strength;
    });
    if (m == 0 || t == 0)
        return r;
    double v = 2 * inside;
    for (vint k = 1; k <= r.clusters; ++k) {
        const double sz = static_cast<double>(size[VertexSlot(k)]);
        v -= ((resolution * sz * (sz - 1)) / 2) / m;
    }
    r.value = (v / 2) / t;
    return r;
}

vint ReportModularity(Session& s, double resolution, double alpha) {
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    // The sign test decides the heading, the measure and whether alpha is reported, so it is made
    // once for all three.
    const bool isSigned = HasNegativeLine(net);
    const std::string numbers = IntToString(net.oznaka_tabele) + " according to Partition C" +
                                IntToString(part.oznaka_tabele);
    BeginCommand(
        s, std::string(isSigned ? "Modularity of Signed Network N" : "Modularity of Network N") +
               numbers);
    const QualityResult r = isSigned ? ComputeSignedModularity(net, part, resolution, alpha)
                                     : ComputeModularity(net, part, resolution);
    if (isSigned)
        ReportLine(s, " Importance of Neg/Pos Modularity (Alpha): " + RealToString(alpha, 0, 6));
    ReportLine(s, " Resolution: " + RealToString(resolution, 0, 6));
    ReportLine(s, " Modularity: " + RealToString(r.value, 0, 6));
    ReportLine(s, " Number of Clusters: " + IntToString(r.clusters));
    s.ReportedConstant = s.ReportedConstants[0] = r.value;
    // The log keeps the resolution with 10 decimals, against 6 in the report.
    s.Hooks.Log(ModularityInfoCode.Head(IntToString(net.oznaka_tabele)) +
                IntToString(net.oznaka_tabele) + " " + IntToString(part.oznaka_tabele) + " " +
                RealToString(resolution, 0, 10) + " " + RealToString(alpha, 0, 6) + " (" +
                IntToString(net.dimen) + ")");
    EndCommandWithTime(s);
    return r.clusters;
}

// Follows the same steps as ReportModularity, without alpha, and shows the value with 10 decimals
// instead of 6.
vint ReportVosQuality(Session& s, double resolution) {
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    BeginCommand(s, "VOS Quality of Network N" + IntToString(net.oznaka_tabele) +
                        " according to Partition C" + IntToString(part.oznaka_tabele));
    const QualityResult r = ComputeVosQuality(net, part, resolution);
    ReportLine(s, " Resolution: " + RealToString(resolution, 0, 6));
    ReportLine(s, " VOS Quality: " + RealToString(r.value, 0, 10));
    ReportLine(s, " Number of Clusters: " + IntToString(r.clusters));
    s.ReportedConstant = s.ReportedConstants[0] = r.value;
    s.Hooks.Log(VosQualityInfoCode.Head(IntToString(net.oznaka_tabele)) +
                IntToString(net.oznaka_tabele) + " " + IntToString(part.oznaka_tabele) + " " +
                RealToString(resolution, 0, 10) + SizeText(net.dimen));
    EndCommandWithTime(s);
    return r.clusters;
}

} // namespace vanzo
