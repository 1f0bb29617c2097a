/*
 * Walks a cluster's ring once for its size and extremes, then reports and logs them; computing is
 * kept apart from reporting.
 */
#include "analysis/cluster_info.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

namespace vanzo {

ClusterInfo ComputeClusterInfo(const skupina& cluster) {
    ClusterInfo r;
    // The ring is held by its last node; its successor is the first member.
    if (const stacktype* last = cluster.k) {
        // Starting at the last node and stepping before reading visits the first member first and
        // the last one last, also when a single node is its own successor.
        const stacktype* node = last;
        do {
            node = node->nasl;
            // The first member sets both extremes; compared with the initial 0, no positive id
            // could become the lowest.
            if (r.members == 0 || node->id < r.lowest)
                r.lowest = node->id;
            if (r.members == 0 || node->id > r.highest)
                r.highest = node->id;
            ++r.members;
        } while (node != last);
    }
    return r;
}

void ReportClusterInfo(Session& s, const skupina& cluster, const ClusterInfo& r) {
    // Both values take the width of the highest: with 7 and 120 that is 3.
    const int width = static_cast<int>(IntToString(r.highest).size());
    ReportLine(s, "Dimension: " + IntToString(r.members));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(r.lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(r.highest, width));
    const std::string number = IntToString(cluster.oznaka_tabele);
    AppendLogLine(s, InfoClsCode.Head(number) + number + SizeText(cluster.dimen));
}

void ClusterInfoCommand(Session& s, const skupina& cluster) {
    BeginCommandWithoutWorking(s, cluster.vsebina);
    ReportClusterInfo(s, cluster, ComputeClusterInfo(cluster));
    EndCommand(s);
}

} // namespace vanzo
