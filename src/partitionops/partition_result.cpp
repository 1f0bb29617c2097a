/*
 * Appends result objects to the session's lists and gives them their title and log line. Callers
 * make the object first, fill its values, then call TitleAndLog.
 */
#include "partitionops/partition_result.h"

#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"

namespace vanzo {

clu1& NewPartitionResult(Session& s, vint n) {
    // The append updates the current pointer passed to it, which is why the new object is returned
    // through that pointer.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    return *s.CurrentPartition;
}

clu1& NewPermutationResult(Session& s, vint n) {
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    return *s.CurrentPermutation;
}

void LogResult(Session& s, char kind, std::int64_t k, const std::string& rest, std::int64_t n) {
    // Kind C, number 4, rest "X 2" and n 10 give "C 4 X 2 (10)".
    AppendLogLine(s, std::string(1, kind) + " " + IntToString(k) + " " + rest + " (" +
                         IntToString(n) + ")");
}

void TitleAndLog(Session& s, clu1& o, char kind, const std::string& what, const std::string& rest) {
    o.vsebina = IntToString(o.oznaka_tabele) + ". " + what + SizeText(o.dimen);
    LogResult(s, kind, o.oznaka_tabele, rest, o.dimen);
}

std::string Named(char letter, const clu1& o) {
    return std::string(1, letter) + IntToString(o.oznaka_tabele);
}

} // namespace vanzo
