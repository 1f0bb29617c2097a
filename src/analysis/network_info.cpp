#include "analysis/network_info.h"

#include "analysis/info_helpers.h"
#include "core/command_frame.h"
#include "core/format_real.h"
#include "core/heap_sort.h"
#include "core/input_dialogs.h"
#include "core/log_line.h"
#include "core/network_walks.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/text_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vanzo {

namespace {

constexpr int W = NumberWidth;

// The number left-aligned in W, filled with blanks (not cut when longer).
std::string LeftAligned(vint v) {
    std::string text = IntToString(v);
    if (static_cast<int>(text.size()) < W)
        text += Spaces(W - static_cast<std::int64_t>(text.size()));
    return text;
}

std::string Count(double x) {
    return RealToString(x, 15, 0);
}

struct LineCounts {
    double arcs = 0, edges = 0;
    double arcsOne = 0, edgesOne = 0;
    double arcLoops = 0, edgeLoops = 0;
    double multipleArcs = 0, multipleEdges = 0;
    bool multipleRelations = false;
    bool isSigned = false;
};

LineCounts CountLines(const net1& net) {
    LineCounts c;
    const vint n = net.dimen;
    // Per vertex the last vertex from which it was reached by an edge and by an arc.
    std::vector<vint> byEdge(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> byArc(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        const linesp entry = net.vl[static_cast<std::size_t>(v)];
        for (linesp line = FirstIncidentLine(entry, v, 1); line != nullptr;
             line = NextIncidentLine(entry, line, v, 1)) {
            const vint w = OtherEnd(line, v);
            const bool loop = line->i == line->j;
            const bool one = line->val == 1;
            if (line->edge) {
                c.edges += 0.5;
                if (one)
                    c.edgesOne += 0.5;
                if (loop) {
                    c.edges += 0.5;
                    if (one)
                        c.edgesOne += 0.5;
                    c.edgeLoops += 1;
                }
                if (byEdge[static_cast<std::size_t>(w)] == v)
                    c.multipleEdges += loop ? 1 : 0.5;
                byEdge[static_cast<std::size_t>(w)] = v;
            } else {
                c.arcs += 1;
                if (one)
                    c.arcsOne += 1;
                if (loop)
                    c.arcLoops += 1;
                if (byArc[static_cast<std::size_t>(w)] == v)
                    c.multipleArcs += 1;
                byArc[static_cast<std::size_t>(w)] = v;
            }
            if (line->nnum != 1)
                c.multipleRelations = true;
            if (line->val < 0)
                c.isSigned = true;
        }
    }
    return c;
}

// The densities and the average degree; entries 4-6.
void ReportDensities(Session& s, const net1& net, const LineCounts& c) {
    const double n = static_cast<double>(net.dimen);
    const double a = c.arcs;
    const double e = c.edges;
    auto value = [](double x) { return RealToString(x, 0, 8); };
    if (net.dimen2 > 0) {
        const double r = static_cast<double>(net.dimen2);
        const double cols = n - r;
        ReportLine(s, "2-Mode Network: Rows=" + IntToString(net.dimen2) +
                          ", Cols=" + IntToString(net.dimen - net.dimen2));
        // An empty second mode has no density: 0 is shown.
        const double density = cols > 0 ? (a + e) / r / cols : 0.0;
        SetReportedConstant(s, 5, density);
        ReportLine(s, "Density [2-Mode] = " + value(density));
    } else if (c.arcLoops + c.edgeLoops > 0) {
        const double density = n > 0 ? (a + 2 * e - c.edgeLoops) / n / n : 0.0;
        SetReportedConstant(s, 4, density);
        ReportLine(s, "Density [loops allowed] = " + value(density));
    } else {
        const double density1 = n > 0 ? (a + 2 * e) / n / n : 0.0;
        // A single vertex has no pairs: 0 is shown.
        const double density2 = n > 1 ? (a + 2 * e) / n / (n - 1) : 0.0;
        SetReportedConstant(s, 4, density1);
        SetReportedConstant(s, 5, density2);
        ReportLine(s, "Density1 [loops allowed]    = " + value(density1));
        ReportLine(s, "Density2 [no loops allowed] = " + value(density2));
    }
    const double degree = n > 0 ? 2 * (a + e) / n : 0.0;
    SetReportedConstant(s, 6, degree);
    ReportLine(s, "Average Degree = " + value(degree));
    ReportLine(s, "");
}

void ReportHighestLowest(Session& s, const net1& net, int count, int first) {
    vint m = 0;
    if (count == 0 || net.l == nullptr)
        return;
    std::vector<linesp> sorted = LinesByDecreasingValue(net, m);
    ReportLine(s, count > 0 ? "The highest values of lines: " : "The lowest values of lines: ");
    ReportLine(s, "");
    ReportLine(s, LineRowsHeader());
    ReportLine(s, LineRowsRule());
    if (count < 0)
        std::reverse(sorted.begin() + 1, sorted.end());
    const std::int64_t last = std::min<std::int64_t>(std::llabs(count), m);
    for (std::int64_t r = std::max(first, 1); r <= last; ++r) {
        const lines* line = sorted[static_cast<std::size_t>(r)];
        vint from = 0;
        vint to = 0;
        LineEnds(line, from, to);
        ReportLine(s, LineRow(s, r, from, to, line->edge, line->val));
    }
}

} // namespace

std::vector<linesp> LinesByDecreasingValue(const net1& net, vint& m) {
    std::vector<linesp> sorted = LinesArray(net, 0, m);
    // The step from the last line back to the first is not compared.
    bool ordered = true;
    for (vint k = 1; k < m && ordered; ++k)
        ordered = sorted[static_cast<std::size_t>(k)]->val >=
                  sorted[static_cast<std::size_t>(k + 1)]->val;
    if (!ordered)
        HeapSortLines(sorted, m);
    return sorted;
}

std::string LineRowsHeader() {
    return Spaces(W - 4) + "Rank" + Spaces(W + 1) + "Line                          " +
           Spaces(W - 10) + "Value    Line-Id";
}

std::string LineRowsRule() {
    return Dashes(3 * W + 37);
}

std::string LineRow(const Session& s, std::int64_t rank, vint from, vint to, bool edge,
                    double value) {
    const char* connector = edge ? "-" : ".";
    std::string row = IntToStringWidth(rank, W) + "   " + IntToStringWidth(from, W) + connector +
                      LeftAligned(to) + FormatReal(s, value, 21, 5, 14, 0.00001);
    const vint n = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
    const std::string a = VertexTag(s, n, from, "");
    const std::string b = VertexTag(s, n, to, "");
    if (!a.empty() && !b.empty())
        row += "    " + a + connector + b;
    return row;
}

void ReportNetworkInfo(Session& s, int count, int first) {
    ResetReportedConstants(s, 6);
    if (s.CurrentNetwork == nullptr)
        return;
    if (first == 1000000000 &&
        !InputIntegerPair(s, "Info Network: Highest/lowest or interval of line values",
                          "Input 1 or 2 numbers:\n  + for the highest, - for the lowest values",
                          count, first))
        return;
    const net1& net = *s.CurrentNetwork;
    const bool twoMode = net.dimen2 > 0;
    BeginCommandWithoutWorking(s, twoMode ? "Info on 2-Mode Network " + net.vsebina : net.vsebina);
    const LineCounts c = CountLines(net);
    SetReportedConstant(s, 1, static_cast<double>(net.dimen));
    SetReportedConstant(s, 2, c.arcs);
    SetReportedConstant(s, 3, c.edges);

    std::vector<std::string> kinds;
    if (twoMode)
        kinds.emplace_back("2-Mode");
    if (c.multipleRelations)
        kinds.emplace_back("Multiple Relations");
    if (c.isSigned)
        kinds.emplace_back("Signed");
    if (!kinds.empty()) {
        std::string text;
        for (const std::string& k : kinds)
            text += (text.empty() ? "" : ", ") + k;
        ReportLine(s, text + " Network.");
    }
    const std::string rule = Dashes(58);
    ReportLine(s, "Number of vertices (n): " + IntToString(net.dimen));
    ReportLine(s, rule);
    ReportLine(s, "                                       Arcs          Edges");
    ReportLine(s, rule);
    if (c.arcsOne != c.arcs || c.edgesOne != c.edges) {
        ReportLine(s, "Number of lines with value=1" + Count(c.arcsOne) + Count(c.edgesOne));
        ReportLine(s, "Number of lines with value#1" + Count(c.arcs - c.arcsOne) +
                          Count(c.edges - c.edgesOne));
        ReportLine(s, rule);
    }
    ReportLine(s, "Total number of lines       " + Count(c.arcs) + Count(c.edges));
    ReportLine(s, rule);
    ReportLine(s, "Number of loops             " + Count(c.arcLoops) + Count(c.edgeLoops));
    ReportLine(s, "Number of multiple lines    " + Count(c.multipleArcs) + Count(c.multipleEdges));
    ReportLine(s, rule);
    ReportLine(s, "");
    ReportDensities(s, net, c);
    ReportHighestLowest(s, net, count, first);

    LogPermutationSelection(s);
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, "N " + number + " INFONET " + number + " " + IntToString(count) + " " +
                         IntToString(first) + " (" + IntToString(net.dimen) + ")");
    EndCommand(s);
}

} // namespace vanzo
