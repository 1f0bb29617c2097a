#include "analysis/critical_path.h"

#include "analysis/acyclic.h"
#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/model/session.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"
#include "transform/result_vertex_ids.h"

#include <cmath>

namespace vanzo {

namespace {

std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

std::string Size(vint n) {
    return " (" + IntToString(n) + ")";
}

// The lines of a and b side by side in the order of the ring of all lines
// (b a copy of a, or a itself).
template <class F> void ForEachLinePair(net1& a, net1& b, F f) {
    if (a.l == nullptr)
        return;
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

bool ComputeCriticalPathAndMainPath(Session& s, bool useValues, bool criticalPathOnly, bool isCPM,
                                    bool markMultirelational) {
    BeginCommand(s, isCPM ? "Critical Path Method" : "Standard Global Main Path");
    const clu1* idsBefore = s.CurrentPermutation;
    net1* input = s.CurrentNetwork;
    const vint n = input->dimen;
    RealArray earliest;
    RealArray latest;
    IntArray work;
    vint m = 0;
    if (!ComputeLongestPathDepths(*input, earliest, latest, work, useValues, m)) {
        EndCommandWithTime(s);
        return false;
    }
    const bool marking = markMultirelational && !isCPM;
    if (marking)
        ForEachLine(*input, [](lines& line) { line.nnum = 1; });
    const std::int32_t c = input->oznaka_tabele;
    const std::string cText = IntToString(c);
    net1* a = input;
    net1* b = input;
    if (!criticalPathOnly) {
        EnlargeNetwork(s, a, 0, true);
        b = a;
        EnlargeNetwork(s, b, 0, true);
    }
    s.CurrentNetwork = a;

    // The path network is made once its size is known (below); the partition
    // of its vertices comes after it in the object lists, as the numbers show.
    auto critical = [&](const lines& line) {
        vint u = 0;
        vint w = 0;
        LineEnds(*a, &line, u, w);
        return std::fabs(latest[At(w)] - earliest[At(u)] - LineWeight(useValues, &line)) < 1e-7;
    };
    std::vector<vint> onPath(At(n) + 1, 0);
    ForEachLinePair(*a, *b, [&](lines& x, lines& y) {
        vint u = 0;
        vint w = 0;
        LineEnds(*a, &x, u, w);
        const double d = LineWeight(useValues, &x);
        if (!criticalPathOnly)
            y.val = earliest[At(w)] - earliest[At(u)] - d;
        if (critical(x)) {
            onPath[At(u)] = 1;
            onPath[At(w)] = 1;
            if (!criticalPathOnly || marking) {
                x.nnum = 2;
                y.nnum = 2;
            }
        }
    });
    if (marking) {
        a->mulnet = "*1* Others *2* \"Standard Global Main Path\"";
    } else if (!criticalPathOnly) {
        a->mulnet += " *2* \"Critical Path\"";
        b->mulnet = a->mulnet;
    }
    // Vertices without slack that lie on no critical arc (a path of length
    // 0) are left out: the path network has the vertices of critical arcs.
    vint k = 0;
    std::vector<vint> sources(1, 0);
    for (vint v = 1; v <= n; ++v)
        if (onPath[At(v)] != 0) {
            onPath[At(v)] = ++k;
            sources.push_back(v);
        }
    net1* p = nullptr;
    NewNetwork(s, p, k, 0);
    ClearAdjacency(*p);
    p->mulnet = a->mulnet;
    if (FullVertexData)
        if (!a->vd.empty())
            for (vint w = 1; w <= k; ++w)
                p->vd[At(w)] = a->vd[At(sources[At(w)])];
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    part.vsebina = IntToString(part.oznaka_tabele) +
                   (isCPM ? ". Vertices on Critical Path in N" + cText
                          : ". Vertices on Standard Global Main Path of N" + cText) +
                   Size(n);
    ForEachLine(*a, [&](lines& x) {
        vint u = 0;
        vint w = 0;
        LineEnds(*a, &x, u, w);
        const double d = LineWeight(useValues, &x);
        if (critical(x))
            AddLine(*p, onPath[At(u)], onPath[At(w)], x.k, x.nnum, d, x.edge, LineLabel(&x));
        if (!criticalPathOnly)
            x.val = latest[At(w)] - earliest[At(u)] - d;
    });
    for (vint v = 1; v <= n; ++v)
        part.p[At(v)] = onPath[At(v)] != 0 ? 1 : 0;

    if (!criticalPathOnly) {
        b->vsebina = IntToString(b->oznaka_tabele) + ". Free delay times of activities in N" +
                     cText + Size(n);
        a->vsebina = IntToString(a->oznaka_tabele) + ". Total delay times of activities in N" +
                     cText + Size(n);
        ResetReportedConstants(s, 1);
        double length = 0;
        for (vint v = 1; v <= n; ++v)
            length = std::max(length, latest[At(v)]);
        if (useValues) {
            NewVector(s, s.VectorList, s.CurrentVector, n);
            vec& e = *s.CurrentVector;
            NewVector(s, s.VectorList, s.CurrentVector, n);
            vec& l = *s.CurrentVector;
            for (vint v = 1; v <= n; ++v) {
                e.p[At(v)] = earliest[At(v)];
                l.p[At(v)] = latest[At(v)];
            }
            e.vsebina = IntToString(e.oznaka_tabele) +
                        ". The earliest possible times (lengths) of coming into states in N" +
                        cText + Size(n);
            l.vsebina = IntToString(l.oznaka_tabele) +
                        ". The latest feasible times (lengths) of coming into states in N" + cText +
                        Size(n);
        } else {
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            clu1& e = *s.CurrentPartition;
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            clu1& l = *s.CurrentPartition;
            for (vint v = 1; v <= n; ++v) {
                e.p[At(v)] = static_cast<vint>(std::nearbyint(earliest[At(v)]));
                l.p[At(v)] = static_cast<vint>(std::nearbyint(latest[At(v)]));
            }
            e.vsebina = IntToString(e.oznaka_tabele) +
                        ". The earliest possible times (1) of coming into states in N" + cText +
                        Size(n);
            l.vsebina = IntToString(l.oznaka_tabele) +
                        ". The latest feasible times (1) of coming into states in N" + cText +
                        Size(n);
        }
        SetReportedConstant(s, 1, length);
    }

    const std::string pText = IntToString(p->oznaka_tabele);
    std::string logLine;
    if (isCPM) {
        const std::string mode = criticalPathOnly ? " S " : " D ";
        p->vsebina = pText +
                     (useValues ? ". Critical Path (lengths) in N" : ". Critical Path (1) in N") +
                     cText + Size(k);
        logLine = CriticalPathCode.Head(pText) + cText + (useValues ? " L" : " 1") + mode + "(" +
                  IntToString(k) + ")";
    } else {
        if (markMultirelational) {
            ReportLine(s, " Original network changed to multirelational network:");
            ReportLine(s, "   2: Arcs on Standard Global Main Path, 1: Other arcs.");
        }
        p->vsebina = pText + ". Standard Global Main Path of N" + cText + Size(k);
        logLine = GlobalMainPathCode.Head(pText) + cText +
                  IntToStringWidth(markMultirelational ? 1 : 0, 2) + Size(k);
    }
    if (LargeEdition)
        LogSelectedVertexIds(s, idsBefore);
    AppendLogLine(s, logLine);
    if (LargeEdition)
        MakeResultVertexIds(s, idsBefore, n, sources, *p);
    s.CurrentNetwork = p;
    EndCommandWithTime(s);
    return true;
}

bool RunCriticalPathMethod(Session& s) {
    const bool forget = AskYesNo(s, "Forget values on lines?");
    bool only = false;
    if (s.CurrentNetwork->dimen > s.Options.LargeNetworkLimit)
        only = AskYesNo(s, "Network is large: Compute Critical Path only?");
    return ComputeCriticalPathAndMainPath(s, !forget, only, true, false);
}

bool RunStandardGlobalMainPath(Session& s, bool markMultirelational) {
    return ComputeCriticalPathAndMainPath(s, true, true, false, markMultirelational);
}

} // namespace vanzo
