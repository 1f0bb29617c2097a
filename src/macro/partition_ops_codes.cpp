// The C, P, S and V lines of the operations on partitions, permutations,
// VertexIDs, clusters and vectors with partitions, and of the vertex
// numberings. Every row checks what its line carries as strictly as the menu
// command checks its dialog, then calls the command's procedure.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "partitionops/cluster_conversions.h"
#include "partitionops/cluster_fusion_commands.h"
#include "partitionops/cluster_partition_commands.h"
#include "partitionops/cluster_selection_commands.h"
#include "partitionops/compare_partitions.h"
#include "partitionops/comparison_commands.h"
#include "partitionops/min_max_commands.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/new_object_commands.h"
#include "partitionops/object_pair_commands.h"
#include "partitionops/one_object_commands.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/two_partition_commands.h"
#include "partitionops/two_partitions.h"
#include "partitionops/vector_partition_ops.h"
#include "partitionops/vertex_id_conversions.h"
#include "partitionops/vertex_ids_file_commands.h"
#include "partitionops/vertex_ids_net_file.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// PartitionCommandRows appends these 36 rows behind its own 10 and the transformation rows. The
// unnamed namespace keeps this table apart from the one of the same name in object_codes.cpp, and
// the same holds for the three tables below. The order of the rows is the order in which their
// codes are compared, so a new row whose code begins with another row's code belongs above it.
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<NullPartitionCommand>(),
    DefinedRow<ConstantPartitionCommand>(),
    DefinedRow<IdentityPartitionCommand>(),
    DefinedRow<RandomPartitionCommand>(),
    DefinedRow<RandomTwoModePartitionCommand>(),
    DefinedRow<BinarizePartitionCommand>(),
    DefinedRow<FuseClustersCommand>(),
    DefinedRow<CanonicalPartitionCommand>(),
    DefinedRow<CanonicalByFrequencyCommand>(),
    DefinedRow<PartitionFromPermutationCommand>(),
    DefinedRow<PermutationOrbitsCommand>(),
    DefinedRow<ExtractSubpartitionCommand>(),
    DefinedRow<AddPartitionsCommand>(),
    DefinedRow<MinOfPartitionsCommand>(),
    DefinedRow<MaxOfPartitionsCommand>(),
    DefinedRow<IntersectPartitionsCommand>(),
    DefinedRow<FusePartitionsCommand>(),
    DefinedRow<ExpandShrunkPartitionCommand>(),
    DefinedRow<InsertSubpartitionCommand>(),
    DefinedRow<CoverPartitionCommand>(),
    DefinedRow<MergePartitionsCommand>(),
    DefinedRow<ComposePartitionsCommand>(),
    DefinedRow<ComposePermutationsToPartitionCommand>(),
    DefinedRow<ReorderPartitionCommand>(),
    DefinedRow<ComposePartitionPermutationCommand>(),
    DefinedRow<ComposePermutationPartitionCommand>(),
    DefinedRow<ComparePartitionsCommand>(),
    DefinedRow<PartitionFromVertexIdsCommand>(),
    DefinedRow<ExpandVertexIdsCommand>(),
    DefinedRow<PartitionFromClusterCommand>(),
    DefinedRow<BinarizeByClusterCommand>(),
    DefinedRow<ColorVerticesCommand>(),
    DefinedRow<CompleteColoringCommand>(),
    DefinedRow<PartitionByTruncatingCommand>(),
    DefinedRow<MinMaxByPartitionCommand>(),
    DefinedRow<CountByPartitionCommand>(),
};

// These 15 rows land at indices 11 to 25 of the P list. Commands that make VertexIDs stand among
// those that make permutations, because both are replayed from P lines. Writing the VertexIDs file
// is the one row with a role: its line is tied to the permutation role, while the other rows name
// none.
constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<PermutationFromPartitionCommand>(),
    DefinedRow<IdentityPermutationCommand>(),
    DefinedRow<RandomPermutationCommand>(),
    DefinedRow<RandomTwoModePermutationCommand>(),
    DefinedRow<InversePermutationCommand>(),
    DefinedRow<MirrorPermutationCommand>(),
    DefinedRow<FusePermutationsCommand>(),
    DefinedRow<ComposePermutationsCommand>(),
    DefinedRow<VertexIdsFromSelectedClustersCommand>(),
    DefinedRow<ExtractSubVertexIdsCommand>(),
    DefinedRowOn<WriteVertexIdsFileCommand, MacroRole::Permutation>(),
    DefinedRow<VertexIdsFromPartitionCommand>(),
    DefinedRow<CoreDegreeNumberingCommand>(),
    DefinedRow<BeckerNumberingCommand>(),
    DefinedRow<VectorToPermutationCommand>(),
};

// ClusterCommandRows adds these two rows last, at indices 15 and 16, so the codes of all its own
// cluster rows are compared before them.
constexpr MacroCommandRow ClusterRows[] = {
    DefinedRow<AdjustClusterCommand>(),
    DefinedRow<ClusterRepresentativesCommand>(),
};

// The order runs left to right and then down, so shrinking a vector is compared second and the
// conversion from a partition third.
constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ExtractSubvectorCommand>(),       DefinedRow<ShrinkVectorCommand>(),
    DefinedRow<PartitionToVectorCommand>(),      DefinedRow<PermutationToVectorCommand>(),
    DefinedRow<ComposePartitionVectorCommand>(), DefinedRow<ComposePermutationVectorCommand>(),
};

} // namespace

// Hands the table of one kind to the functions in object_codes.cpp, which copy its rows into their
// own lists. The result is a view of a constant array that exists for the whole run, so it may be
// kept and nobody has to free it.
std::span<const MacroCommandRow> PartitionOpsRows(char kind) {
    // Each array turns into a span that carries its length, so a row added to a table needs no
    // change here. The letters are compared exactly: a lower-case 'c' falls through to the
    // default.
    switch (kind) {
    case 'C':
        return PartitionRows;
    case 'P':
        return PermutationRows;
    case 'S':
        return ClusterRows;
    case 'V':
        return VectorRows;
    default:
        // An unknown letter gives an empty span, which a caller can insert like any other; it adds
        // no rows.
        return {};
    }
}

} // namespace vanzo
