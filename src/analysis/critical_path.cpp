/*
 * Finds the lines with no slack between the longest-path depths of an acyclic network and builds a
 * new network from them. ComputeCriticalPath turns the depths into per-line flags and delays plus
 * a numbering of the path's vertices; CriticalPathCommand writes these into networks, partitions
 * and vectors of the session. The per-line results are plain lists without line pointers, so each
 * later walk must meet the lines in the same order as the first. Both commands end with the path
 * network as the current one.
 */
#include "analysis/critical_path.h"

#include "analysis/acyclic.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"
#include "transform/result_vertex_ids.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The lines of a and b side by side in the order of the ring of all lines
// (b a copy of a, or a itself).
template <class F> void ForEachLinePair(net1& a, net1& b, F f) {
    if (a.l == nullptr)
        return;
    // The ring's handle is its last line, so the walk starts one past it and tests for the end
    // only after calling f. Only a's ring ends the loop, so b must have as many lines as a.
    lines* x = a.l->nextl;
    lines* y = b.l->nextl;
    for (;;) {
        f(*x, *y);
        if (x == a.l)
            break;
        x = x->nextl;
        y = y->nextl;
    }
}

} // namespace

// For a line u to w of weight d, the free delay is earliest(w) - earliest(u) - d and the total
// delay is latest(w) - earliest(u) - d. With earliest 2 at u, d = 3, earliest 7 and latest 9 at w,
// they are 2 and 4, so the line is not critical.
CriticalPath ComputeCriticalPath(const net1& net, bool useValues) {
    CriticalPath r;
    const vint n = net.dimen;
    IntArray work;
    vint m = 0;
    if (!ComputeLongestPathDepths(net, r.earliest, r.latest, work, useValues, m))
        return r;
    // Set only once the depths exist; the command tests it before it uses any other result.
    r.acyclic = true;
    r.pathNumber.assign(VertexSlot(n) + 1, 0);
    ForEachLine(net, [&](const lines& line) {
        vint u = 0;
        vint w = 0;
        LineEnds(net, &line, u, w);
        const double d = LineWeight(useValues, &line);
        // Sums of doubles along different paths need not agree to the last bit, so a total delay
        // within 1e-7 of zero counts as none. The tolerance is absolute, whatever the scale of the
        // line values.
        const bool critical =
            std::fabs(r.latest[VertexSlot(w)] - r.earliest[VertexSlot(u)] - d) < 1e-7;
        r.critical.push_back(critical ? 1 : 0);
        r.freeDelay.push_back(r.earliest[VertexSlot(w)] - r.earliest[VertexSlot(u)] - d);
        r.totalDelay.push_back(r.latest[VertexSlot(w)] - r.earliest[VertexSlot(u)] - d);
        if (critical) {
            r.pathNumber[VertexSlot(u)] = 1;
            r.pathNumber[VertexSlot(w)] = 1;
        }
    });
    // Vertices without slack that lie on no critical arc (a path of length
    // 0) are left out: the path network has the vertices of critical arcs.
    r.pathVertex.assign(1, 0);
    // Until here pathNumber holds only 0 or 1; now the marked vertices get 1, 2, ... in increasing
    // order. Entry 0 of pathVertex is a filler that makes its size the next number: marked
    // vertices 2, 5 and 6 give {0, 2, 5, 6}, and vertex 5 becomes 2.
    for (vint v = 1; v <= n; ++v) {
        if (r.pathNumber[VertexSlot(v)] != 0) {
            r.pathNumber[VertexSlot(v)] = static_cast<vint>(r.pathVertex.size());
            r.pathVertex.push_back(v);
        }
        r.length = std::max(r.length, r.latest[VertexSlot(v)]);
    }
    return r;
}

bool CriticalPathCommand(Session& s, bool useValues, bool criticalPathOnly, bool isCPM,
                         bool markMultirelational) {
    BeginCommand(s, isCPM ? "Critical Path Method" : "Standard Global Main Path");
    const clu1* idsBefore = s.CurrentPermutation;
    net1* input = s.CurrentNetwork;
    const vint n = input->dimen;
    const CriticalPath cp = ComputeCriticalPath(*input, useValues);
    // Leaves before any object is made or any line's relation number is changed.
    if (!cp.acyclic) {
        EndCommandWithTime(s);
        return false;
    }
    const bool marking = markMultirelational && !isCPM;
    // Every line goes back to relation 1 first, so that afterwards 2 stands for the path alone.
    if (marking)
        ForEachLine(*input, [](lines& line) { line.nnum = 1; });
    const std::int32_t c = input->oznaka_tabele;
    const std::string cText = IntToString(c);
    net1* a = input;
    net1* b = input;
    // With criticalPathOnly both a and b stay the input itself, so marking then changes the user's
    // network in place. Otherwise a will carry the total delays and b the free delays.
    if (!criticalPathOnly) {
        EnlargeNetwork(s, a, 0, true);
        b = a;
        EnlargeNetwork(s, b, 0, true);
    }
    s.CurrentNetwork = a;

    // The path network is made once its size is known (below); the partition
    // of its vertices comes after it in the object lists, as the numbers show.
    std::size_t i = 0;
    // Only b's values are overwritten here. Those of a are still needed as the weights of the path
    // network's lines.
    ForEachLinePair(*a, *b, [&](lines& x, lines& y) {
        if (!criticalPathOnly)
            y.val = cp.freeDelay[i];
        if (cp.critical[i] != 0 && (!criticalPathOnly || marking)) {
            x.nnum = 2;
            y.nnum = 2;
        }
        ++i;
    });
    if (marking) {
        a->mulnet = "*1* Others *2* \"Standard Global Main Path\"";
    } else if (!criticalPathOnly) {
        a->mulnet += " *2* \"Critical Path\"";
        b->mulnet = a->mulnet;
    }
    // One less than the size because of the filler entry; 0 when no line is critical.
    const vint k = static_cast<vint>(cp.pathVertex.size()) - 1;
    net1* p = nullptr;
    NewNetwork(s, p, k, 0);
    ClearAdjacency(*p);
    // Must follow the changes to a's relation names above, so that the path network gets the final
    // ones.
    p->mulnet = a->mulnet;
    if (FullVertexData)
        if (!a->vd.empty())
            for (vint w = 1; w <= k; ++w)
                p->vd[VertexSlot(w)] = a->vd[VertexSlot(cp.pathVertex[VertexSlot(w)])];
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    part.vsebina = IntToString(part.oznaka_tabele) +
                   (isCPM ? ". Vertices on Critical Path in N" + cText
                          : ". Vertices on Standard Global Main Path of N" + cText) +
                   SizeText(n);
    i = 0;
    // A line's weight is copied to the path network before its value gives way to the total delay;
    // the other order would store delays as weights.
    ForEachLine(*a, [&](lines& x) {
        if (cp.critical[i] != 0) {
            vint u = 0;
            vint w = 0;
            LineEnds(*a, &x, u, w);
            AddLine(*p, cp.pathNumber[VertexSlot(u)], cp.pathNumber[VertexSlot(w)], x.k, x.nnum,
                    LineWeight(useValues, &x), x.edge, LineLabel(&x));
        }
        if (!criticalPathOnly)
            x.val = cp.totalDelay[i];
        ++i;
    });
    for (vint v = 1; v <= n; ++v)
        part.p[VertexSlot(v)] = cp.pathNumber[VertexSlot(v)] != 0 ? 1 : 0;

    if (!criticalPathOnly) {
        b->vsebina = IntToString(b->oznaka_tabele) + ". Free delay times of activities in N" +
                     cText + SizeText(n);
        a->vsebina = IntToString(a->oznaka_tabele) + ". Total delay times of activities in N" +
                     cText + SizeText(n);
        ResetReportedConstants(s, 1);
        if (useValues) {
            NewVector(s, s.VectorList, s.CurrentVector, n);
            // Bound before the next vector is made, since that call moves CurrentVector on to the
            // new one.
            vec& e = *s.CurrentVector;
            NewVector(s, s.VectorList, s.CurrentVector, n);
            vec& l = *s.CurrentVector;
            for (vint v = 1; v <= n; ++v) {
                e.p[VertexSlot(v)] = cp.earliest[VertexSlot(v)];
                l.p[VertexSlot(v)] = cp.latest[VertexSlot(v)];
            }
            e.vsebina = IntToString(e.oznaka_tabele) +
                        ". The earliest possible times (lengths) of coming into states in N" +
                        cText + SizeText(n);
            l.vsebina = IntToString(l.oznaka_tabele) +
                        ". The latest feasible times (lengths) of coming into states in N" + cText +
                        SizeText(n);
        } else {
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            clu1& e = *s.CurrentPartition;
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            clu1& l = *s.CurrentPartition;
            for (vint v = 1; v <= n; ++v) {
                // Partitions hold whole numbers, so the depth is rounded before the cast, which
                // alone would cut 2.9999999 down to 2.
                e.p[VertexSlot(v)] = static_cast<vint>(std::nearbyint(cp.earliest[VertexSlot(v)]));
                l.p[VertexSlot(v)] = static_cast<vint>(std::nearbyint(cp.latest[VertexSlot(v)]));
            }
            e.vsebina = IntToString(e.oznaka_tabele) +
                        ". The earliest possible times (1) of coming into states in N" + cText +
                        SizeText(n);
            l.vsebina = IntToString(l.oznaka_tabele) +
                        ". The latest feasible times (1) of coming into states in N" + cText +
                        SizeText(n);
        }
        SetReportedConstant(s, 1, cp.length);
    }

    const std::string pText = IntToString(p->oznaka_tabele);
    std::string logLine;
    // The log tells the variants apart: L or 1 for line values or unit lengths, then S for the
    // path alone or D when the delay networks are made too.
    if (isCPM) {
        const std::string mode = criticalPathOnly ? " S " : " D ";
        p->vsebina = pText +
                     (useValues ? ". Critical Path (lengths) in N" : ". Critical Path (1) in N") +
                     cText + SizeText(k);
        logLine = CriticalPathCode.Head(pText) + cText + (useValues ? " L" : " 1") + mode + "(" +
                  IntToString(k) + ")";
    } else {
        if (markMultirelational) {
            ReportLine(s, " Original network changed to multirelational network:");
            ReportLine(s, "   2: Arcs on Standard Global Main Path, 1: Other arcs.");
        }
        p->vsebina = pText + ". Standard Global Main Path of N" + cText + SizeText(k);
        logLine = GlobalMainPathCode.Head(pText) + cText +
                  IntToStringWidth(markMultirelational ? 1 : 0, 2) + SizeText(k);
    }
    if (LargeEdition)
        LogSelectedVertexIds(s, idsBefore);
    AppendLogLine(s, logLine);
    if (LargeEdition)
        MakeResultVertexIds(s, idsBefore, n, cp.pathVertex, *p);
    // Replaces a, which was current while the results were built.
    s.CurrentNetwork = p;
    EndCommandWithTime(s);
    return true;
}

// Uses the line values and makes no delay networks; false means the network has a cycle.
bool RunStandardGlobalMainPath(Session& s, bool markMultirelational) {
    return CriticalPathCommand(s, true, true, false, markMultirelational);
}

} // namespace vanzo
