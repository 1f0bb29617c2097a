#include "temporal/network_product_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

// A network that is not two-mode made nothing and said nothing: say so.
bool NotTwoMode(Session& s, const char* message) {
    if (!IsTwoModeConsistent(*s.CurrentNetwork))
        ShowWarning(s, message);
    return false;
}

bool Lines(CommandRun& r, std::span<const double> values, bool fromPartition) {
    if (TwoModeToOneModeMultipleLines(r.s, values[0] != 0, values[2] != 0, values[1] != 0,
                                      fromPartition))
        return true;
    return NotTwoMode(r.s, NotTwoModeLines);
}

} // namespace

bool RunAffiliationValued(CommandRun& r, std::span<const double> values) {
    if (TwoModeToOneModeValued(r.s, values[0] != 0, values[2] != 0, static_cast<int>(values[1])))
        return true;
    return NotTwoMode(r.s, NotTwoModeValued);
}

bool RunAffiliation(CommandRun& r, std::span<const double> values) {
    return Lines(r, values, false);
}

bool RunAffiliationRelations(CommandRun& r, std::span<const double> values) {
    return Lines(r, values, true);
}

} // namespace vanzo
