#include "analysis/cluster_info.h"

#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/session.h"

namespace vanzo {

void ReportClusterInfo(Session& s, const skupina& cluster) {
    BeginCommandWithoutWorking(s, cluster.vsebina);
    vint members = 0;
    vint lowest = 0;
    vint highest = 0;
    // The ring is held by its last node; its successor is the first member.
    if (const stacktype* last = cluster.k) {
        const stacktype* node = last;
        do {
            node = node->nasl;
            if (members == 0 || node->id < lowest)
                lowest = node->id;
            if (members == 0 || node->id > highest)
                highest = node->id;
            ++members;
        } while (node != last);
    }
    const int width = static_cast<int>(IntToString(highest).size());
    ReportLine(s, "Dimension: " + IntToString(members));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(highest, width));
    const std::string number = IntToString(cluster.oznaka_tabele);
    AppendLogLine(s,
                  "S " + number + " INFOCLS " + number + " (" + IntToString(cluster.dimen) + ")");
    EndCommand(s);
}

} // namespace vanzo
