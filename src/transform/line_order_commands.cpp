/*
 * Adapts the sorting, ranking and pruning functions to the command frame, which passes arguments
 * as a span of doubles. The Run functions turn the slots into flags, orders and counts, and the
 * Ask functions fill slot 0 before a run.
 */
#include "transform/line_order_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"

#include <string>

namespace vanzo {

namespace {

// The slot is written only after the box is accepted, so Cancel leaves values as they were.
bool AskArcsKept(Session& s, std::span<double> values, const std::string& which) {
    vint k = 0;
    if (!InputIntegerInRange(s, "Sort and keep k " + which + " lines",
                             "How many " + which + " output arcs to keep, 0 - keep all", k, vint{0},
                             Infinity))
        return false;
    values[0] = static_cast<double>(k);
    return true;
}

} // namespace

bool RunSortLinesAroundVertices(CommandRun& r, std::span<const double> values) {
    SortLinesAroundVertices(r.s, values[0] != 0, true, true);
    return true;
}

bool RunRankArcs(CommandRun& r, std::span<const double> values) {
    // Folding other orders into 2 also keeps the logged argument to 1 or 2.
    return RankArcValues(r.s, values[1] != 0, values[0] == 1 ? 1 : 2);
}

bool RunKeepExtremeArcs(CommandRun& r, std::span<const double> values) {
    // The new-network flag is the last slot but the function's second argument.
    return KeepExtremeArcsAtVertices(r.s, values[3] != 0, static_cast<vint>(values[0]),
                                     values[1] == 1 ? 1 : 2, values[2] != 0);
}

std::int64_t MostArcsKept(const Session&) {
    return Infinity;
}

bool AskLowestArcsKept(Session& s, std::span<double> values) {
    return AskArcsKept(s, values, "lowest");
}

bool AskHighestArcsKept(Session& s, std::span<double> values) {
    return AskArcsKept(s, values, "highest");
}

} // namespace vanzo
