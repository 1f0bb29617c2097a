/*
 * Answers two questions about an integer-valued object: how many cycles a permutation has, and
 * which range the values of a vertex-id object span. Each command opens a command frame, has a
 * Compute function work out a plain result without touching the session, then hands that to a
 * Report function, and closes the frame last. Only the Report functions write messages, the log
 * and the session's constants.
 */
#include "analysis/permutation_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

namespace vanzo {

namespace {

void LogInfoLine(Session& s, const clu1& o, const CommandCode& code) {
    const std::string number = IntToString(o.oznaka_tabele);
    AppendLogLine(s, code.Head(number) + number + SizeText(o.dimen));
}

} // namespace

PermutationInfo ComputePermutationInfo(const clu1& permutation) {
    PermutationInfo r;
    r.valid = IsPermutation(permutation.p, permutation.dimen);
    // An invalid object keeps orbits at 0 and skips the cycle count. For 2, 1, 3 the cycles are (1
    // 2) and (3), so orbits is 2.
    if (r.valid) {
        IntArray cycles = MakeIntArray(permutation.dimen);
        r.orbits = CountPermutationCycles(permutation.p, cycles, permutation.dimen);
    }
    return r;
}

void ReportPermutationInfo(Session& s, const clu1& permutation, const PermutationInfo& r) {
    if (r.valid) {
        s.ReportedConstant = static_cast<double>(r.orbits);
        SetReportedConstant(s, 1, static_cast<double>(r.orbits));
        ReportLine(s, " Number of Orbits: " + IntToString(r.orbits));
        LogInfoLine(s, permutation, InfoPermCode);
    } else {
        ReportLine(s, " This is not a valid permutation.");
    }
}

void PermutationInfoCommand(Session& s, const clu1& permutation) {
    BeginCommandWithoutWorking(s, permutation.vsebina);
    ReportPermutationInfo(s, permutation, ComputePermutationInfo(permutation));
    EndCommand(s);
}

VertexIdInfo ComputeVertexIdInfo(const clu1& ids) {
    VertexIdInfo r;
    for (vint i = 1; i <= ids.dimen; ++i) {
        const vint x = ids.p[static_cast<std::size_t>(i)];
        // The first element seeds both bounds; otherwise the default 0 would survive as the lowest
        // of 5, 3, 9.
        if (i == 1 || x < r.lowest)
            r.lowest = x;
        if (i == 1 || x > r.highest)
            r.highest = x;
    }
    return r;
}

void ReportVertexIdInfo(Session& s, const clu1& ids, const VertexIdInfo& r) {
    // Both values are printed with the width of the highest: 120 gives width 3.
    const int width = static_cast<int>(IntToString(r.highest).size());
    ReportLine(s, "Dimension: " + IntToString(ids.dimen));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(r.lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(r.highest, width));
    LogInfoLine(s, ids, InfoVertexIdCode);
}

void VertexIdInfoCommand(Session& s, const clu1& ids) {
    BeginCommandWithoutWorking(s, ids.vsebina);
    ReportVertexIdInfo(s, ids, ComputeVertexIdInfo(ids));
    EndCommand(s);
}

} // namespace vanzo
