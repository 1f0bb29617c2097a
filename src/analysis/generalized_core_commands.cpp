#include "analysis/generalized_core_commands.h"

namespace vanzo {

bool RunGeneralizedCore(CommandRun& r, std::span<const double> values) {
    // The parameter's range (1 to 12) has been checked, so the kind exists.
    const std::optional<GeneralizedCoreKind> kind =
        GeneralizedCoreKindNumbered(static_cast<std::int64_t>(values[0]));
    if (!kind)
        return false;
    GeneralizedCoreCommand(r.s, *kind);
    return true;
}

} // namespace vanzo
