/*
 * Gives the distance commands the one signature a command definition calls: a runner takes its
 * numbers from values by position, converts them and hands back the bool of the function that does
 * the work.
 */
#include "analysis/distance_commands.h"

#include "core/frame/session.h"

#include <cstdint>

namespace vanzo {

bool HasNetworkBelowGeodesicsLimit(const Session& s) {
    // Without a current network the answer is false before dimen is read.
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen < GeodesicsVertexLimit;
}

bool RunDistanceDistribution(CommandRun& r, std::span<const double>) {
    return DistanceDistributionCommand(r.s, false);
}

bool RunClusterDistanceDistribution(CommandRun& r, std::span<const double>) {
    return DistanceDistributionCommand(r.s, true);
}

bool RunDiameter(CommandRun& r, std::span<const double>) {
    return DiameterInfo(r.s);
}

bool RunGeodesics(CommandRun& r, std::span<const double>) {
    return GeodesicsMatricesCommand(r.s);
}

bool RunThreeRings(CommandRun& r, std::span<const double> values) {
    return CountThreeRings(r.s, static_cast<int>(values[0]), values[1] != 0);
}

bool RunFourRings(CommandRun& r, std::span<const double> values) {
    return CountFourRings(r.s, static_cast<int>(values[0]), values[1] != 0);
}

bool RunPathfinder(CommandRun& r, std::span<const double> values) {
    return ReduceByPathfinder(r.s, values[0]);
}

// Both sides pass their lowest 8 bits, as a replayed line has always read them.
bool RunDegreeAssortativity(CommandRun& r, std::span<const double> values) {
    // The step through int64 matters: casting a double outside 0..255 straight to uint8 is
    // undefined, while the integer wraps, so 258 gives 2 and -1 gives 255.
    const auto side = [values](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(static_cast<std::int64_t>(values[at])));
    };
    return DegreeAssortativityCommand(r.s, side(0), side(1));
}

} // namespace vanzo
