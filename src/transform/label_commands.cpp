#include "transform/label_commands.h"

namespace vanzo {

bool RunDefaultVertexLabels(CommandRun& r, std::span<const double> values) {
    SetDefaultVertexLabels(r.s, values[0] != 0);
    return true;
}

bool RunLineValuesAsLabels(CommandRun& r, std::span<const double>) {
    LineValuesAsLabels(r.s, DrawDecimalPlaces);
    return true;
}

} // namespace vanzo
