/*
 * Measures an acyclic network and reports the figures. ComputeAcyclicInfo counts the degrees over
 * all lines, has IsAcyclic take the vertices off by those input degrees and stops there on a
 * cycle; otherwise it goes on to sources, sinks, weak components and the relinking index.
 * AcyclicInfoCommand looks at the acyclic flag before it opens the command frame, and
 * ReportAcyclicInfo relies on that, as it prints the figures without testing the flag. An edge
 * runs one way only here, so a single edge closes no cycle.
 */
#include "analysis/acyclic_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vanzo {

namespace {

// Whether every vertex can be taken once its entering lines are gone
// (vertices of input degree 0 taken from a queue).
bool IsAcyclic(const net1& net, const std::vector<vint>& inDegree) {
    const vint n = net.dimen;
    // The counts must come from the same LineEnds as heads below. Parallel lines then agree: each
    // adds one to the count and one entry to heads.
    std::vector<vint> remaining(inDegree);
    std::vector<std::vector<vint>> heads(static_cast<std::size_t>(n) + 1);
    ForEachLine(net, [&](const lines& ref) {
        const lines* line = &ref;
        vint tail = 0;
        vint head = 0;
        LineEnds(net, line, tail, head); // an edge runs from its lower end
        heads[static_cast<std::size_t>(tail)].push_back(head);
    });
    std::vector<vint> queue;
    for (vint v = 1; v <= n; ++v)
        if (remaining[static_cast<std::size_t>(v)] == 0)
            queue.push_back(v);
    std::size_t taken = 0;
    // The queue grows while it is read, so it is walked by index. With arcs 1 -> 2, 2 -> 3 and 3
    // -> 2 only vertex 1 is taken: 2 falls from 2 to 1 and never reaches 0, so taken is 1, not 3.
    while (taken < queue.size()) {
        const vint v = queue[taken++];
        for (vint w : heads[static_cast<std::size_t>(v)])
            if (--remaining[static_cast<std::size_t>(w)] == 0)
                queue.push_back(w);
    }
    return taken == static_cast<std::size_t>(n);
}

// The number of weak components (every size counted) and the size of the
// largest, by joining the ends of every line.
void WeakComponents(const net1& net, vint& count, vint& largest) {
    const vint n = net.dimen;
    std::vector<vint> parent(static_cast<std::size_t>(n) + 1);
    for (vint v = 0; v <= n; ++v)
        parent[static_cast<std::size_t>(v)] = v;
    auto root = [&](vint v) {
        while (parent[static_cast<std::size_t>(v)] != v) {
            // Each step links v to its grandparent, which shortens the path for later searches
            // without changing any root.
            parent[static_cast<std::size_t>(v)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
            v = parent[static_cast<std::size_t>(v)];
        }
        return v;
    };
    ForEachLine(net, [&](const lines& ref) {
        const lines* line = &ref;
        const vint a = root(line->i);
        const vint b = root(line->j);
        // The larger root goes under the smaller, so the root of a component is its lowest vertex
        // number.
        if (a != b)
            parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    });
    std::vector<vint> size(static_cast<std::size_t>(n) + 1, 0);
    count = 0;
    largest = 0;
    for (vint v = 1; v <= n; ++v) {
        const vint r = root(v);
        // A component has exactly one vertex that is its own root, so this counts it once, an
        // isolated vertex included.
        if (r == v)
            ++count;
        largest = std::max(largest, ++size[static_cast<std::size_t>(r)]);
    }
}

std::string Number(std::int64_t x) {
    return IntToStringWidth(x, 10);
}

} // namespace

AcyclicInfo ComputeAcyclicInfo(const net1& net) {
    AcyclicInfo r;
    const vint n = net.dimen;
    std::vector<vint> outDegree(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> inDegree(static_cast<std::size_t>(n) + 1, 0);
    ForEachLine(net, [&](const lines& ref) {
        const lines* line = &ref;
        vint tail = 0;
        vint head = 0;
        LineEnds(net, line, tail, head); // an edge runs from its lower end
        ++outDegree[static_cast<std::size_t>(tail)];
        ++inDegree[static_cast<std::size_t>(head)];
        ++r.m;
    });
    r.acyclic = IsAcyclic(net, inDegree);
    // m is already filled here, but the other figures keep their zeros and the index stays empty.
    if (!r.acyclic)
        return r;
    for (vint v = 1; v <= n; ++v) {
        const vint out = outDegree[static_cast<std::size_t>(v)];
        const vint in = inDegree[static_cast<std::size_t>(v)];
        r.maxOut = std::max(r.maxOut, out);
        r.maxIn = std::max(r.maxIn, in);
        if (out == 0)
            ++r.sinks;
        if (in == 0)
            ++r.sources;
    }
    WeakComponents(net, r.components, r.largest);
    // Four arcs 1 -> 2, 1 -> 3, 2 -> 4 and 3 -> 4 give n = 4, one component and one sink: the
    // denominator is 4 + 1 - 2 = 3, the numerator 4 - 4 + 1 = 1, the index 1/3. A forest has
    // numerator 0. Without lines every vertex is both a component and a sink, so the denominator
    // is 0.
    const std::int64_t denominator = static_cast<std::int64_t>(n) + r.components - 2 * r.sinks;
    // A denominator of 0 gives no index.
    if (r.maxOut <= 2 && denominator != 0)
        r.relinkingIndex =
            static_cast<double>(r.m - n + r.components) / static_cast<double>(denominator);
    return r;
}

void ReportAcyclicInfo(Session& s, const net1& net, const AcyclicInfo& r) {
    const vint n = net.dimen;
    ReportLine(s, " Number of First Vertices (Sources): " + Number(r.sources));
    ReportLine(s, " Number of Last Vertices (Sinks):    " + Number(r.sinks));
    ReportLine(s, " Maximum Input Degree:               " + Number(r.maxIn));
    ReportLine(s, " Maximum Output Degree:              " + Number(r.maxOut));
    ReportLine(s, " Number of Components:               " + Number(r.components));
    const double share =
        n > 0 ? static_cast<double>(r.largest) / static_cast<double>(n) * 100 : 0.0;
    ReportLine(s, " Size of the Largest Component:      " + Number(r.largest) + " vertices (" +
                      RealToString(share, 0, 3) + "%).");
    if (r.relinkingIndex) {
        SetReportedConstant(s, 1, *r.relinkingIndex);
        ReportLine(s, " Acyclic Network might represent pgraph. Relinking Index: " +
                          RealToString(*r.relinkingIndex, 0, 4));
    }
    ReportLine(s, "");
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, NetindicesNCode.Head(number) + number + " (" + IntToString(n) + ")");
}

void AcyclicInfoCommand(Session& s) {
    // Comes before both early returns, so the reset is also made when there is no network or it
    // has a cycle.
    ResetReportedConstants(s, 1);
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    const AcyclicInfo info = ComputeAcyclicInfo(net);
    if (!info.acyclic) {
        ShowWarning(s, "Network is not acyclic.");
        return;
    }
    BeginCommandWithoutWorking(s, "Info of Acyclic Network " + net.vsebina);
    ReportAcyclicInfo(s, net, info);
    EndCommand(s);
}

} // namespace vanzo
