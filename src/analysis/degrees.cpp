/*
 * Counts the degrees of the current network's vertices by direction into a new vector or a new
 * partition. Both commands first append the new object, then fill it through the current pointer,
 * log a macro line and name it after its source. Only the vector command goes on to
 * ComputeDegreeCentralization, handing it the degrees and the arc flag that the counting returned,
 * and reports either the value or the reason there is none.
 */
#include "analysis/degrees.h"

#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"

#include <algorithm>

namespace vanzo {

std::string DirectionWord(DirectionModes mode) {
    return mode == InputMode ? "Input " : mode == OutputMode ? "Output " : "All ";
}

std::optional<DegreeCentralization> ComputeDegreeCentralization(const net1& net,
                                                                const RealArray& degrees,
                                                                bool hasArcs, DirectionModes mode) {
    const vint n = net.dimen;
    // At n = 2 the divisor nn - 2 below would be 0.
    if (n <= 2 || net.dimen2 != 0)
        return std::nullopt;
    DegreeCentralization r;
    // Loops and multiple lines: the lines leaving each vertex (edges always).
    std::vector<vint> mark(static_cast<std::size_t>(n) + 1, 0);
    // The search ends at the first loop or repeated line, so at most one flag is set, and value
    // then stays 0 without meaning.
    for (vint j = 1; j <= n && !r.loops && !r.multipleLines; ++j) {
        const linesp entry = net.vl[static_cast<std::size_t>(j)];
        for (linesp line = FirstIncidentLine(entry, j, RingFilter(net, OutputMode));
             line != nullptr;
             line = NextIncidentLine(entry, line, j, RingFilter(net, OutputMode))) {
            const vint w = OtherEnd(line, j);
            if (w == j) {
                r.loops = true;
                break;
            }
            // Each vertex stamps its neighbours with its own number, so mark needs no clearing
            // between vertices. Arcs 1-2 and 2-1 are not multiple, since each is met only at the
            // vertex it leaves.
            if (mark[static_cast<std::size_t>(w)] == j) {
                r.multipleLines = true;
                break;
            }
            mark[static_cast<std::size_t>(w)] = j;
        }
    }
    if (r.loops || r.multipleLines)
        return r;
    // With arcs in mode 2 a vertex can meet each other vertex twice (once in
    // each direction), so its count is scaled by 2 (n - 1): a star of arcs
    // in both directions is then as central as a star of edges.
    const bool both = hasArcs && mode == AllMode;
    const double scale = static_cast<double>(n - 1) * (both ? 2.0 : 1.0);
    double max = 0;
    double sum = 0;
    for (vint i = 1; i <= n; ++i) {
        const double c = degrees[static_cast<std::size_t>(i)] / scale;
        max = std::max(max, c);
        sum += c;
    }
    const double nn = static_cast<double>(n);
    // nn * max - sum is the total shortfall from the largest scaled degree, divided by that of a
    // star. An edge star of 5 vertices has scaled degrees 1 and four times 0.25, so (5 - 2) / 3 =
    // 1; with four arcs into the centre and InputMode it is (5 - 1) / 4 = 1.
    r.value =
        hasArcs && mode != AllMode ? (nn * max - sum) / (nn - 1) : (nn * max - sum) / (nn - 2);
    return r;
}

void DegreeCentrality(Session& s, DirectionModes mode) {
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    // v must be bound after this call, which makes the new vector current.
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    ResetReportedConstants(s, 1);
    const std::string word = DirectionWord(mode);
    BeginCommand(s, word + "degree centrality of " + net.vsebina);
    const bool hasArcs = DegreesByDirectionAsReals(net, v.p, mode);
    const std::string size = " (" + IntToString(n) + ")";
    AppendLogLine(s, DegreeVectorCode.Head(IntToString(v.oznaka_tabele)) +
                         IntToString(net.oznaka_tabele) + " [" + IntToString(mode) + "]" + size);
    v.vsebina = IntToString(v.oznaka_tabele) + ". " + word + "Degree of N" +
                IntToString(net.oznaka_tabele) + size;
    if (const auto c = ComputeDegreeCentralization(net, v.p, hasArcs, mode)) {
        std::string text;
        if (c->loops) {
            text = "Degree centralization cannot be computed since the network contains loops!";
        } else if (c->multipleLines) {
            text = "Degree centralization cannot be computed since the network contains multiple "
                   "lines!";
        } else {
            // Constant 1 is set only on this path; after loops or multiple lines it stays as the
            // reset left it.
            SetReportedConstant(s, 1, c->value);
            text = "Network " + word + "Degree Centralization = " + RealToString(c->value, 0, 8);
        }
        const std::string rule(text.size(), '-');
        ReportLine(s, rule);
        ReportLine(s, text);
        ReportLine(s, rule);
    }
    EndCommandWithTime(s);
}

void DegreePartition(Session& s, DirectionModes mode) {
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    const std::string word = DirectionWord(mode);
    BeginCommand(s, word + "degree centrality of " + net.vsebina);
    DegreesByDirection(net, p.p, mode);
    const std::string size = " (" + IntToString(n) + ")";
    AppendLogLine(s, DegreePartitionCode.Head(IntToString(p.oznaka_tabele)) +
                         IntToString(net.oznaka_tabele) + " [" + IntToString(mode) + "]" + size);
    p.vsebina = IntToString(p.oznaka_tabele) + ". " + word + "Degree Partition of N" +
                IntToString(net.oznaka_tabele) + size;
    EndCommandWithTime(s);
}

} // namespace vanzo
