/*
 * Passes a command's values on as TspOptions and checks that a network and a permutation of equal
 * dimension are current.
 */
#include "communities/travelling_salesman_commands.h"

#include "core/frame/session.h"

#include <cstdint>

namespace vanzo {

bool HasNetworkAndPermutationOfEqualSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

bool RunTravellingSalesmanCommand(CommandRun& r, std::span<const double> values) {
    TspOptions o;
    // Needs five values in this order; fractions are cut toward zero, so 2.9 becomes 2.
    o.repetitions = static_cast<std::int64_t>(values[0]);
    o.diagonal = static_cast<std::int64_t>(values[1]);
    o.additional = static_cast<std::int64_t>(values[2]);
    o.additionalValue = static_cast<std::int64_t>(values[3]);
    o.zeroValue = static_cast<std::int64_t>(values[4]);
    return RunTravellingSalesman(r.s, r.random, o);
}

} // namespace vanzo
