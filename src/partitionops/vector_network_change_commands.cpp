/*
 * Checks that the current network, partition and vector fit together, and turns a command's
 * numbers into calls of the network changes. The Has functions only test the session, and some
 * read its objects directly, so the presence checks must hold before the size and value checks.
 * The Run functions take their flags as numbers, where nonzero means yes, and hand the work on.
 */
#include "partitionops/vector_network_change_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"

#include <algorithm>

namespace vanzo {

namespace {

// The vector has the size of the ends its values are read at: the network's
// (1-mode), the first mode's (2-mode rows) or the second mode's.
bool VectorFits(CommandRun& r, bool rows) {
    const net1& net = *r.s.CurrentNetwork;
    // With 5 vertices of which 2 are in the first mode, rows need a vector of 2 values and columns
    // one of 3. For a 1-mode network rows makes no difference.
    const vint needed = net.dimen2 == 0 ? net.dimen : rows ? net.dimen2 : net.dimen - net.dimen2;
    if (r.s.CurrentVector->dimen == needed)
        return true;
    ShowWarning(r.s, std::string(vector_network_params::CompatibleSizes));
    return false;
}

} // namespace

bool HasOneModeNetworkAndVector(const Session& s) {
    return HasNetworkAndVector(s) && s.CurrentNetwork->dimen2 == 0;
}
bool HasTwoModeNetworkAndVector(const Session& s) {
    return HasNetworkAndVector(s) && s.CurrentNetwork->dimen2 > 0;
}

bool HasNetworkPartitionOfItsSizeAndVector(const Session& s) {
    return HasNetworkAndVector(s) && s.CurrentPartition != nullptr &&
           s.CurrentNetwork->dimen == s.CurrentPartition->dimen;
}
// Reads the partition and vector without a null test, so HasNetworkPartitionOfItsSizeAndVector
// must hold first. Missing values are left out, or they would count as the highest cluster: (1, 3,
// missing) needs a vector of 3 values.
bool HasVectorOfHighestCluster(const Session& s) {
    const clu1& c = *s.CurrentPartition;
    vint highest = 0;
    for (vint v = 1; v <= c.dimen; ++v) {
        const vint k = c.p[static_cast<std::size_t>(v)];
        if (k < MissingValue)
            highest = std::max(highest, k);
    }
    return highest == s.CurrentVector->dimen;
}

bool HasVectorOfNetworkSize(const Session& s) {
    return HasNetworkAndVector(s) && s.CurrentVector->dimen == s.CurrentNetwork->dimen;
}
bool HasNoNegativeVectorValue(const Session& s) {
    const vec& x = *s.CurrentVector;
    for (vint v = 1; v <= x.dimen; ++v)
        if (x.p[static_cast<std::size_t>(v)] < 0)
            return false;
    return true;
}
std::optional<std::string> RefuseNegativeRadius(const Session& s, std::span<const double>,
                                                double what) {
    const std::optional<VertexCoordinate> coordinate =
        VertexCoordinateNumbered(static_cast<std::int64_t>(what));
    // Only the radius coordinates look at the vector's signs; the others accept negative values,
    // and a number that is no coordinate is not refused here.
    if (coordinate && IsRadius(*coordinate) && !HasNoNegativeVectorValue(s))
        return std::string(vector_network_params::NegativeRadius);
    return std::nullopt;
}

bool RunPutCoordinate(CommandRun& r, std::span<const double> values) {
    // The parameter's range (1 to 7) has been checked, so the coordinate
    // exists.
    const std::optional<VertexCoordinate> what =
        VertexCoordinateNumbered(static_cast<std::int64_t>(values[0]));
    return what && PutCoordinate(r.s, *what, values[1] != 0);
}

bool RunRemoveLinesByVector(CommandRun& r, std::span<const double> values) {
    // The order turns round here: the command gives the lower flag first, the function takes the
    // new-network flag first.
    RemoveLinesInsideClustersByVector(r.s, values[1] != 0, values[0] != 0);
    return true;
}

bool RunVectorTimesNetwork(CommandRun& r, std::span<const double> values) {
    const bool rows = values[0] != 0;
    if (!VectorFits(r, rows))
        return false;
    VectorTimesNetwork(r.s, rows);
    return true;
}

bool RunVectorTimesTwoModeNetwork(CommandRun& r, std::span<const double> values) {
    const bool rows = values[0] != 0;
    if (!VectorFits(r, rows))
        return false;
    VectorTimesTwoModeNetwork(r.s, rows);
    return true;
}

} // namespace vanzo
