/*
 * Adapters between the command frame and the acyclic network commands: none reads its values, and
 * the depth partition counts as done only for a depth above 0.
 */
#include "analysis/acyclic_commands.h"

namespace vanzo {

bool RunSelectFirstVertices(CommandRun& r, std::span<const double>) {
    SelectFirstVertices(r.s);
    return true;
}

bool RunSelectLastVertices(CommandRun& r, std::span<const double>) {
    SelectLastVertices(r.s);
    return true;
}

bool RunDepthPartition(CommandRun& r, std::span<const double>) {
    return MakeDepthPartition(r.s) > 0;
}

bool RunTopologicalOrdering(CommandRun& r, std::span<const double>) {
    return MakeTopologicalOrdering(r.s);
}

} // namespace vanzo
