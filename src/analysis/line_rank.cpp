#include "analysis/line_rank.h"

#include "analysis/info_helpers.h"
#include "analysis/network_info.h"
#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/network_walks.h"
#include "core/number_text.h"
#include "core/session.h"

namespace vanzo {

void ReportLineRank(Session& s, vint u, vint v) {
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    BeginCommandWithoutWorking(s, net.vsebina);
    vint m = 0;
    const std::vector<linesp> sorted = LinesByDecreasingValue(net, m);
    ReportLine(s, "Total number of lines: " + IntToString(m));
    bool found = false;
    for (vint p = 1; p <= m; ++p) {
        const lines* line = sorted[static_cast<std::size_t>(p)];
        vint from = 0;
        vint to = 0;
        LineEnds(line, from, to);
        if (!((from == u && to == v) || (line->edge && from == v && to == u)))
            continue;
        if (!found) {
            ReportLine(s, "");
            ReportLine(s, LineRowsHeader());
            ReportLine(s, LineRowsRule());
            found = true;
        }
        ReportLine(s, LineRow(s, p, u, v, line->edge, line->val));
    }
    if (found) {
        LogPermutationSelection(s);
        const std::string number = IntToString(net.oznaka_tabele);
        AppendLogLine(s, "N " + number + " INFOLINERANK " + number + " " + IntToString(u) + " " +
                             IntToString(v) + " (" + IntToString(net.dimen) + ")");
    } else {
        ShowWarning(s,
                    "Line from " + IntToString(u) + " to " + IntToString(v) + " does not exist.");
    }
    EndCommand(s);
}

} // namespace vanzo
