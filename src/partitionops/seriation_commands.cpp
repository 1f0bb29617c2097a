/*
 * Runs the seriation, clumping and R-enumeration commands for the command frame. Each run function
 * takes its number, where it has one, from values[0] and works on the session in r.s. When a
 * two-mode routine returns false, its run function shows a warning and returns false too; the
 * other run functions return true.
 */
#include "partitionops/seriation_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

#include <cstdint>

namespace vanzo {

namespace {

constexpr const char* NotTwoMode = "Selected network is not a 2-Mode network.";

} // namespace

// The null tests come first because the last comparison reads dimen through both pointers.
bool HasLinesAndPermutationOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr &&
           s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

bool RunSeriateOneMode(CommandRun& r, std::span<const double> values) {
    SeriateOneMode(r.s, static_cast<std::int64_t>(values[0]));
    return true;
}

bool RunSeriateTwoMode(CommandRun& r, std::span<const double> values) {
    if (SeriateTwoMode(r.s, static_cast<std::int64_t>(values[0])))
        return true;
    ShowWarning(r.s, NotTwoMode);
    return false;
}

bool RunClumpOneMode(CommandRun& r, std::span<const double>) {
    ClumpOneMode(r.s);
    return true;
}

bool RunClumpTwoMode(CommandRun& r, std::span<const double>) {
    if (ClumpTwoMode(r.s))
        return true;
    ShowWarning(r.s, NotTwoMode);
    return false;
}

template <bool Weighted> bool RunREnumeration(CommandRun& r, std::span<const double> values) {
    // Session state, set before the call and not put back here.
    r.s.DirectionMode = AllMode;
    NumberByREnumeration(r.s, static_cast<vint>(values[0]), Weighted);
    return true;
}
// The body is visible only in this file, so both forms are instantiated for the definitions that
// take their addresses.
template bool RunREnumeration<false>(CommandRun&, std::span<const double>);
template bool RunREnumeration<true>(CommandRun&, std::span<const double>);

} // namespace vanzo
