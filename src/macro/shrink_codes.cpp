// The N lines of shrinking, SHR, SHRID and SHRH, and of SHRCOORC and
// SHRCOORH, all of which have definitions.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/shrink_commands.h"
#include "transform/shrink_coordinates_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<ShrinkByPartitionCommand>(),
    DefinedRow<ShrinkByVertexIdsCommand>(),
    DefinedRow<ShrinkByHierarchyCommand>(),
    DefinedRow<ShrinkCoordinatesByPartitionCommand>(),
    DefinedRow<ShrinkCoordinatesByHierarchyCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ShrinkCommandRows() {
    return Rows;
}

} // namespace vanzo
