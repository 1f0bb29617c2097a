/*
 * Measures how strongly each vertex is tied to its neighbours and constrained by them. PrepareTies
 * shapes a copy of the current network, TiesOf flattens it into sorted rows, and
 * ComputeStructuralHoles makes two passes over those rows, the second reading proportions left by
 * the first. StructuralHolesCommand then writes the results onto two networks with the same arcs
 * and into a vector. The rows must be complete before that, because the writing replaces the arc
 * values they were read from.
 */
#include "analysis/structural_holes.h"

#include "analysis/degrees.h"
#include "analysis/timed_progress.h"
#include "core/base/vertex_array.h"
#include "core/frame/log_line.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"
#include "transform/multiple_lines.h"
#include "transform/network_command.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <utility>

namespace vanzo {

namespace {

struct ArcHash {
    std::size_t operator()(const std::pair<vint, vint>& a) const {
        const auto x = static_cast<std::uint64_t>(a.first) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(x ^ (static_cast<std::uint64_t>(a.second) + (x >> 29)));
    }
};

// Every tie of net as two opposite arcs without loops or repeats: edges
// halved and split, arcs without partner given one of value 0, multiple
// arcs (same ends, direction and relation) merged by their sum.
void PrepareTies(Session& s, net1& net) {
    // The arcs are all collected before a partner is added, since an existing partner may come
    // later in the walk. An added line has its own reverse in the set already, so meeting it
    // during the walk would add nothing more.
    std::unordered_set<std::pair<vint, vint>, ArcHash> arcs;
    ForEachLine(net, [&](lines& line) {
        if (!line.edge) {
            vint from = 0, to = 0;
            LineEnds(net, &line, from, to);
            arcs.insert({from, to});
        }
    });
    ForEachLine(net, [&](lines& line) {
        if (line.edge) {
            // Each arc made from the edge takes the halved value: an edge of 6 gives 3 each way,
            // and out + in is 6 again at either end.
            line.val /= 2;
            return;
        }
        vint from = 0, to = 0;
        LineEnds(net, &line, from, to);
        if (arcs.insert({to, from}).second)
            AddLine(net, to, from, 1, 1, 0, false);
    });
    EdgesToArcs(net, true);
    SimplifyLines(s, net, false, SumValues);
    SimplifyLines(s, net, true, SumValues);
}

// The distinct neighbours of each vertex, sorted, with the summed values
// of the arcs to them (out) and from them (in).
struct Ties {
    std::vector<std::int64_t> start;
    std::vector<vint> to;
    std::vector<double> out, in;
};

// Builds one row per vertex. The two directions of a pair arrive as separate entries; sorting puts
// them side by side and they are folded, so v -> 7 of value 2 and 7 -> v of value 3 become one
// entry for 7 with out 2 and in 3. start has an entry n + 1, so that the end of the last row is
// found like the others.
Ties TiesOf(const net1& net) {
    const vint n = net.dimen;
    Ties t;
    t.start.assign(VertexSlot(n) + 2, 0);
    struct Entry {
        vint w;
        double out, in;
    };
    std::vector<Entry> row;
    for (vint v = 1; v <= n; ++v) {
        row.clear();
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, AllMode)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, AllMode))) {
            vint from = 0, to = 0;
            LineEnds(net, line, from, to);
            if (from == v)
                row.push_back({to, line->val, 0});
            else
                row.push_back({from, 0, line->val});
        }
        std::sort(row.begin(), row.end(), [](const Entry& a, const Entry& b) { return a.w < b.w; });
        t.start[VertexSlot(v)] = static_cast<std::int64_t>(t.to.size());
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0 && row[k].w == row[k - 1].w) {
                t.out.back() += row[k].out;
                t.in.back() += row[k].in;
                continue;
            }
            t.to.push_back(row[k].w);
            t.out.push_back(row[k].out);
            t.in.push_back(row[k].in);
        }
    }
    t.start[VertexSlot(n) + 1] = static_cast<std::int64_t>(t.to.size());
    return t;
}

} // namespace

StructuralHoles ComputeStructuralHoles(const net1& prepared,
                                       const std::function<void(vint done)>& progress) {
    const vint n = prepared.dimen;
    const Ties t = TiesOf(prepared);
    // First pass: p(i,j) for each neighbour j of i, and p(j,i) beside it so
    // that the second pass finds p(q,j) in j's row.
    std::vector<double> total(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        for (std::int64_t k = t.start[VertexSlot(v)]; k < t.start[VertexSlot(v) + 1]; ++k)
            total[VertexSlot(v)] +=
                t.out[static_cast<std::size_t>(k)] + t.in[static_cast<std::size_t>(k)];
    std::vector<double> pOut(t.to.size(), 0), pIn(t.to.size(), 0);
    for (vint v = 1; v <= n; ++v) {
        for (std::int64_t k = t.start[VertexSlot(v)]; k < t.start[VertexSlot(v) + 1]; ++k) {
            const std::size_t e = static_cast<std::size_t>(k);
            // The sum is the same seen from both ends, so dividing it by the total of the other
            // end gives p(j,i) without a search in that vertex's row. A total of 0 gives 0 instead
            // of a division by zero.
            const double tie = t.out[e] + t.in[e];
            const double tv = total[VertexSlot(v)], tw = total[VertexSlot(t.to[e])];
            pOut[e] = tv != 0 ? tie / tv : 0;
            pIn[e] = tw != 0 ? tie / tw : 0;
        }
        if (progress)
            progress(v);
    }
    // Second pass: c(i,j) = (p(i,j) + the sum over neighbours q of p(i,q) p(q,j))².
    std::vector<double> mine(VertexSlot(n) + 1, 0);
    std::vector<double> constraint(t.to.size(), 0);
    std::vector<double> aggregate(VertexSlot(n) + 1, 0);
    for (vint i = 1; i <= n; ++i) {
        const std::int64_t b = t.start[VertexSlot(i)], e = t.start[VertexSlot(i) + 1];
        // mine holds p(i,q) for the neighbours of i and 0 elsewhere, so walking the row of j adds
        // something only for common neighbours.
        for (std::int64_t k = b; k < e; ++k)
            mine[VertexSlot(t.to[static_cast<std::size_t>(k)])] = pOut[static_cast<std::size_t>(k)];
        double sum = 0;
        for (std::int64_t k = b; k < e; ++k) {
            const vint j = t.to[static_cast<std::size_t>(k)];
            double x = pOut[static_cast<std::size_t>(k)];
            // In a triangle with arcs of 1 both ways every tie is 2, every total 4 and every p
            // 0.5. Then x is 0.5 + 0.5 * 0.5 = 0.75, its square 0.5625, and the two neighbours
            // make an aggregate of 1.125.
            for (std::int64_t q = t.start[VertexSlot(j)]; q < t.start[VertexSlot(j) + 1]; ++q)
                x += mine[VertexSlot(t.to[static_cast<std::size_t>(q)])] *
                     pIn[static_cast<std::size_t>(q)];
            constraint[static_cast<std::size_t>(k)] = x * x;
            sum += x * x;
        }
        aggregate[VertexSlot(i)] = sum;
        // Only the entries set for i are cleared, which costs the length of the row and not n
        // steps per vertex.
        for (std::int64_t k = b; k < e; ++k)
            mine[VertexSlot(t.to[static_cast<std::size_t>(k)])] = 0;
        if (progress)
            progress(n + i);
    }
    return {t.start, t.to, std::move(pOut), std::move(constraint), std::move(aggregate)};
}

void StructuralHolesCommand(Session& s) {
    net1* source = s.CurrentNetwork;
    const vint n = source->dimen;
    net1* p = source;
    EnlargeNetwork(s, p, 0, true);
    s.CurrentNetwork = p;
    PrepareTies(s, *p);

    BeginCommand(s, "Structural Holes");
    net1* c = p;
    // Copied after PrepareTies, so that p and c hold the same arcs and one lookup table serves
    // both below.
    EnlargeNetwork(s, c, 0, true);
    s.CurrentNetwork = c;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& a = *s.CurrentVector;

    const StructuralHoles h = ComputeStructuralHoles(*p, [&](vint done) {
        if (done % 20000 == 0)
            ReportLine(
                s, RealToString(static_cast<double>(done) / (2.0 * static_cast<double>(n)) * 100, 7,
                                2) +
                       "% finished. Time spent: " + ElapsedText(s));
    });
    for (vint i = 1; i <= n; ++i)
        a.p[VertexSlot(i)] = h.aggregate[VertexSlot(i)];
    ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    // The values onto the arcs of both networks.
    std::vector<std::int64_t> at(VertexSlot(n) + 1, -1);
    for (vint i = 1; i <= n; ++i) {
        for (std::int64_t k = h.start[VertexSlot(i)]; k < h.start[VertexSlot(i) + 1]; ++k)
            at[VertexSlot(h.neighbour[static_cast<std::size_t>(k)])] = k;
        for (net1* net : {p, c}) {
            const linesp entry = net->vl[VertexSlot(i)];
            for (linesp line = FirstIncidentLine(entry, i, RingFilter(*net, OutputMode));
                 line != nullptr;
                 line = NextIncidentLine(entry, line, i, RingFilter(*net, OutputMode))) {
                // Each arc leaving i must have its end in row i, otherwise at gives -1 and the
                // index is out of range. This holds because the rows were built from p and c is
                // its copy.
                const std::size_t k = static_cast<std::size_t>(at[VertexSlot(OtherEnd(line, i))]);
                line->val = net == p ? h.proportional[k] : h.constraint[k];
            }
        }
        for (std::int64_t k = h.start[VertexSlot(i)]; k < h.start[VertexSlot(i) + 1]; ++k)
            at[VertexSlot(h.neighbour[static_cast<std::size_t>(k)])] = -1;
    }
    // A vertex without lines has an empty row and the sum 0; it gets 1 instead. The test reads the
    // source network, not the prepared copy.
    for (vint v = 1; v <= n; ++v)
        if (source->vl[VertexSlot(v)] == nullptr)
            a.p[VertexSlot(v)] = 1;

    const std::string netNumber = IntToString(source->oznaka_tabele);
    p->vsebina = IntToString(p->oznaka_tabele) + ". Proportional strength network of N" +
                 netNumber + SizeText(n);
    c->vsebina =
        IntToString(c->oznaka_tabele) + ". Dyadic constraint in N" + netNumber + SizeText(n);
    a.vsebina =
        IntToString(a.oznaka_tabele) + ". Aggregate constraint in N" + netNumber + SizeText(n);
    AppendLogLine(s,
                  StructuralHolesCode.Head(IntToString(a.oznaka_tabele)) + netNumber + SizeText(n));
    EndCommandWithTime(s);
}

} // namespace vanzo
