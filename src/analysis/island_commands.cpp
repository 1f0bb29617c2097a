/*
 * Checks the size limits of the island commands and hands their values to the procedures. The
 * checks of the maximum find the accepted minimum in before[0], so the minimum has to stay first
 * in both parameter lists.
 */
#include "analysis/island_commands.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace island_params {

double NetworkSize(const Session& s, std::span<const double>) {
    return static_cast<double>(s.CurrentNetwork->dimen);
}

std::string MinimumRefusal(const Session& s, std::span<const double>) {
    return "Input Minimum Size of Island [1.." + IntToString(s.CurrentNetwork->dimen) + "].";
}

std::string MaximumRefusal(const Session& s, std::span<const double> before) {
    // A minimum of 3 on a network of 20 vertices shows [3..20].
    return "Input Maximum Size of Island [" + IntToString(static_cast<std::int64_t>(before[0])) +
           ".." + IntToString(s.CurrentNetwork->dimen) + "].";
}

std::optional<std::string> MaximumBelowMinimum(const Session& s, std::span<const double> before,
                                               double maximum) {
    // Equal sizes pass, which asks for islands of exactly one size.
    if (maximum >= before[0])
        return std::nullopt;
    return MaximumRefusal(s, before);
}

} // namespace island_params

bool HasNetworkAndVectorOfEqualSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentVector != nullptr &&
           s.CurrentVector->dimen == s.CurrentNetwork->dimen;
}

bool RunLineIslands(CommandRun& r, std::span<const double> values) {
    const double mode = values[3];
    // The mode is compared before it is cast, so 0.5 becomes 2, no network, and is not cut down to
    // 0.
    FindIslandsByLineWeights(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]),
                             values[2] != 0, mode == 0 || mode == 1 ? static_cast<int>(mode) : 2);
    // The procedure returns no result to test, so the run counts as done.
    return true;
}

bool RunVertexIslands(CommandRun& r, std::span<const double> values) {
    FindIslandsByVertexWeights(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]),
                               values[2] != 0);
    return true;
}

} // namespace vanzo
