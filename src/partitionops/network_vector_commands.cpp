#include "partitionops/network_vector_commands.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

#include <cstdint>

namespace vanzo {

namespace {

void SetDirection(Session& s, double direction) {
    s.DirectionMode = static_cast<std::uint8_t>(direction);
}

} // namespace

bool HasNetworkAndVectorOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentVector != nullptr &&
           s.CurrentNetwork->dimen == s.CurrentVector->dimen;
}

bool RunNeighboursSum(CommandRun& r, std::span<const double> values) {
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

} // namespace vanzo
