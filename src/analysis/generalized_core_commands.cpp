#include "analysis/generalized_core_commands.h"

namespace vanzo {

bool RunGeneralizedCore(CommandRun& r, std::span<const double> values) {
    GeneralizedCoreCommand(r.s, static_cast<int>(values[0]));
    return true;
}

} // namespace vanzo
