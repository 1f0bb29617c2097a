#include "analysis/permutation_info.h"

#include "analysis/info_helpers.h"
#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/partition_arrays.h"
#include "core/session.h"

namespace vanzo {

namespace {

void LogInfoLine(Session& s, const clu1& o, const char* code) {
    const std::string number = IntToString(o.oznaka_tabele);
    AppendLogLine(s, "P " + number + code + number + " (" + IntToString(o.dimen) + ")");
}

} // namespace

void ReportPermutationInfo(Session& s, const clu1& permutation) {
    BeginCommandWithoutWorking(s, permutation.vsebina);
    if (IsPermutation(permutation.p, permutation.dimen)) {
        IntArray cycles = MakeIntArray(permutation.dimen);
        const vint orbits = PermutationCycles(s, permutation.p, cycles, permutation.dimen);
        SetReportedConstant(s, 1, static_cast<double>(orbits));
        ReportLine(s, " Number of Orbits: " + IntToString(orbits));
        LogInfoLine(s, permutation, " INFOPERM ");
    } else {
        ReportLine(s, " This is not a valid permutation.");
    }
    EndCommand(s);
}

void ReportVertexIdInfo(Session& s, const clu1& ids) {
    BeginCommandWithoutWorking(s, ids.vsebina);
    vint lowest = 0;
    vint highest = 0;
    for (vint i = 1; i <= ids.dimen; ++i) {
        const vint x = ids.p[static_cast<std::size_t>(i)];
        if (i == 1 || x < lowest)
            lowest = x;
        if (i == 1 || x > highest)
            highest = x;
    }
    const int width = static_cast<int>(IntToString(highest).size());
    ReportLine(s, "Dimension: " + IntToString(ids.dimen));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(highest, width));
    LogInfoLine(s, ids, " INFOVERTEXID ");
    EndCommand(s);
}

} // namespace vanzo
