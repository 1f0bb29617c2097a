// The H rows of hierarchical clustering, the dendrograms and SYMACIKL.
#include "analysis/dendrogram_commands.h"
#include "analysis/hierarchical_clustering_commands.h"
#include "analysis/symmetric_acyclic_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

// The dendrogram rows state the Hierarchy role themselves, so moving them to the plain form would
// drop that role from the row.
constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<HierarchicalClusteringEpsCommand>(),
    DefinedRow<HierarchicalClusteringSvgCommand>(),
    DefinedRow<SymmetricAcyclicCommand>(),
    DefinedRowOn<DendrogramEpsCommand, MacroRole::Hierarchy>(),
    DefinedRowOn<DendrogramSvgCommand, MacroRole::Hierarchy>(),
};

} // namespace

// The view refers to the static table, so it stays valid after the return.
std::span<const MacroCommandRow> ClusteringHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
