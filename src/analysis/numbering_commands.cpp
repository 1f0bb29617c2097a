#include "analysis/numbering_commands.h"

namespace vanzo {

bool RunSearchNumbering(CommandRun& r, std::span<const double> values) {
    const auto kind = static_cast<int>(values[0]);
    const auto strength = static_cast<int>(values[1]);
    if ((kind != DepthFirst && kind != BreadthFirst) ||
        (strength != StrongSearch && strength != WeakSearch))
        return false;
    MakeSearchNumbering(r.s, kind, strength);
    return true;
}

} // namespace vanzo
