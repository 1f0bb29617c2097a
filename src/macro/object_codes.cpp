// The C, P, S, H and V lines that rename, edit and dispose objects, and the
// drawing lines (E).
#include "analysis/object_info_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/vector_codes.h"
#include "objects/cluster_file_commands.h"
#include "objects/cluster_making_commands.h"
#include "objects/hierarchy_conversion_commands.h"
#include "objects/hierarchy_edit_commands.h"
#include "objects/hierarchy_file_commands.h"
#include "objects/object_edit_commands.h"
#include "objects/object_name_commands.h"
#include "objects/partition_file_commands.h"
#include "objects/random_cluster_commands.h"
#include "objects/vector_file_commands.h"
#include "objects/vertex_id_selection_commands.h"
#include "partitionops/vector_to_partition_commands.h"

#include <iterator>
#include <vector>

namespace vanzo {

namespace {

// These short names stand for the roles in the tables below. DefinedRowOn takes a role as its
// second template argument; DefinedRow rows name none.
constexpr MacroRole Part = MacroRole::FirstPartition;
constexpr MacroRole Perm = MacroRole::Permutation;
constexpr MacroRole Clu = MacroRole::Cluster;
constexpr MacroRole Hier = MacroRole::Hierarchy;
constexpr MacroRole Vec = MacroRole::FirstVector;

// Each table in the order its codes are compared.
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<ReadPartitionFileCommand>(),
    DefinedRowOn<WritePartitionFileCommand, Part>(),
    DefinedRowOn<DisposePartitionCommand, Part>(),
    DefinedRowOn<DisposePartitionLoweringCommand, Part>(),
    DefinedRowOn<PutPartitionCommand, Part>(),
    DefinedRowOn<RenamePartitionCommand, Part>(),
    DefinedRow<PartitionFromHierarchyCommand>(),
    DefinedRow<InfoPartitionCommand>(),
    DefinedRow<VectorToPartitionByThresholdsCommand>(),
    DefinedRow<VectorToPartitionByStepCommand>(),
};

// PermutationCommandRows puts these 11 rows first, at indices 0 to 10. The VertexID commands sit
// here too, since they share the P lines with the permutations. A row added here moves every row
// behind it back by one and is compared before them.
constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<ReadPermutationFileCommand>(),
    DefinedRowOn<WritePermutationFileCommand, Perm>(),
    DefinedRowOn<DisposePermutationCommand, Perm>(),
    DefinedRowOn<DisposePermutationLoweringCommand, Perm>(),
    DefinedRowOn<PutPermutationCommand, Perm>(),
    DefinedRowOn<RenamePermutationCommand, Perm>(),
    DefinedRow<PermutationFromHierarchyCommand>(),
    DefinedRowOn<InfoPermutationCommand, Perm>(),
    DefinedRowOn<InfoVertexIdCommand, Perm>(),
    DefinedRow<SelectVertexIdsCommand>(),
    DefinedRow<SelectSecondVertexIdsCommand>(),
};

// ClusterCommandRows takes these 15 rows as indices 0 to 14 of its list. The rows that write,
// dispose, rename, inspect or change the members of a cluster carry the Clu role; those that read
// or make one carry none.
constexpr MacroCommandRow ClusterRows[] = {
    DefinedRow<ReadClusterFileCommand>(),
    DefinedRowOn<WriteClusterFileCommand, Clu>(),
    DefinedRowOn<DisposeClusterCommand, Clu>(),
    DefinedRowOn<DisposeClusterLoweringCommand, Clu>(),
    DefinedRow<ClusterFromPartitionCommand>(),
    DefinedRow<ClusterFromVectorLowerCommand>(),
    DefinedRow<ClusterFromVectorHigherCommand>(),
    DefinedRow<ClusterFromHierarchyCommand>(),
    DefinedRow<EmptyClusterCommand>(),
    DefinedRowOn<DeleteClusterMemberCommand, Clu>(),
    // ADDCLSP lines (a vector's or partition's number, not mapped) take this path too.
    DefinedRowOn<AddClusterMemberCommand, Clu>(),
    DefinedRow<CompleteClusterCommand>(),
    DefinedRowOn<RenameClusterCommand, Clu>(),
    DefinedRowOn<InfoClusterCommand, Clu>(),
    DefinedRow<RandomClusterCommand>(),
};

// Rows are compared from the top. Before moving one, check whether its code begins with the whole
// code of another row: the longer code then has to stay above the shorter one, or the shorter
// could take its lines.
constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<FlatHierarchyCommand>(),
    DefinedRow<HigherInLowerHierarchyCommand>(),
    DefinedRow<LowerInHigherHierarchyCommand>(),
    DefinedRow<ReadHierarchyFileCommand>(),
    DefinedRowOn<WriteHierarchyFileCommand, Hier>(),
    DefinedRowOn<DisposeHierarchyCommand, Hier>(),
    DefinedRowOn<DisposeHierarchyLoweringCommand, Hier>(),
    DefinedRowOn<ChangeNodeTypeCommand, Hier>(),
    DefinedRowOn<ChangeNodeNameCommand, Hier>(),
    DefinedRowOn<RenameHierarchyCommand, Hier>(),
    // Only the first 7 characters of the code count; token 2 is not used.
    DefinedRow<InfoHierarchyCommand>(),
};

// With two rows to a line, the compare order runs left to right and then down: reading is first,
// writing second, disposing third.
constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ReadVectorFileCommand>(),       DefinedRowOn<WriteVectorFileCommand, Vec>(),
    DefinedRowOn<DisposeVectorCommand, Vec>(), DefinedRowOn<DisposeVectorLoweringCommand, Vec>(),
    DefinedRowOn<PutVectorCommand, Vec>(),     DefinedRowOn<RenameVectorCommand, Vec>(),
};

// The rows of a table, then more rows.
std::vector<MacroCommandRow> Joined(std::span<const MacroCommandRow> first,
                                    std::span<const MacroCommandRow> more) {
    // The rows are copied, so the result does not need the arrays behind the two spans. The order
    // inside each span is kept.
    std::vector<MacroCommandRow> all(first.begin(), first.end());
    // Growing may move the rows to a new block of memory, so a span of the vector may be taken
    // only once it is complete. An empty `more` adds nothing.
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

} // namespace

// The list is built on the first call and kept, so later calls hand out the same rows. C++
// initialises a local static once even when several threads arrive together. The functions called
// while building must not call this one back, since re-entering the initialisation is undefined.
std::span<const MacroCommandRow> PartitionCommandRows() {
    // The rows above, then the partitions made by transformations and the
    // Petri net execution.
    static const std::vector<MacroCommandRow> rows = [] {
        // The file's own 10 rows take indices 0 to 9, ahead of everything appended below. The
        // sequence of the inserts is the compare order, so swapping two groups can change which
        // row takes a line when one code is the beginning of another.
        std::vector<MacroCommandRow> all(std::begin(PartitionRows), std::end(PartitionRows));
        const std::span<const MacroCommandRow> more = TransformPartitionRows();
        all.insert(all.end(), more.begin(), more.end());
        // The letter picks the table: 'C' brings the 36 partition rows, which land at the indices
        // right after the transformation rows. A letter that PartitionOpsRows does not know would
        // add nothing and raise no error.
        const std::span<const MacroCommandRow> ops = PartitionOpsRows('C');
        all.insert(all.end(), ops.begin(), ops.end());
        // NetworkVectorRows, like ExchangeRows further down, serves more than one kind, so its
        // letter must match the kind of this list. The groups called without a letter have a
        // function of their own for each kind.
        const std::span<const MacroCommandRow> withVectors = NetworkVectorRows('C');
        all.insert(all.end(), withVectors.begin(), withVectors.end());
        const std::span<const MacroCommandRow> petri = PetriPartitionRows();
        all.insert(all.end(), petri.begin(), petri.end());
        const std::span<const MacroCommandRow> analysis = AnalysisPartitionRows();
        all.insert(all.end(), analysis.begin(), analysis.end());
        const std::span<const MacroCommandRow> indices = IndexPartitionRows();
        all.insert(all.end(), indices.begin(), indices.end());
        const std::span<const MacroCommandRow> distances = DistancePartitionRows();
        all.insert(all.end(), distances.begin(), distances.end());
        const std::span<const MacroCommandRow> citation = CitationPartitionRows();
        all.insert(all.end(), citation.begin(), citation.end());
        const std::span<const MacroCommandRow> vertexIndices = VertexIndexPartitionRows();
        all.insert(all.end(), vertexIndices.begin(), vertexIndices.end());
        const std::span<const MacroCommandRow> communities = CommunityPartitionRows();
        all.insert(all.end(), communities.begin(), communities.end());
        const std::span<const MacroCommandRow> blockmodels = BlockmodelPartitionRows();
        all.insert(all.end(), blockmodels.begin(), blockmodels.end());
        const std::span<const MacroCommandRow> exchange = ExchangeRows('C');
        all.insert(all.end(), exchange.begin(), exchange.end());
        const std::span<const MacroCommandRow> constraint = ConstraintPartitionRows();
        all.insert(all.end(), constraint.begin(), constraint.end());
        // The finished vector becomes the static without a second copy of the rows. It is const
        // from then on, so its storage does not move and spans of it stay valid.
        return all;
    }();
    // This makes a view and copies no rows. The view must not be used during program shutdown once
    // the static has been destroyed.
    return rows;
}
std::span<const MacroCommandRow> PermutationCommandRows() {
    // The rows above, the operations on permutations, then the permutations
    // computed from networks.
    static const std::vector<MacroCommandRow> rows = [] {
        // The 11 rows above are followed by the 15 of the 'P' table.
        // PermutationFromPartitionCommand is therefore at index 11, and the rows of
        // NetworkVectorRows start at index 26.
        std::vector<MacroCommandRow> all = Joined(PermutationRows, PartitionOpsRows('P'));
        const std::span<const MacroCommandRow> withVectors = NetworkVectorRows('P');
        all.insert(all.end(), withVectors.begin(), withVectors.end());
        const std::span<const MacroCommandRow> analysis = AnalysisPermutationRows();
        all.insert(all.end(), analysis.begin(), analysis.end());
        const std::span<const MacroCommandRow> numberings = NumberingPermutationRows();
        all.insert(all.end(), numberings.begin(), numberings.end());
        const std::span<const MacroCommandRow> communities = CommunityPermutationRows();
        all.insert(all.end(), communities.begin(), communities.end());
        return all;
    }();
    return rows;
}
// This kind has just two sources, so Joined does the whole work: 15 rows from the table above and
// 2 from the 'S' table give 17, with AdjustClusterCommand at index 15. The static keeps the vector
// alive behind the returned span.
std::span<const MacroCommandRow> ClusterCommandRows() {
    static const std::vector<MacroCommandRow> rows = Joined(ClusterRows, PartitionOpsRows('S'));
    return rows;
}
std::span<const MacroCommandRow> HierarchyCommandRows() {
    // The rows above, then the Petri net's tree of markings.
    static const std::vector<MacroCommandRow> rows = [] {
        // The 11 rows above fill indices 0 to 10 and the Petri net rows start at 11.
        // PartitionOpsRows has no table for hierarchies, so it is not asked here.
        std::vector<MacroCommandRow> all(std::begin(HierarchyRows), std::end(HierarchyRows));
        const std::span<const MacroCommandRow> more = PetriHierarchyRows();
        all.insert(all.end(), more.begin(), more.end());
        const std::span<const MacroCommandRow> clustering = ClusteringHierarchyRows();
        all.insert(all.end(), clustering.begin(), clustering.end());
        const std::span<const MacroCommandRow> constraint = ConstraintHierarchyRows();
        all.insert(all.end(), constraint.begin(), constraint.end());
        return all;
    }();
    return rows;
}
std::span<const MacroCommandRow> VectorCommandRows() {
    // The rows above, then those of the vector arithmetic and statistics.
    static const std::vector<MacroCommandRow> rows = [] {
        // The 6 rows above come first, so a vector arithmetic row is compared only after the read,
        // write, dispose, put and rename rows.
        std::vector<MacroCommandRow> all(std::begin(VectorRows), std::end(VectorRows));
        const std::span<const MacroCommandRow> more = VectorArithmeticRows();
        all.insert(all.end(), more.begin(), more.end());
        // The 6 rows of the 'V' table go behind the arithmetic rows, so their first index depends
        // on how many rows VectorArithmeticRows returns.
        const std::span<const MacroCommandRow> ops = PartitionOpsRows('V');
        all.insert(all.end(), ops.begin(), ops.end());
        const std::span<const MacroCommandRow> withVectors = NetworkVectorRows('V');
        all.insert(all.end(), withVectors.begin(), withVectors.end());
        const std::span<const MacroCommandRow> analysis = AnalysisVectorRows();
        all.insert(all.end(), analysis.begin(), analysis.end());
        const std::span<const MacroCommandRow> centrality = CentralityVectorRows();
        all.insert(all.end(), centrality.begin(), centrality.end());
        const std::span<const MacroCommandRow> indices = IndexVectorRows();
        all.insert(all.end(), indices.begin(), indices.end());
        const std::span<const MacroCommandRow> distances = DistanceVectorRows();
        all.insert(all.end(), distances.begin(), distances.end());
        const std::span<const MacroCommandRow> distributions = DistanceDistributionVectorRows();
        all.insert(all.end(), distributions.begin(), distributions.end());
        const std::span<const MacroCommandRow> citation = CitationVectorRows();
        all.insert(all.end(), citation.begin(), citation.end());
        const std::span<const MacroCommandRow> products = ProductVectorRows();
        all.insert(all.end(), products.begin(), products.end());
        const std::span<const MacroCommandRow> vertexIndices = VertexIndexVectorRows();
        all.insert(all.end(), vertexIndices.begin(), vertexIndices.end());
        const std::span<const MacroCommandRow> exchange = ExchangeRows('V');
        all.insert(all.end(), exchange.begin(), exchange.end());
        return all;
    }();
    return rows;
}
// The E lines: the network editor's line edits, then the Draw window's codes.
std::span<const MacroCommandRow> DrawCommandRows() {
    // No table of this file takes part here: the E lines are put together from the rows of six
    // functions. As with the other kinds, this happens once, on the first call.
    static const std::vector<MacroCommandRow> rows = [] {
        // These two calls only fetch views. The compare order is set by the order in which the
        // rows enter the vector, not by the order of the calls.
        const std::span<const MacroCommandRow> edits = LineEditCommandRows();
        const std::span<const MacroCommandRow> draw = DrawWindowCommandRows();
        // The vector starts as a copy of the line edits, so it can grow by the later groups
        // without touching the rows the editor's function hands out.
        std::vector<MacroCommandRow> all(edits.begin(), edits.end());
        all.insert(all.end(), draw.begin(), draw.end());
        const std::span<const MacroCommandRow> layouts = LayoutCommandRows();
        all.insert(all.end(), layouts.begin(), layouts.end());
        const std::span<const MacroCommandRow> pictures = PictureExportCommandRows();
        all.insert(all.end(), pictures.begin(), pictures.end());
        const std::span<const MacroCommandRow> matrices = MatrixPictureCommandRows();
        all.insert(all.end(), matrices.begin(), matrices.end());
        const std::span<const MacroCommandRow> scenes = SceneExportCommandRows();
        all.insert(all.end(), scenes.begin(), scenes.end());
        return all;
    }();
    return rows;
}

} // namespace vanzo
