/*
 * Adapts the parameter values of a command to the functions that compute vectors and partitions
 * from the session's current objects. The tests of the session or of the chosen vectors come
 * first, and several run functions dereference pointers on the strength of them. Where a direction
 * applies, it is stored in the session before the computation is called, because it is not passed
 * as an argument.
 */
#include "partitionops/network_vector_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"

#include <cstdint>

namespace vanzo {

namespace {

// The mode stays set after the command ends, so later work that reads it sees this direction.
void SetDirection(Session& s, double direction) {
    s.DirectionMode = static_cast<std::uint8_t>(direction);
}

} // namespace

bool HasNetworkAndVectorOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentVector != nullptr &&
           s.CurrentNetwork->dimen == s.CurrentVector->dimen;
}

bool RunNeighboursSum(CommandRun& r, std::span<const double> values) {
    // Values follow the order of NeighboursParams, not of the macro line: the include answer is
    // first, the direction second.
    SetDirection(r.s, values[1]);
    NeighboursSum(r.s, values[0] != 0, true);
    return true;
}

bool RunNeighboursMin(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[1]);
    NeighboursMinMax(r.s, values[0] != 0, false, true);
    return true;
}

bool RunNeighboursMax(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[1]);
    NeighboursMinMax(r.s, values[0] != 0, true, true);
    return true;
}

bool HasVectorPartitionAndPermutationOfItsSize(const Session& s) {
    const net1* net = s.CurrentNetwork;
    return net != nullptr && s.CurrentVector != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPermutation != nullptr && s.CurrentVector->dimen == net->dimen &&
           s.CurrentPartition->dimen == net->dimen && s.CurrentPermutation->dimen == net->dimen;
}

// Both pointers are used unchecked, so HarmonicNeeds must list the test of presence and size
// before this one.
bool HasValidPermutationOfItsSize(const Session& s) {
    return IsPermutation(s.CurrentPermutation->p, s.CurrentNetwork->dimen);
}

bool RunHarmonicFunction(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[2]);
    HarmonicFunction(r.s, values[0] != 0, values[1] != 0);
    return true;
}

bool RunLineValuesSum(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[0]);
    // Shares the neighbours' routine; the final false, where RunNeighboursSum passes true, selects
    // line values, so no current vector is required.
    NeighboursSum(r.s, false, false);
    return true;
}

bool RunLineValuesMin(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[0]);
    NeighboursMinMax(r.s, false, false, false);
    return true;
}

bool RunLineValuesMax(CommandRun& r, std::span<const double> values) {
    SetDirection(r.s, values[0]);
    NeighboursMinMax(r.s, false, true, false);
    return true;
}

bool RunGetCoordinate(CommandRun& r, std::span<const double> values) {
    return GetCoordinate(r.s, static_cast<int>(values[0]));
}

bool RunGetAllCoordinates(CommandRun& r, std::span<const double>) {
    return GetAllCoordinates(r.s);
}

bool RunGetLoops(CommandRun& r, std::span<const double>) {
    GetLoops(r.s);
    return true;
}

bool HasNetworkVectorOfItsSizeAndCluster(const Session& s) {
    return HasNetworkAndVectorOfItsSize(s) && s.CurrentCluster != nullptr &&
           s.CurrentCluster->k != nullptr;
}

bool RunDiffusionPartition(CommandRun& r, std::span<const double>) {
    const vint n = r.s.CurrentNetwork->dimen;
    const stacktype* last = r.s.CurrentCluster->k;
    // The cluster is a ring entered at its last node, whose nasl is the first member. The end test
    // follows the range check, so the last member is checked too, and a ring of one node is
    // visited once.
    for (const stacktype* node = last->nasl;; node = node->nasl) {
        if (node->id < 1 || node->id > n) {
            DialogsOf(r.s).ShowMessage("Value in Cluster: " + IntToString(node->id) +
                                       " larger than dimension of Network.");
            return false;
        }
        if (node == last)
            break;
    }
    DiffusionPartition(r.s);
    return true;
}

bool HasVectorsOfOneDimension(const Session&, std::span<vec* const> vectors) {
    // No first vector passes here, so that the next row of AssortativityNeeds can refuse it with
    // its message.
    return vectors[0] == nullptr ||
           (vectors[1] != nullptr && vectors[0]->dimen == vectors[1]->dimen);
}

bool HasNetworkAndVectorsOfItsSize(const Session& s, std::span<vec* const> vectors) {
    const net1* net = s.CurrentNetwork;
    return net != nullptr && vectors[0] != nullptr && vectors[0]->dimen == net->dimen &&
           (vectors.size() < 2 || vectors[1] == nullptr || vectors[1]->dimen == net->dimen);
}

bool RunAssortativityByVectors(CommandRun& r, std::span<const double>) {
    // Both vectors are dereferenced: the two needs together guarantee that neither is null.
    AssortativityByVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

} // namespace vanzo
