/*
 * Connects the command definitions to the network product functions. The runners turn the numbers
 * of a command into typed arguments, put the first network in place as the current one where two
 * are given, and pass success or failure on. The 2-mode runners add a warning when the network's
 * shape was the reason for a failure.
 */
#include "temporal/network_product_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

// A network that is not two-mode made nothing and said nothing: say so.
bool NotTwoMode(Session& s, const char* message) {
    // The products also fail for other reasons, such as memory or a partition of the wrong size,
    // so the shape is tested again before it is blamed. The result is false in either case, which
    // lets callers return it directly.
    if (!IsTwoModeConsistent(*s.CurrentNetwork))
        ShowWarning(s, message);
    return false;
}

bool Lines(CommandRun& r, std::span<const double> values, bool fromPartition) {
    // The command's values come as rows, multiple lines, loops, but the function takes loops
    // before multiple lines, hence the indices 0, 2, 1.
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

namespace product_params {

std::optional<std::string> RefusesProductType(const Session&, std::span<const double>,
                                              double value) {
    const auto type = static_cast<int>(value);
    // Comparing with the truncated number refuses fractions: 1.5 would otherwise pass as type 1.
    if (type == value && (type == OneModeProduct || type == RowsProduct || type == TwoModeProduct))
        return std::nullopt;
    return std::string(CannotMultiply);
}

} // namespace product_params

bool RunMultiplyNetworks(CommandRun& r, std::span<const double> values) {
    net1& first = *r.networks[0];
    r.s.CurrentNetwork = &first;
    return MultiplyNetworks(r.s, first, *r.networks[1], static_cast<int>(values[0]), r.objects[0]);
}

bool RunMultiplyLoops(CommandRun& r, std::span<const double>) {
    net1& first = *r.networks[0];
    net1& second = *r.networks[1];
    r.s.CurrentNetwork = &first;
    const bool rows = first.dimen != second.dimen || first.dimen2 > 0 || second.dimen2 > 0;
    return MultiplyNetworksLoopsOnly(r.s, first, second, rows ? RowsProduct : OneModeProduct);
}

} // namespace vanzo
