/*
 * Adapters between command values, which arrive as doubles, and the numbering commands, which take
 * enums and vertex numbers.
 */
#include "analysis/numbering_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunSearchNumbering(CommandRun& r, std::span<const double> values) {
    const auto kind = static_cast<int>(values[0]);
    const auto strength = static_cast<int>(values[1]);
    // Checked before the casts to the enums; the parameters are unranged, so other numbers can
    // arrive here.
    if ((kind != DepthFirst && kind != BreadthFirst) ||
        (strength != StrongSearch && strength != WeakSearch))
        return false;
    MakeSearchNumbering(r.s, static_cast<SearchKind>(kind), static_cast<SearchStrength>(strength));
    return true;
}

bool RunCuthillMcKee(CommandRun& r, std::span<const double> values) {
    MakeReverseCuthillMcKeeNumbering(r.s, r.random, static_cast<vint>(values[0]));
    return true;
}

// Dereferences the current network, so one must be loaded; the result also bounds the start in
// RefuseCuthillMcKeeStart.
double NetworkSize(const Session& s) {
    return static_cast<double>(s.CurrentNetwork->dimen);
}

std::optional<std::string> RefuseCuthillMcKeeStart(const Session& s,
                                                   std::span<const double> values) {
    if (values[0] < 0 || values[0] > NetworkSize(s))
        return "Starting vertex: 0 - Random vertex, or a vertex of the network.";
    return std::nullopt;
}

} // namespace vanzo
