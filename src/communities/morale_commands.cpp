/*
 * Supplies the functions that the morale command's definition points to: its run, the upper bound
 * and refusal text of the maximum size, and a test for cluster 0. The run passes the values on in
 * the order repetitions, minimum, maximum, kind.
 */
#include "communities/morale_commands.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"

namespace vanzo {

bool RunMorale(CommandRun& r, std::span<const double> values) {
    // The parameter's range (1 to 2) has been checked, so the kind exists.
    const std::optional<MoraleKind> kind = MoraleKindNumbered(static_cast<std::int64_t>(values[3]));
    return kind &&
           OptimizeMoraleScores(r.s, r.random, static_cast<std::int64_t>(values[0]),
                                static_cast<vint>(values[1]), static_cast<vint>(values[2]), *kind);
}

std::int64_t MoraleNetworkSize(const Session& s) {
    return s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
}

double MoraleMaximumHigh(const Session& s, std::span<const double>) {
    return static_cast<double>(MoraleNetworkSize(s));
}

std::string MoraleMaximumRefusal(const Session& s, std::span<const double> before) {
    // The minimum is the second value entered, so with 3 there and 20 vertices the text ends in
    // "[3..20].".
    const std::int64_t minimum = before.size() > 1 ? static_cast<std::int64_t>(before[1]) : 1;
    return "Input maximum number of vertices in clusters [" + IntToString(minimum) + ".." +
           IntToString(MoraleNetworkSize(s)) + "].";
}

bool HasNoZeroInPartition(const Session& s) {
    const clu1* p = s.CurrentPartition;
    // Without a partition there is no zero to refuse, so the test passes.
    if (p == nullptr)
        return true;
    for (vint v = 1; v <= p->dimen; ++v)
        if (p->p[v] == 0)
            return false;
    return true;
}

} // namespace vanzo
