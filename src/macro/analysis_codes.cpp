// The lines of components, acyclic networks, degrees, cores, extraction
// and removal of vertices: N, C, P and V rows.
#include "analysis/acyclic.h"
#include "analysis/acyclic_commands.h"
#include "analysis/component_commands.h"
#include "analysis/degree_commands.h"
#include "analysis/degrees.h"
#include "analysis/valued_core_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "transform/subnetwork_commands.h"
#include "transform/vertex_renumbering_commands.h"

namespace vanzo {

namespace {

// ---- N

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<ExtractByPartitionCommand>(), DefinedRow<ExtractEachClusterCommand>(),
    DefinedRow<ExtractTwoModeCommand>(),     DefinedRow<RemoveVerticesCommand>(),
    DefinedRow<ExtractByClusterCommand>(),   DefinedRow<ReorderNetworkCommand>(),
    DefinedRow<ArcsFromVertexCommand>(),     DefinedRow<ArcsToVertexCommand>(),
};

// ---- C

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<DegreePartitionCommand>(),     DefinedRow<ComponentsCommand>(),
    DefinedRow<PeriodicComponentsCommand>(),  DefinedRow<CorePartitionCommand>(),
    DefinedRow<ValuedCoresByVectorCommand>(), DefinedRow<ValuedCoresByStepCommand>(),
    DefinedRow<DepthPartitionCommand>(),      DefinedRow<FirstVerticesCommand>(),
    DefinedRow<LastVerticesCommand>(),
};

// ---- P and V

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<TopologicalOrderingCommand>(),
};

// The row search returns the first match in table order, so if a prefix row is added, whole codes
// that begin with its prefix must stand above it. The same holds for the other tables here.
constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<DegreeVectorCommand>(),
};

} // namespace

// The span takes its length from the array, so a new row in the table needs no change here. It
// points into a constant with static lifetime, so callers may keep it.
std::span<const MacroCommandRow> AnalysisNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> AnalysisPartitionRows() {
    return PartitionRows;
}
// One row is still handed out as a span, so the caller searches it like the longer tables.
std::span<const MacroCommandRow> AnalysisPermutationRows() {
    return PermutationRows;
}
// Returned apart from the partition rows, so the degree commands for C and V lines are looked up
// in separate tables.
std::span<const MacroCommandRow> AnalysisVectorRows() {
    return VectorRows;
}

} // namespace vanzo
