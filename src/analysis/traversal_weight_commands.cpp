/*
 * Three entry points that differ only in the counting method they hand to Weights, which unpacks
 * the values and starts the work.
 */
#include "analysis/traversal_weight_commands.h"

#include "core/frame/command_frame.h"

namespace vanzo {

namespace {

bool Weights(CommandRun& r, int method, std::span<const double> values) {
    if (!CitationWeightsCommand(r.s, method, static_cast<int>(values[0]), values[1] != 0))
        ShowWarning(r.s, "Network is not acyclic.");
    // True even after the warning, so that a refused network does not make the macro line fail.
    return true;
}

} // namespace

bool RunSearchPathCount(CommandRun& r, std::span<const double> values) {
    return Weights(r, SearchPathCount, values);
}

bool RunSearchPathLinkCount(CommandRun& r, std::span<const double> values) {
    return Weights(r, SearchPathLinkCount, values);
}

bool RunSearchPathNodePair(CommandRun& r, std::span<const double> values) {
    return Weights(r, SearchPathNodePair, values);
}

} // namespace vanzo
