// The N rows of the reductions and of the networks of hierarchies: DEGRED,
// DEGREDCLS, REDB, MCCABE, RED, INVRED, HIERNET and HIERNETUL, which have
// definitions.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/reduction_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<DegreeReductionCommand>(),   DefinedRow<DegreeReductionInClusterCommand>(),
    DefinedRow<SubdivisionsCommand>(),      DefinedRow<McCabeCommand>(),
    DefinedRow<ReduceByHierarchyCommand>(), DefinedRow<ExpandReductionCommand>(),
    DefinedRow<HierarchyNetworkCommand>(),  DefinedRow<HierarchyNetworkLabelsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ReductionCommandRows() {
    return Rows;
}

} // namespace vanzo
