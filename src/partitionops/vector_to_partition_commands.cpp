/*
 * Connects the command frame to the partition procedures by unpacking the values and texts that
 * the frame has read. Two hooks serve the frame as well: one refuses a step, the other renews a
 * text before the run.
 */
#include "partitionops/vector_to_partition_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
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

bool RunVectorToPartitionByThresholds(CommandRun& r, std::span<const double>) {
    VectorToPartitionByThresholds(r.s, r.texts[0]);
    return true;
}

bool AskThresholdsAgain(Session& s, std::span<double>, std::span<const std::string>,
                        std::span<std::string> texts) {
    // Outside macro mode, or without a "?", the text stays as it is; otherwise the dialog's answer
    // replaces it in place.
    if (!s.MacroMode || texts[0].find('?') == std::string::npos)
        return true;
    return AskVectorThresholds(s, texts[0]);
}

} // namespace vanzo
