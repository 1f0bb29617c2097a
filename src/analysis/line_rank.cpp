/*
 * Finds the places that the lines between two vertices take when the whole network is ordered by
 * decreasing value. The command passes the current network to the computation, whose result goes
 * straight to the report. The result points at lines of the network instead of copying them, so
 * the network must stay unchanged until the report is written.
 */
#include "analysis/line_rank.h"

#include "analysis/info_helpers.h"
#include "analysis/network_info.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

namespace vanzo {

LineRankResult ComputeLineRank(const net1& net, const LineRankOptions& options) {
    LineRankResult result;
    const std::vector<linesp> sorted =
        LinesByDecreasingValue(net, result.totalLines, options.progress);
    const vint u = options.from;
    const vint v = options.to;
    // The call above also sets totalLines, so it has to come first. Ranks start at 1 and index the
    // sorted list directly, so found fills up in rank order.
    for (vint p = 1; p <= result.totalLines; ++p) {
        const lines* line = sorted[static_cast<std::size_t>(p)];
        vint from = 0;
        vint to = 0;
        LineEnds(net, line, from, to);
        // An arc counts only in the direction asked for, an edge in both: for 3 to 5, an edge
        // stored as 5 to 3 matches but an arc from 5 to 3 does not.
        if ((from == u && to == v) || (line->edge && from == v && to == u))
            result.found.push_back({p, line});
    }
    return result;
}

void ReportLineRank(Session& s, const net1& net, const LineRankOptions& options,
                    const LineRankResult& result) {
    const vint u = options.from;
    const vint v = options.to;
    ReportLine(s, "Total number of lines: " + IntToString(result.totalLines));
    if (result.found.empty()) {
        ShowWarning(s,
                    "Line from " + IntToString(u) + " to " + IntToString(v) + " does not exist.");
        // Leaving here keeps a search without a match out of the log.
        return;
    }
    ReportLine(s, "");
    ReportLine(s, LineRowsHeader());
    ReportLine(s, LineRowsRule());
    for (const LineRankResult::Ranked& r : result.found)
        ReportLine(s, LineRow(s, r.rank, u, v, r.line->edge, r.line->val));
    LogPermutationSelection(s);
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, InfoLineRankCode.Head(number) + number + " " + IntToString(u) + " " +
                         IntToString(v) + SizeText(net.dimen));
}

void LineRankCommand(Session& s, vint u, vint v) {
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    BeginCommandWithoutWorking(s, net.vsebina);
    const LineRankOptions options{u, v, [&s] { LetMessagesThrough(s); }};
    ReportLineRank(s, net, options, ComputeLineRank(net, options));
    EndCommand(s);
}

} // namespace vanzo
