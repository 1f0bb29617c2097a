/*
 * Computes two vertex indices from degrees and stores each as a new vector. For the centers,
 * vertices are taken in ascending order of degree and each passes its whole weight to neighbours
 * of strictly higher degree, so weight gathers at local maxima. The Laplacian centrality needs
 * just one sum over each vertex's neighbours. Both computations stand apart from their commands,
 * which add the title, the log line and the progress reports.
 */
#include "analysis/centers.h"

#include "analysis/degrees.h"
#include "analysis/timed_progress.h"
#include "core/base/vertex_array.h"
#include "core/frame/log_line.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"

namespace vanzo {

RealArray CenterWeights(const net1& net, bool startWeighted, bool weighted,
                        const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    RealArray degree(VertexSlot(n) + 1, 0);
    DegreesByDirectionAsReals(net, degree, AllMode);
    RealArray weight(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        weight[VertexSlot(v)] = startWeighted ? degree[VertexSlot(v)] : 1;
        // Without this a vertex of degree 0 would start, and end, with no weight.
        if (weight[VertexSlot(v)] == 0)
            weight[VertexSlot(v)] = 1;
    }
    // The sort gets its own copy, because degree must stay indexed by vertex for the lookups
    // below.
    RealArray keys = degree;
    std::vector<vint> order(VertexSlot(n) + 1, 0);
    HeapSortAscending(keys, order, n);
    // Weight moves only to strictly higher degrees, so a vertex has received
    // everything it will get before its turn comes.
    for (vint k = 1; k <= n; ++k) {
        const vint v = order[VertexSlot(k)];
        const double dv = degree[VertexSlot(v)];
        const linesp entry = net.vl[VertexSlot(v)];
        // The first walk adds up the parts and the second hands them out, so both must use the
        // same filter and the same test on degrees; otherwise weight would be lost or created.
        double total = 0;
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, AllMode)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, AllMode))) {
            const double dw = degree[VertexSlot(OtherEnd(line, v))];
            if (dw > dv)
                total += weighted ? dw : 1;
        }
        // A total of 0 means no neighbour has a higher degree: v is a center and keeps its weight.
        // This also avoids a division by zero.
        if (total > 0) {
            // With weight 1 and higher neighbours of degree 3 and 5, the total is 8 and they
            // receive 0.375 and 0.625 when weighted; otherwise the total is 2 and each receives
            // 0.5.
            const double share = weight[VertexSlot(v)] / total;
            for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, AllMode));
                 line != nullptr;
                 line = NextIncidentLine(entry, line, v, RingFilter(net, AllMode))) {
                const vint w = OtherEnd(line, v);
                const double dw = degree[VertexSlot(w)];
                if (dw > dv)
                    weight[VertexSlot(w)] += share * (weighted ? dw : 1);
            }
            weight[VertexSlot(v)] = 0;
        }
        // Passes the position in the order, not the vertex, so k / n is the share of work done.
        if (progress)
            progress(k);
    }
    return weight;
}

void FindCenters(Session& s, char startWeighted, char weightedAlgorithm) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Searching for Centers");
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    // The callback does not run for an empty network, so n is not 0 in its division.
    v.p = CenterWeights(net, startWeighted == 'w', weightedAlgorithm == 'w', [&](vint k) {
        if (ProgressDue(s))
            ReportLine(s,
                       RealToString(static_cast<double>(k) / static_cast<double>(n) * 100, 7, 2) +
                           "% finished.    Time spent: " + ElapsedText(s));
    });
    ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    // The letters are shown as given, even where one other than w was taken as no.
    const std::string first(1, startWeighted);
    const std::string second(1, weightedAlgorithm);
    v.vsebina =
        number + ". Centers in N" + netNumber + " [" + first + "," + second + "]" + SizeText(n);
    AppendLogLine(s, CentersCode.Head(number) + netNumber + " " + first + " " + second);
    EndCommandWithTime(s);
}

RealArray ComputeLaplacianCentrality(const net1& net, DirectionModes direction) {
    const vint n = net.dimen;
    RealArray degree(VertexSlot(n) + 1, 0);
    // The same direction serves the degrees and the walk below, so the neighbours' degrees are of
    // the same kind as the vertex's own.
    DegreesByDirectionAsReals(net, degree, direction);
    RealArray value(VertexSlot(n) + 1, 0);
    for (vint x = 1; x <= n; ++x) {
        const linesp entry = net.vl[VertexSlot(x)];
        double sum = 0;
        for (linesp line = FirstIncidentLine(entry, x, RingFilter(net, direction)); line != nullptr;
             line = NextIncidentLine(entry, line, x, RingFilter(net, direction)))
            sum += degree[VertexSlot(OtherEnd(line, x))];
        const double d = degree[VertexSlot(x)];
        // In a star with three leaves, counting all lines, the middle gets 9 + 3 + 2 * 3 = 18 and
        // each leaf 1 + 1 + 2 * 3 = 8.
        value[VertexSlot(x)] = d * d + d + 2 * sum;
    }
    return value;
}

void LaplacianCentralityCommand(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const DirectionModes direction = DirectionFromNumber(s.DirectionMode);
    // The leading space separates the word from the number and point before it in the vector's
    // title.
    const std::string word = " " + DirectionWord(direction);
    BeginCommand(s, word + "Laplacian centrality of " + net.vsebina);
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    const RealArray value = ComputeLaplacianCentrality(net, direction);
    for (vint x = 1; x <= n; ++x)
        v.p[VertexSlot(x)] = value[VertexSlot(x)];
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    v.vsebina = number + "." + word + "Laplacian Centrality of N" + netNumber + SizeText(n);
    AppendLogLine(s, LaplacianCentralityCode.Head(number) + netNumber + " [" +
                         IntToString(direction) + "]" + SizeText(n));
    EndCommandWithTime(s);
}

} // namespace vanzo
