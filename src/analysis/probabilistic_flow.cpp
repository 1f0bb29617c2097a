#include "analysis/probabilistic_flow.h"

#include "analysis/acyclic.h"
#include "analysis/degrees.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/model/session.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <set>

namespace vanzo {

namespace {

std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

std::string Size(vint n) {
    return " (" + IntToString(n) + ")";
}

// visit(u, line) for the lines entering v.
template <class F> void EnteringLines(const net1& net, vint v, F f) {
    const linesp entry = net.vl[At(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, 0)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, 0)))
        f(OtherEnd(line, v), line);
}

} // namespace

bool ComputeFlows(const net1& net, RealArray& flow, std::vector<double>& shares) {
    const vint n = net.dimen;
    IntArray order(At(n) + 1, 0);
    if (!ComputeTopologicalOrder(net, order))
        return false;
    IntArray outDegree;
    IntArray inDegree;
    DegreesByDirection(net, outDegree, OutputMode);
    DegreesByDirection(net, inDegree, InputMode);
    flow.assign(At(n) + 1, 0.0);
    vint sources = 0;
    while (sources < n && inDegree[At(order[At(sources + 1)])] == 0)
        ++sources;
    for (vint p = 1; p <= sources; ++p)
        flow[At(order[At(p)])] = 1.0 / static_cast<double>(sources);
    for (vint p = sources + 1; p <= n; ++p) {
        const vint v = order[At(p)];
        EnteringLines(net, v, [&](vint u, const lines*) {
            flow[At(v)] += flow[At(u)] / static_cast<double>(outDegree[At(u)]);
        });
    }
    // The flow of a tail is final before any of its arcs is taken, so an
    // arc's share is its tail's flow split evenly.
    shares.clear();
    ForEachLine(net, [&](const lines& line) {
        vint u = 0;
        vint w = 0;
        LineEnds(net, &line, u, w);
        shares.push_back(flow[At(u)] / static_cast<double>(outDegree[At(u)]));
    });
    return true;
}

bool ProbabilisticFlowCommand(Session& s, bool asNewNetwork) {
    BeginCommand(s, "Probabilistic Flow");
    RealArray flow;
    std::vector<double> shares;
    if (!ComputeFlows(*s.CurrentNetwork, flow, shares)) {
        EndCommandWithTime(s);
        return false;
    }
    const vint n = s.CurrentNetwork->dimen;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    const std::int32_t c = s.CurrentNetwork->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, s.CurrentNetwork, 0, true);
    net1& net = *s.CurrentNetwork;
    for (vint i = 1; i <= n; ++i)
        v.p[At(i)] = flow[At(i)];
    std::size_t k = 0;
    ForEachLine(net, [&](lines& line) { line.val = shares[k++]; });
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string cText = IntToString(c);
    AppendLogLine(s, ProbabilisticFlowCode.Head(number) + cText + " " + (asNewNetwork ? "1" : "0") +
                         Size(n));
    v.vsebina = number + ". Probabilistic Flow in N" + cText + Size(n);
    net.vsebina = IntToString(net.oznaka_tabele) + ". Probabilistic Flow in N" + cText + Size(n);
    EndCommandWithTime(s);
    return true;
}

int ComputeGeneticStructure(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const clu1& genes = *s.CurrentPartition;
    const vint n = net.dimen;
    IntArray order(At(n) + 1, 0);
    if (!ComputeTopologicalOrder(net, order))
        return GeneticNotAcyclic;
    BeginCommand(s, "Genetic Structure");
    IntArray inDegree;
    DegreesByDirection(net, inDegree, InputMode);
    IntArray gene(At(n) + 1, 0);
    std::set<vint> distinct;
    for (vint v = 1; v <= n; ++v)
        if (inDegree[At(v)] == 0 && genes.p[At(v)] > 0) {
            gene[At(v)] = genes.p[At(v)];
            distinct.insert(gene[At(v)]);
        }
    if (distinct.empty()) {
        ShowWarning(s, "No first vertex selected in the Partition.");
        EndCommandWithTime(s);
        return GeneticNoGene;
    }
    // One vector of n reals per gene: checked before any is made.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(distinct.size()),
                        static_cast<std::int64_t>(n + 1) *
                            static_cast<std::int64_t>(sizeof(double)),
                        "Not enough memory for the gene vectors!")) {
        EndCommandWithTime(s);
        return GeneticNoGene;
    }
    const std::string pText = IntToString(genes.oznaka_tabele);
    const std::string cText = IntToString(net.oznaka_tabele);
    std::vector<vec*> made;
    std::vector<vint> madeGene;
    for (vint v = 1; v <= n; ++v) {
        const vint g = gene[At(v)];
        if (g <= 0)
            continue;
        NewVector(s, s.VectorList, s.CurrentVector, n);
        vec& x = *s.CurrentVector;
        ZeroReals(x.p, n);
        x.vsebina = IntToString(x.oznaka_tabele) + ". Gene Influence of Cluster [" +
                    IntToString(g) + "] in C" + pText + " of N" + cText + Size(n);
        for (vint p = 1; p <= n; ++p) {
            const vint w = order[At(p)];
            if (gene[At(w)] == g) {
                x.p[At(w)] = 1;
                gene[At(w)] = 0;
            } else if (inDegree[At(w)] > 0) {
                double sum = 0;
                EnteringLines(net, w, [&](vint u, const lines*) { sum += x.p[At(u)]; });
                x.p[At(w)] = sum / static_cast<double>(inDegree[At(w)]);
            } else {
                x.p[At(w)] = 0;
            }
        }
        made.push_back(&x);
        madeGene.push_back(g);
    }
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& dominant = *s.CurrentPartition;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& share = *s.CurrentVector;
    ZeroReals(share.p, n);
    dominant.vsebina = IntToString(dominant.oznaka_tabele) +
                       ". Dominant Gene Partition according to C" + pText + " in N" + cText +
                       Size(n);
    share.vsebina = IntToString(share.oznaka_tabele) + ". Dominant Gene Vector according to C" +
                    pText + " in N" + cText + Size(n);
    for (vint v = 1; v <= n; ++v) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < made.size(); ++k)
            if (made[k]->p[At(v)] > made[best]->p[At(v)])
                best = k;
        const double x = made[best]->p[At(v)];
        dominant.p[At(v)] = x > 0 ? madeGene[best] : 0;
        share.p[At(v)] = x > 0 ? x : 0;
    }
    AppendLogLine(s, GeneticStructureCode.Head(IntToString(share.oznaka_tabele)) + cText + " " +
                         pText + Size(n));
    EndCommandWithTime(s);
    return GeneticDone;
}

} // namespace vanzo
