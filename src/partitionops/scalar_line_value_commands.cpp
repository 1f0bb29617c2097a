/*
 * Tests the session's current objects for the commands that need them; the test for a zero scalar
 * relies on a vector being current.
 */
#include "partitionops/scalar_line_value_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkAndScalar(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentVector != nullptr && s.CurrentVector->dimen == 1;
}

bool HasScalarNotZero(const Session& s) {
    return s.CurrentVector->p[1] != 0;
}

bool scalar_params::HasVectorForNetwork(const Session& s) {
    return s.CurrentVector != nullptr;
}

} // namespace vanzo
