#include "analysis/dissimilarity_commands.h"

#include "core/text/number_text.h"

namespace vanzo {

bool RunVectorDissimilarities(CommandRun& r, std::span<const double> values) {
    VectorDissimilaritiesCommand(r.s, static_cast<int>(values[0]), values[1] != 0);
    return true;
}

std::optional<std::string> RefusedVectorMeasure(const Session&, std::span<const double>,
                                                double measure) {
    const auto m = static_cast<std::int64_t>(measure);
    if (m >= MeasureEuclidean && m <= MeasureCosine)
        return std::nullopt;
    return "Dissimilarity measure " + IntToString(m) + " not known.";
}

} // namespace vanzo
