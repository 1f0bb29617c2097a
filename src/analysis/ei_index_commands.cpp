/*
 * Turns the first command value into a yes/no flag for the matching index routine and reports
 * success.
 */
#include "analysis/ei_index_commands.h"

namespace vanzo {

bool RunEIIndex(CommandRun& r, std::span<const double> values) {
    EIIndex(r.s, values[0] != 0);
    return true;
}

bool RunSignedEIIndices(CommandRun& r, std::span<const double> values) {
    SignedEIIndices(r.s, values[0] != 0);
    return true;
}

} // namespace vanzo
