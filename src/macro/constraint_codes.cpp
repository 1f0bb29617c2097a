// The C and H lines of clustering with relational constraint, and the C
// lines of the fragment search, all by their definitions.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "partitionops/clustering_tree_commands.h"
#include "partitionops/fragment_commands.h"
#include "partitionops/relational_constraint_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<RelationalConstraintCommand>(), DefinedRow<ClusteringThresholdCommand>(),
    DefinedRow<ClusteringSizeCommand>(),       DefinedRow<FragmentSubLabeledCommand>(),
    DefinedRow<FragmentIndLabeledCommand>(),   DefinedRow<FragmentSubCommand>(),
    DefinedRow<FragmentIndCommand>(),
};

constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<SubtreeHierarchyCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ConstraintPartitionRows() {
    return PartitionRows;
}

std::span<const MacroCommandRow> ConstraintHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
