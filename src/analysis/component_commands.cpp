/*
 * Unpacks each command's values by position, cutting the minimum size to a whole number, and
 * returns true whatever number of components is found.
 */
#include "analysis/component_commands.h"

namespace vanzo {

bool RunComponents(CommandRun& r, std::span<const double> values) {
    const ComponentKind kind = values[1] == 1 ? StrongComponents : WeakComponents;
    MakeComponentsPartition(r.s, kind, static_cast<vint>(values[0]), true);
    return true;
}

bool RunPeriodicComponents(CommandRun& r, std::span<const double> values) {
    MakePeriodicStrongComponents(r.s, static_cast<vint>(values[0]));
    return true;
}

} // namespace vanzo
