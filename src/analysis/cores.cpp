#include "analysis/cores.h"

#include "analysis/adjacency.h"
#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "platform/huge_pages.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vanzo {

namespace {

constexpr double RealInfinity = 999999999999999.9;

// The lines that lower a neighbour's count are those that count at the
// neighbour: for input degrees the lines leaving the vertex taken.
DirectionModes LoweringFilter(DirectionModes mode) {
    return mode == InputMode ? OutputMode : mode == OutputMode ? InputMode : AllMode;
}

std::string Three(double x) {
    return RealToString(x, 0, 3);
}

// Over all lines a vertex's degree is its number of neighbour entries, a
// loop (one entry) counting twice: reading the table is much cheaper than
// another walk over the lines.
void DegreesFromNeighbours(const Adjacency& adj, vint n, IntArray& degrees) {
    degrees.assign(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        vint d = static_cast<vint>(adj.end(v) - adj.begin(v));
        for (const vint* u = adj.begin(v); u != adj.end(v); ++u)
            d += *u == v ? 1 : 0;
        degrees[VertexSlot(v)] = d;
    }
}

} // namespace

vint ComputeCoreNumbers(const net1& net, IntArray& core, DirectionModes mode,
                        const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const Adjacency adj = UnorderedAdjacency(net, LoweringFilter(mode));
    if (mode == AllMode)
        DegreesFromNeighbours(adj, n, core);
    else
        DegreesByDirection(net, core, mode);
    // Peeling level by level: at level k every vertex left whose count is k
    // is taken, and so is every vertex whose count falls to k while its
    // neighbours are lowered; a vertex's count when taken is its core
    // number. The counts are the only table the loop writes, and a vertex
    // taken has a count of at most k, so "count above k" also says "not yet
    // taken". A vertex stays in the list of the level only while its count
    // is at least k, so the scans over all levels read each vertex at most
    // its degree + 2 times.
    vint* count = core.data();
    UnsetTable<vint> left(VertexSlot(n));
    UnsetTable<vint> taken(VertexSlot(n));
    for (vint v = 1; v <= n; ++v)
        left[VertexSlot(v - 1)] = v;
    std::size_t leftCount = VertexSlot(n);
    std::size_t takenCount = 0;
    std::size_t next = 0; // the next vertex of taken to lower the neighbours of
    vint largest = 0;
    for (vint k = 0; leftCount > 0; ++k) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < leftCount; ++i) {
            const vint v = left[i];
            const vint c = count[v];
            if (c == k)
                taken[takenCount++] = v;
            else if (c > k)
                left[kept++] = v;
        }
        leftCount = kept;
        if (next < takenCount)
            largest = k;
        for (; next < takenCount; ++next) {
            if (progress)
                progress(static_cast<vint>(next + 1));
            const vint v = taken[next];
            // The vertices to come, their neighbour lists and the
            // neighbours' counts lie anywhere in memory: asked for in
            // stages ahead of their turn, their cache misses overlap.
            if (next + 12 < takenCount)
                __builtin_prefetch(&adj.start[VertexSlot(taken[next + 12])]);
            if (next + 6 < takenCount) {
                const vint w = taken[next + 6];
                for (const vint* u = adj.begin(w); u < adj.end(w); u += 16)
                    __builtin_prefetch(u);
            }
            if (next + 2 < takenCount) {
                const vint w = taken[next + 2];
                for (const vint* u = adj.begin(w); u != adj.end(w); ++u)
                    __builtin_prefetch(count + *u, 1);
            }
            for (const vint* u = adj.begin(v); u != adj.end(v); ++u) {
                vint& cu = count[*u];
                if (cu > k && --cu == k)
                    taken[takenCount++] = *u;
            }
        }
    }
    return largest;
}

void CorePartition(Session& s, DirectionModes mode) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Core Partition");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    vint k = 0;
    RunBesideTheWindows(s, n, [&](const StepsDone& at) {
        k = ComputeCoreNumbers(net, p.p, mode, [&](vint i) {
            if ((i & 4095) == 0)
                at(i);
        });
    });
    if (n > 1000000)
        VertexProgress(s, n).Done();
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, static_cast<double>(k));
    EndCommandWithTime(s);
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    p.vsebina = number + ". " + DirectionWord(mode) + "core partition of N" + netNumber + " (" +
                IntToString(n) + ", core=" + IntToString(k) + ")";
    AppendLogLine(s, CorePartitionCode.Head(number) + netNumber + " [" + IntToString(mode) + "]" +
                         SizeText(n));
}

std::vector<ValuedCoreLevel> ComputeValuedCores(const net1& net, IntArray& cluster,
                                                const ValuedCoreOptions& o) {
    const vint n = net.dimen;
    cluster.assign(VertexSlot(n) + 1, 0);
    std::vector<std::uint8_t> removed(VertexSlot(n) + 1, 0);
    const vint dim = o.byVector ? o.thresholds->dimen : 0;
    auto value = [&](vint i) { return o.thresholds->p[VertexSlot(i)]; };
    std::vector<ValuedCoreLevel> rows;
    vint i = 0;
    double t = o.byVector ? value(1) : o.first;
    for (;;) {
        // One level: passes over the vertices until one removes nothing.
        double smallest = RealInfinity;
        bool nothingRemoved = false;
        bool nothingPresent = true;
        vint count = 0;
        while (!nothingRemoved) {
            smallest = RealInfinity;
            nothingRemoved = true;
            nothingPresent = true;
            for (vint j = 1; j <= n; ++j) {
                if (removed[VertexSlot(j)] != 0)
                    continue;
                nothingPresent = false;
                double x = o.useMax ? -RealInfinity : 0.0;
                const linesp entry = net.vl[VertexSlot(j)];
                for (linesp line = FirstIncidentLine(entry, j, RingFilter(net, o.mode));
                     line != nullptr;
                     line = NextIncidentLine(entry, line, j, RingFilter(net, o.mode))) {
                    if (removed[VertexSlot(OtherEnd(line, j))] != 0)
                        continue;
                    x = o.useMax ? std::max(x, line->val) : x + line->val;
                }
                if (t >= x) {
                    removed[VertexSlot(j)] = 1;
                    cluster[VertexSlot(j)] = i;
                    nothingRemoved = false;
                    ++count;
                } else {
                    smallest = std::min(smallest, x);
                }
            }
        }
        ValuedCoreLevel row{i, count, {}};
        if (i == 0)
            row.interval = "     " + Three(t) + " or less";
        else if (!o.byVector)
            row.interval = "    (" + Three(t - o.step) + "-" + Three(t) + "]";
        else
            row.interval = "    (" + Three(value(i)) + "-" + Three(value(i + 1)) + "]";
        rows.push_back(row);
        if (nothingPresent)
            break;
        if (!o.byVector) {
            // A value that is not a number, or none below infinity, has no
            // level to wait for.
            if (!(smallest < RealInfinity))
                break;
            // Empty levels are skipped one step at a time, as their numbers
            // still count; a gap of very many steps is crossed at once.
            const double steps = (smallest - t) / o.step;
            if (steps > static_cast<double>(Infinity))
                break; // beyond any level number
            if (steps > 1e6) {
                const double k = std::floor(steps) - 1;
                t += k * o.step;
                i += static_cast<vint>(k);
            }
            while (smallest > t) {
                t += o.step;
                ++i;
            }
        } else {
            if (i + 1 == dim)
                break;
            while (i + 1 < dim && smallest > t) {
                ++i;
                t = value(i + 1);
            }
            if (smallest > t)
                break;
        }
    }
    if (o.byVector) {
        vint rest = 0;
        for (vint v = 1; v <= n; ++v)
            if (removed[VertexSlot(v)] == 0) {
                cluster[VertexSlot(v)] = dim;
                ++rest;
            }
        if (rest > 0)
            rows.push_back({dim, rest, "     more than " + Three(value(dim))});
    }
    return rows;
}

void ValuedCorePartition(Session& s, const ValuedCoreOptions& o) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Valued Core Partition");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    auto title = [&](double x) { return FormatReal(s, x, 0, 4, 8, 0.0001); };
    ReportLine(s, "");
    if (o.byVector)
        ReportLine(s, " Thresholds given using vector.");
    else
        ReportLine(s, " First threshold: " + title(o.first) + " step " + title(o.step) + ".");
    ReportLine(s, "");
    ReportLine(s, "            m         Num    Threshold  ");
    const std::string rule = "    ---------------------------------------------";
    ReportLine(s, rule);
    for (const ValuedCoreLevel& row : ComputeValuedCores(net, p.p, o))
        ReportLine(s, "    " + IntToStringWidth(row.level, 9) + "   " +
                          IntToStringWidth(row.count, 9) + row.interval);
    ReportLine(s, rule);
    ReportLine(s, "          Sum   " + IntToStringWidth(n, 9));
    ReportLine(s, rule);
    ReportLine(s, "");
    const std::string word = o.useMax ? "max" : "sum";
    const std::string label = DirectionWord(o.mode) + word + " ";
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string tail = " " + word + " [" + IntToString(o.mode) + "]" + SizeText(n);
    if (o.byVector) {
        const std::string vecNumber = IntToString(o.thresholds->oznaka_tabele);
        p.vsebina = number + ". " + label + "valued core partition of N" + netNumber +
                    " according to V" + vecNumber + SizeText(n);
        AppendLogLine(s, ValuedCoresByVectorCode.Head(number) + netNumber + " " + vecNumber + tail);
    } else {
        auto logged = [&](double x) { return FormatReal(s, x, 0, 4, 14, 0.0001); };
        p.vsebina = number + ". " + label + "valued core partition of N" + netNumber + " [" +
                    title(o.first) + "," + title(o.step) + "]" + SizeText(n);
        AppendLogLine(s, ValuedCoresByStepCode.Head(number) + netNumber + " " + logged(o.first) +
                             " " + logged(o.step) + tail);
    }
    EndCommandWithTime(s);
}

} // namespace vanzo
