/*
 * Turns the values of a dialog or macro line into calls that make constant, identity and scalar
 * vectors, and supplies the limits, proposed sizes and remembered texts for those values.
 */
#include "objects/vector_making_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "objects/vector_scalars.h"
#include "objects/vector_transforms.h"

#include <algorithm>
#include <cstdint>

namespace vanzo {

bool RunConstantVector(CommandRun& r, std::span<const double> values) {
    // values follows the order of ConstantParams, dimension then constant, although the macro line
    // carries the constant first.
    return CreateConstantVector(r.s, static_cast<vint>(values[0]), values[1]);
}

bool RunIdentityVector(CommandRun& r, std::span<const double> values) {
    return CreateConstantVector(r.s, static_cast<vint>(values[0]), 1.0);
}

bool RunIthScalar(CommandRun& r, std::span<const double> values) {
    return IthValueScalar(r.s, static_cast<vint>(values[0]));
}

std::int64_t LargestObjectDimension(const Session&) {
    return Infinity - 2;
}

std::optional<std::int64_t> NetworkSizeIfAny(const Session& s) {
    if (s.CurrentNetwork == nullptr)
        return std::nullopt;
    return s.CurrentNetwork->dimen;
}

std::string KeptVectorDimension(const Session&, double n) {
    // Compared in 64 bits before the cut: 3000000000 is kept as 2147483647.
    return IntToString(std::min<std::int64_t>(static_cast<std::int64_t>(n), INT32_MAX));
}

std::string KeptVectorConstant(const Session& s, double x) {
    return FormatReal(s, x, 0, 6, 8, 0.000001);
}

std::int64_t CurrentVectorDimension(const Session& s) {
    return s.CurrentVector != nullptr ? s.CurrentVector->dimen : 0;
}

} // namespace vanzo
