/*
 * Unpacks the flat value lists that the command definitions hand over and passes them to the
 * dissimilarity commands. The refusal functions test a measure's number; the run functions test
 * nothing and take each value by its position, so their indices must follow the order of the
 * parameter tables in the header. Flags arrive as numbers, and any value but 0 counts as set.
 */
#include "analysis/dissimilarity_commands.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"

#include <cstdint>

namespace vanzo {

namespace {

// An empty result means that the measure is accepted. The fraction is cut off before the test,
// just as ParametersOf cuts it, so 6.9 passes as 6 while 0.5 becomes 0 and is refused.
std::optional<std::string> MeasureRefusal(double measure, int first, int last) {
    const auto m = static_cast<std::int64_t>(measure);
    if (m >= first && m <= last)
        return std::nullopt;
    return "Dissimilarity measure " + IntToString(m) + " not known.";
}

// The direction is kept in the direction mode, as the menu items keep it.
DissimilarityParameters ParametersOf(Session& s, double p, double measure, double direction) {
    DissimilarityParameters par;
    par.p = static_cast<int>(p);
    par.measure = static_cast<int>(measure);
    s.DirectionMode = static_cast<std::uint8_t>(direction);
    par.direction = s.DirectionMode;
    return par;
}

} // namespace

bool RunNetworkDissimilarities(CommandRun& r, std::span<const double> values) {
    DissimilarityParameters par = ParametersOf(r.s, values[0], values[1], values[2]);
    par.includeVertex = values[4] != 0;
    par.normalize = values[6] != 0;
    return NetworkDissimilaritiesCommand(r.s, par, values[3] != 0, values[5] != 0);
}

bool RunLineDissimilarities(CommandRun& r, std::span<const double> values) {
    DissimilarityParameters par = ParametersOf(r.s, values[0], values[1], values[2]);
    par.includeVertex = values[3] != 0;
    par.normalize = values[4] != 0;
    LineDissimilaritiesCommand(r.s, par, values[5] != 0);
    return true;
}

std::optional<std::string> RefusedNetworkMeasure(const Session&, std::span<const double>,
                                                 double measure) {
    return MeasureRefusal(measure, MeasureD1, MeasureD6);
}

bool RunVectorDissimilarities(CommandRun& r, std::span<const double> values) {
    VectorDissimilaritiesCommand(r.s, static_cast<int>(values[0]), values[1] != 0);
    return true;
}

std::optional<std::string> RefusedVectorMeasure(const Session&, std::span<const double>,
                                                double measure) {
    return MeasureRefusal(measure, MeasureEuclidean, MeasureCosine);
}

} // namespace vanzo
