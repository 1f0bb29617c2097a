/*
 * Weights each arc and vertex of an acyclic network by the paths that run through it.
 * ComputeSearchPathCounts orders the vertices and runs CountSearchPaths twice, once along the arcs
 * and once against them; RawCitationWeight joins the count arriving at one end with the count
 * leaving the other. CitationWeightsCommand scales the results where asked and stores them in
 * three vectors and the arc values. It counts before it copies or writes, so a network with a
 * cycle gets no new network or vector.
 */
#include "analysis/traversal_weights.h"

#include "analysis/acyclic_order.h"
#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <cfloat>
#include <cmath>

namespace vanzo {

namespace {

// x, held at the largest real.
double Saturated(double x) {
    // An infinite sum or product becomes the largest real, so counts that overflow stay finite and
    // can still be divided. A NaN passes through unchanged.
    return x > DBL_MAX ? DBL_MAX : x;
}

const char* MethodText(int method) {
    switch (method) {
    case SearchPathCount:
        return "SPC";
    case SearchPathLinkCount:
        return "SPLC";
    default:
        return "SPNP";
    }
}

const char* NormalizationText(int normalization) {
    switch (normalization) {
    case NormalizeByFlow:
        return " [flow]";
    case LogarithmicWeights:
        return " [logs]";
    case WithoutNormalization:
        return " [counters]";
    default:
        return " [max]";
    }
}

CommandCode CodeOf(int method) {
    switch (method) {
    case SearchPathCount:
        return CitationSpcCode;
    case SearchPathLinkCount:
        return CitationSplcCode;
    default:
        return CitationSpnpCode;
    }
}

// One pass over the order (forwards 1..n along the leaving lines,
// backwards n..1 along the entering ones).
void CountSearchPaths(const IntArray& order, const Adjacency& along, const IntArray& inDegree,
                      const IntArray& outDegree, int method, bool forward, RealArray& counts,
                      double& flow, const std::function<void(double)>& progress) {
    const vint n = static_cast<vint>(order.size()) - 1;
    // A vertex is reached after all those that lead to it in the direction of the pass, so its
    // count is final when it is handed on. An order that broke this would hand on partial counts.
    for (vint step = 1; step <= n; ++step) {
        const vint p = forward ? step : n - step + 1;
        const vint v = order[VertexSlot(p)];
        const bool noEntering = inDegree[VertexSlot(v)] == 0;
        const bool noLeaving = outDegree[VertexSlot(v)] == 0;
        // Decides whether a path may begin at v. On 1 -> 2 -> 3, SPC gives in 1, 1, 1 and out 1,
        // 1, 1. SPLC lets paths begin everywhere in the forward pass, so in is 1, 2, 3 and out
        // stays 1, 1, 1. SPNP does so both ways, and out becomes 3, 2, 1.
        bool start = true;
        if (method == SearchPathCount)
            start = forward ? noEntering : noLeaving;
        else if (method == SearchPathLinkCount)
            start = forward || noLeaving;
        if (start)
            counts[VertexSlot(v)] = Saturated(counts[VertexSlot(v)] + 1);
        // The flow gathers the counts of the end vertices, in the forward pass only; a vertex
        // without arcs is left out.
        if (forward && noLeaving && !noEntering)
            flow = Saturated(flow + counts[VertexSlot(v)]);
        const double c = counts[VertexSlot(v)];
        for (const vint* w = along.begin(v); w != along.end(v); ++w)
            counts[VertexSlot(*w)] = Saturated(counts[VertexSlot(*w)] + c);
        if (progress) {
            // The forward pass fills the first 50 percent and the backward pass the rest: with n =
            // 4000000 the calls after 2000000 vertices give 25 and 75.
            if (forward && p % 1000000 == 0)
                progress(static_cast<double>(p / 2) / static_cast<double>(n) * 100);
            if (!forward && (n - p + 1) % 100000 == 0)
                progress(static_cast<double>((n - p + 1) / 2 + n / 2) / static_cast<double>(n) *
                         100);
        }
    }
}

} // namespace

SearchPathCounts ComputeSearchPathCounts(const net1& net, int method,
                                         const std::function<void(double)>& progress) {
    SearchPathCounts c;
    const vint n = net.dimen;
    // Flat neighbour lists: every arc is read twice per pass, so reading
    // arrays rather than following ring links pays off many times.
    const Adjacency leaving = UnorderedAdjacency(net, OutputMode);
    IntArray order;
    IntArray inDegree;
    // On a cycle the arrays in and out stay unfilled, so a caller must test acyclic before reading
    // them.
    if (!FastTopologicalOrder(net, leaving, order, inDegree))
        return c;
    c.acyclic = true;
    const Adjacency entering = ReversedAdjacency(leaving, n);
    IntArray outDegree(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        outDegree[VertexSlot(v)] = static_cast<vint>(leaving.end(v) - leaving.begin(v));
    c.in.assign(VertexSlot(n) + 1, 0.0);
    c.out.assign(VertexSlot(n) + 1, 0.0);
    // On 1 -> 2 -> 3, SPC ends with flow 1, taken from in[3]. SPLC starts at 1 and adds in[3] = 3
    // to give 4. SPNP then adds in[1] + in[2] = 3 after the passes and gives 7.
    c.flow = method == SearchPathCount ? 0 : 1;
    CountSearchPaths(order, leaving, inDegree, outDegree, method, true, c.in, c.flow, progress);
    CountSearchPaths(order, entering, inDegree, outDegree, method, false, c.out, c.flow, progress);
    if (method == SearchPathNodePair)
        for (vint v = 1; v <= n; ++v)
            if (outDegree[VertexSlot(v)] > 0)
                c.flow = Saturated(c.flow + c.in[VertexSlot(v)]);
    return c;
}

double RawCitationWeight(const SearchPathCounts& c, int normalization, vint u, vint w) {
    // Both counts are at least 1, since in an acyclic network each vertex is reached from a
    // starting one in either direction. The logarithms are therefore finite and not negative, and
    // adding them avoids a product that could overflow.
    if (normalization == LogarithmicWeights)
        return std::log10(c.in[VertexSlot(u)]) + std::log10(c.out[VertexSlot(w)]);
    // A network without arcs has no search path: its flow 0 divides nothing.
    const double d = normalization == NormalizeByFlow && c.flow > 0 ? c.flow : 1.0;
    // Dividing first keeps the intermediate value below the bare product of the two counts, which
    // can pass the largest real.
    return Saturated(c.in[VertexSlot(u)] / d * c.out[VertexSlot(w)]);
}

bool CitationWeightsCommand(Session& s, int method, int normalization, bool asNewNetwork) {
    const std::string m = MethodText(method);
    const std::string title = method == SearchPathCount       ? "Search Path Count (SPC)"
                              : method == SearchPathLinkCount ? "Search Path Link Count (SPLC)"
                                                              : "Search Path Node Pair (SPNP)";
    BeginCommand(s, "Citation Weights: " + title);
    ResetReportedConstants(s, 1);
    auto progress = [&s](double percent) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s, RealToString(percent, 5, 2) + "% finished. Time spent: " + elapsed);
    };
    const SearchPathCounts c = ComputeSearchPathCounts(*s.CurrentNetwork, method, progress);
    if (!c.acyclic) {
        EndCommandWithTime(s);
        return false;
    }
    // Read before the copy becomes current, because the titles and the log line name the source
    // network.
    const std::int32_t old = s.CurrentNetwork->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, s.CurrentNetwork, 0, true);
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    ReportLine(s, "Flow = " + FormatValue(c.flow));
    SetReportedConstant(s, 1, c.flow);

    // Each call makes its new vector current, so the references are taken one at a time, and the
    // vector of weights, made last, stays current.
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& in = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& out = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& weight = *s.CurrentVector;
    for (vint v = 1; v <= n; ++v) {
        in.p[VertexSlot(v)] = c.in[VertexSlot(v)];
        out.p[VertexSlot(v)] = c.out[VertexSlot(v)];
    }

    const bool logs = normalization == LogarithmicWeights;
    // A largest weight of 0 (all logarithms 0, as on a single arc) leaves
    // the weights 0 rather than dividing by it.
    auto divideBy = [](double largest) { return largest > 0 ? largest : 1.0; };
    if (net.l != nullptr) {
        double largest = 0;
        ForEachLine(net, [&](lines& line) {
            vint u = 0;
            vint w = 0;
            LineEnds(net, &line, u, w);
            line.val = RawCitationWeight(c, normalization, u, w);
            largest = std::max(largest, line.val);
        });
        if (logs || normalization == NormalizeByMax) {
            const double d = divideBy(largest);
            ForEachLine(net, [&](lines& line) { line.val /= d; });
            ReportLine(s, (logs ? "Weights of arcs logged and normalized by: "
                                : "Weights of arcs normalized by: ") +
                              FormatValue(largest));
        } else if (normalization == NormalizeByFlow) {
            // Nothing is divided here: RawCitationWeight has already applied the flow to the arcs
            // and does the same for the vertices below.
            ReportLine(s, "Weights of arcs and weights of vertices normalized by: " +
                              FormatValue(c.flow));
        }
    }
    double largest = 0;
    for (vint v = 1; v <= n; ++v) {
        // A vertex joins both counts at itself and is scaled by the largest vertex weight,
        // separately from the arcs. SPNP on 1 -> 2 -> 3 gives 3, 4, 3, and division by the largest
        // makes them 0.75, 1, 0.75.
        weight.p[VertexSlot(v)] = RawCitationWeight(c, normalization, v, v);
        largest = std::max(largest, weight.p[VertexSlot(v)]);
    }
    if (logs || normalization == NormalizeByMax) {
        const double d = divideBy(largest);
        for (vint v = 1; v <= n; ++v)
            weight.p[VertexSlot(v)] /= d;
        ReportLine(s, (logs ? "Weights of vertices logged and normalized by: "
                            : "Weights of vertices normalized by: ") +
                          FormatValue(largest));
    }

    const std::string number = IntToString(weight.oznaka_tabele);
    const std::string c0 = IntToString(old);
    AppendLogLine(s, CodeOf(method).Head(number) + c0 + " " + IntToString(normalization) + " " +
                         (asNewNetwork ? "1" : "0") + SizeText(n));
    const std::string of = "] in N" + c0 + SizeText(n);
    in.vsebina = IntToString(in.oznaka_tabele) + ". Number of Different Incoming Paths [" + m + of;
    out.vsebina =
        IntToString(out.oznaka_tabele) + ". Number of Different Outgoing Paths [" + m + of;
    const std::string weights =
        ". Citation weights " + m + NormalizationText(normalization) + " of N" + c0 + SizeText(n);
    weight.vsebina = number + weights;
    net.vsebina = IntToString(net.oznaka_tabele) + weights;
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
