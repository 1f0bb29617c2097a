/*
 * Unpacks a command's numbers for VectorsToLineValues, passing the first vector twice for
 * operations 7 and 8, which read one vector.
 */
#include "partitionops/vector_line_value_commands.h"

namespace vanzo {

bool RunVectorsToLineValues(CommandRun& r, std::span<const double> values) {
    const int operation = static_cast<int>(values[0]);
    const vec& first = *r.vectors[0];
    VectorsToLineValues(r.s, first, operation >= 7 ? first : *r.vectors[1], operation,
                        values[1] != 0);
    return true;
}

} // namespace vanzo
