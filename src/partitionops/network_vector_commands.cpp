#include "partitionops/network_vector_commands.h"

#include "core/frame/session.h"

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
