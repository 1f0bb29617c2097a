/*
 * Propagates quantities through an acyclic network by visiting the vertices in topological order,
 * so that whatever a vertex receives from its predecessors is final when it is used. One
 * computation spreads a unit of flow from the sources and derives a value per line; the other
 * follows each gene from its carriers and averages it over the entering lines. The compute
 * functions leave the session alone. The commands run them first, give up when the network has a
 * cycle, and only then create vectors, partitions or networks, titles and the log line.
 */
#include "analysis/probabilistic_flow.h"

#include "analysis/acyclic.h"
#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <set>

namespace vanzo {

namespace {

// visit(u, line) for the lines entering v.
template <class F> void EnteringLines(const net1& net, vint v, F f) {
    // The callback runs once per entering line, not once per neighbour, so parallel lines from the
    // same vertex each contribute.
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, InputMode)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, InputMode)))
        f(OtherEnd(line, v), line);
}

} // namespace

bool ComputeFlows(const net1& net, RealArray& flow, std::vector<double>& shares) {
    const vint n = net.dimen;
    IntArray order(VertexSlot(n) + 1, 0);
    // On a cycle both outputs keep what the caller passed in.
    if (!ComputeTopologicalOrder(net, order))
        return false;
    IntArray outDegree;
    IntArray inDegree;
    DegreesByDirection(net, outDegree, OutputMode);
    DegreesByDirection(net, inDegree, InputMode);
    flow.assign(VertexSlot(n) + 1, 0.0);
    vint sources = 0;
    // Counting stops at the first vertex with an entering line, so this relies on the order
    // listing the sources first. A source placed later would receive no flow.
    while (sources < n && inDegree[VertexSlot(order[VertexSlot(sources + 1)])] == 0)
        ++sources;
    // With 4 sources each starts at 0.25. In an empty network sources is 0, but then the loop body
    // does not run and nothing is divided.
    for (vint p = 1; p <= sources; ++p)
        flow[VertexSlot(order[VertexSlot(p)])] = 1.0 / static_cast<double>(sources);
    for (vint p = sources + 1; p <= n; ++p) {
        const vint v = order[VertexSlot(p)];
        // The order puts u before v, so its flow is complete here. A tail with flow 0.5 and two
        // leaving arcs passes 0.25 along each of them.
        EnteringLines(net, v, [&](vint u, const lines*) {
            flow[VertexSlot(v)] +=
                flow[VertexSlot(u)] / static_cast<double>(outDegree[VertexSlot(u)]);
        });
    }
    // The flow of a tail is final before any of its arcs is taken, so an
    // arc's share is its tail's flow split evenly.
    shares.clear();
    // Shares are appended in the order of ForEachLine; the command later hands them back to the
    // lines by position alone.
    ForEachLine(net, [&](const lines& line) {
        vint u = 0;
        vint w = 0;
        LineEnds(net, &line, u, w);
        shares.push_back(flow[VertexSlot(u)] / static_cast<double>(outDegree[VertexSlot(u)]));
    });
    return true;
}

bool ProbabilisticFlowCommand(Session& s, bool asNewNetwork) {
    BeginCommand(s, "Probabilistic Flow");
    RealArray flow;
    std::vector<double> shares;
    // Tested before anything is created, so a cyclic network leaves no empty vector behind. The
    // frame is open already and has to be closed on this way out too.
    if (!ComputeFlows(*s.CurrentNetwork, flow, shares)) {
        EndCommandWithTime(s);
        return false;
    }
    const vint n = s.CurrentNetwork->dimen;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    // The source's number is read before EnlargeNetwork, which is handed the session's current
    // network and may replace it. For the same reason net is bound only afterwards.
    const std::int32_t c = s.CurrentNetwork->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, s.CurrentNetwork, 0, true);
    net1& net = *s.CurrentNetwork;
    for (vint i = 1; i <= n; ++i)
        v.p[VertexSlot(i)] = flow[VertexSlot(i)];
    std::size_t k = 0;
    // Pairing by k needs this walk to meet the lines in the same order as the walk in
    // ComputeFlows.
    ForEachLine(net, [&](lines& line) { line.val = shares[k++]; });
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string cText = IntToString(c);
    AppendLogLine(s, ProbabilisticFlowCode.Head(number) + cText + " " + (asNewNetwork ? "1" : "0") +
                         SizeText(n));
    v.vsebina = number + ". Probabilistic Flow in N" + cText + SizeText(n);
    net.vsebina =
        IntToString(net.oznaka_tabele) + ". Probabilistic Flow in N" + cText + SizeText(n);
    EndCommandWithTime(s);
    return true;
}

GeneticFounders ComputeGeneticFounders(const net1& net, const IntArray& classes) {
    const vint n = net.dimen;
    GeneticFounders f;
    f.order.assign(VertexSlot(n) + 1, 0);
    // On a cycle the result has acyclic false, and inDegree and gene are still empty, so callers
    // must test the flag first.
    if (!ComputeTopologicalOrder(net, f.order))
        return f;
    f.acyclic = true;
    DegreesByDirection(net, f.inDegree, InputMode);
    f.gene.assign(VertexSlot(n) + 1, 0);
    std::set<vint> distinct;
    // Classes of 0 or below mark no gene. Three first vertices of classes 3, 3 and 5 give two
    // distinct genes.
    for (vint v = 1; v <= n; ++v)
        if (f.inDegree[VertexSlot(v)] == 0 && classes[VertexSlot(v)] > 0) {
            f.gene[VertexSlot(v)] = classes[VertexSlot(v)];
            distinct.insert(f.gene[VertexSlot(v)]);
        }
    f.genes = distinct.size();
    return f;
}

// Makes one pass over the order per gene, then compares the genes vertex by vertex. A network with
// vertices needs at least one gene, because the comparison starts by reading influence[0]; the
// command returns earlier when there is none.
GeneticStructure ComputeGeneInfluence(const net1& net, const GeneticFounders& founders) {
    const vint n = net.dimen;
    const IntArray& order = founders.order;
    const IntArray& inDegree = founders.inDegree;
    // A working copy: each pass zeroes the carriers of its gene, so later carriers of the same
    // gene do not start a second pass.
    IntArray gene = founders.gene;
    GeneticStructure r;
    for (vint v = 1; v <= n; ++v) {
        const vint g = gene[VertexSlot(v)];
        if (g <= 0)
            continue;
        RealArray x(VertexSlot(n) + 1, 0.0);
        for (vint p = 1; p <= n; ++p) {
            const vint w = order[VertexSlot(p)];
            // Carriers are set to 1 and the rest average values already final in this order: two
            // entering lines from vertices with 1 and 0 give 0.5. A first vertex without this gene
            // matches neither branch and stays 0, which also keeps the division away from a zero
            // degree.
            if (gene[VertexSlot(w)] == g) {
                x[VertexSlot(w)] = 1;
                gene[VertexSlot(w)] = 0;
            } else if (inDegree[VertexSlot(w)] > 0) {
                double sum = 0;
                EnteringLines(net, w, [&](vint u, const lines*) { sum += x[VertexSlot(u)]; });
                x[VertexSlot(w)] = sum / static_cast<double>(inDegree[VertexSlot(w)]);
            }
        }
        r.influence.push_back(std::move(x));
        r.geneOf.push_back(g);
    }
    r.dominant.assign(VertexSlot(n) + 1, 0);
    r.share.assign(VertexSlot(n) + 1, 0.0);
    for (vint v = 1; v <= n; ++v) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < r.influence.size(); ++k)
            if (r.influence[k][VertexSlot(v)] > r.influence[best][VertexSlot(v)])
                best = k;
        const double x = r.influence[best][VertexSlot(v)];
        r.dominant[VertexSlot(v)] = x > 0 ? r.geneOf[best] : 0;
        r.share[VertexSlot(v)] = x > 0 ? x : 0;
    }
    return r;
}

GeneticResult GeneticStructureCommand(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const clu1& genes = *s.CurrentPartition;
    const vint n = net.dimen;
    // Runs before the frame is opened, so the cyclic case returns with no frame to close, leaving
    // the message to the caller.
    const GeneticFounders founders = ComputeGeneticFounders(net, genes.p);
    if (!founders.acyclic)
        return GeneticNotAcyclic;
    BeginCommand(s, "Genetic Structure");
    if (founders.genes == 0) {
        ShowWarning(s, "No first vertex selected in the Partition.");
        EndCommandWithTime(s);
        return GeneticNoGene;
    }
    // One vector of n reals per gene: checked before any is made.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(founders.genes),
                        static_cast<std::int64_t>(n + 1) *
                            static_cast<std::int64_t>(sizeof(double)),
                        "Not enough memory for the gene vectors!")) {
        EndCommandWithTime(s);
        // Shares its result with the case of no gene; to the caller both mean that nothing was
        // made.
        return GeneticNoGene;
    }
    GeneticStructure r = ComputeGeneInfluence(net, founders);
    const std::string pText = IntToString(genes.oznaka_tabele);
    const std::string cText = IntToString(net.oznaka_tabele);
    for (std::size_t k = 0; k < r.influence.size(); ++k) {
        NewVector(s, s.VectorList, s.CurrentVector, n);
        vec& x = *s.CurrentVector;
        // The vector takes over the n + 1 entries, leaving influence[k] unusable afterwards; the
        // title needs only geneOf[k].
        x.p = std::move(r.influence[k]);
        x.vsebina = IntToString(x.oznaka_tabele) + ". Gene Influence of Cluster [" +
                    IntToString(r.geneOf[k]) + "] in C" + pText + " of N" + cText + SizeText(n);
    }
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& dominant = *s.CurrentPartition;
    // Made after the gene vectors, so the dominant gene vector ends up as the current one, and its
    // number heads the log line.
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& share = *s.CurrentVector;
    dominant.p = std::move(r.dominant);
    share.p = std::move(r.share);
    dominant.vsebina = IntToString(dominant.oznaka_tabele) +
                       ". Dominant Gene Partition according to C" + pText + " in N" + cText +
                       SizeText(n);
    share.vsebina = IntToString(share.oznaka_tabele) + ". Dominant Gene Vector according to C" +
                    pText + " in N" + cText + SizeText(n);
    AppendLogLine(s, GeneticStructureCode.Head(IntToString(share.oznaka_tabele)) + cText + " " +
                         pText + SizeText(n));
    EndCommandWithTime(s);
    return GeneticDone;
}

} // namespace vanzo
