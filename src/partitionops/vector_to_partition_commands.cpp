#include "partitionops/vector_to_partition_commands.h"

#include "partitionops/vector_to_partition.h"

namespace vanzo {

bool RunVectorToPartitionByStep(CommandRun& r, std::span<const double> values) {
    return VectorToPartitionByStep(r.s, values[0], values[1]);
}

std::optional<std::string> RefuseStepNotAboveZero(const Session&, std::span<const double>,
                                                  double step) {
    if (step <= 0)
        return std::string("Input Step (>0).");
    return std::nullopt;
}

} // namespace vanzo
