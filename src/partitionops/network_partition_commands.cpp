/*
 * Connects the command definitions to the functions that build partitions. The tests of the
 * current objects serve as needs; the run functions unpack the values and call the operation on
 * the session. Values come in the order of the definition's params, not of the macro line.
 */
#include "partitionops/network_partition_commands.h"

#include "core/frame/session.h"

#include <cstdint>

namespace vanzo {

bool network_partition_params::HasPartitionOfNetworkSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

bool network_partition_params::HasPermutationOfNetworkSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentNetwork->dimen == s.CurrentPermutation->dimen;
}

bool network_partition_params::HasNetworkPartitionAndPermutation(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPartition != nullptr;
}

// The partition is read without a null test, so this need must stand after
// HasNetworkPartitionAndPermutation, as it does in CompleteColoringNeeds.
bool network_partition_params::HasPartitionAndPermutationOfNetworkSize(const Session& s) {
    return HasPermutationOfNetworkSize(s) && s.CurrentNetwork->dimen == s.CurrentPartition->dimen;
}

bool RunCompleteColoring(CommandRun& r, std::span<const double>) {
    CompleteColoring(r.s);
    return true;
}

namespace {

// The operations read the direction from the session and take no argument for it, so this has to
// run before them.
void SetDirection(Session& s, double direction) {
    s.DirectionMode = static_cast<std::uint8_t>(direction);
}

} // namespace

bool RunPartitionByLabels(CommandRun& r, std::span<const double>) {
    PartitionByLabels(r.s);
    return true;
}

bool RunPartitionByShapes(CommandRun& r, std::span<const double>) {
    PartitionByShapes(r.s);
    return true;
}

bool RunPartitionByModes(CommandRun& r, std::span<const double>) {
    PartitionByModes(r.s);
    return true;
}

bool RunBowTiePartition(CommandRun& r, std::span<const double>) {
    BowTiePartition(r.s);
    return true;
}

bool RunPCliquesPartition(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[1]);
    PCliquesPartition(r.s, values[0]);
    return true;
}

// GreedyParams lists the depth before the direction, so the depth is values[0], although the macro
// line has the direction first.
bool RunGreedyPartition(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[1]);
    GreedyPartition(r.s, static_cast<vint>(values[0]));
    return true;
}

bool RunInfluencePartition(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[0]);
    InfluencePartition(r.s);
    return true;
}

bool RunRefinePartition(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[0]);
    RefinePartition(r.s);
    return true;
}

} // namespace vanzo
