// The C, P, S, H and V lines that rename, edit and dispose objects, and the
// drawing lines (E).
#include "analysis/object_info_commands.h"
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/object_lists.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "macro/reported_constants.h"
#include "macro/vector_codes.h"
#include "objects/cluster_commands.h"
#include "objects/cluster_file.h"
#include "objects/cluster_file_commands.h"
#include "objects/cluster_making_commands.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_conversion_commands.h"
#include "objects/hierarchy_conversions.h"
#include "objects/hierarchy_edits.h"
#include "objects/hierarchy_file.h"
#include "objects/hierarchy_file_commands.h"
#include "objects/hierarchy_object.h"
#include "objects/object_edit_commands.h"
#include "objects/object_name_commands.h"
#include "objects/object_open_dialogs.h"
#include "objects/partition_file.h"
#include "objects/partition_file_commands.h"
#include "objects/vector_file.h"
#include "objects/vector_file_commands.h"
#include "objects/vector_object.h"
#include "objects/vector_texts.h"
#include "partitionops/vector_to_partition.h"
#include "partitionops/vector_to_partition_commands.h"
#include "platform/dialogs.h"

#include <iterator>
#include <vector>

namespace vanzo {

namespace {

// Partitions and permutations.

// Clusters.

// In a macro a dimension given as a number is asked again, and then the
// number of random vertices; Cancel at either question ends the line.
bool RandomCls(MacroCall& c) {
    std::int64_t n = c.arg(0).whole;
    std::int64_t size = c.arg(1).whole;
    if (!ReaskNumber(c, n, c.arg(0).dimKind == '\0', "Creating Random Cluster",
                     "Maximum Value (Dimension of Network)"))
        return false;
    if (!ReaskNumber(c, size, true, "Creating Random Cluster", "Number of Random Vertices"))
        return false;
    // A replayed line is checked as the menu's dialog checks it.
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(c.s, "Input Maximum Value (Dimension of Network) [1.." +
                             IntToString(Infinity - 2) + "].");
        return false;
    }
    if (size < 1 || size > n) {
        ShowWarning(c.s, "Input Number of Random Vertices [1.." + IntToString(n) + "].");
        return false;
    }
    CreateRandomCluster(c.s, *c.ctx.random, static_cast<vint>(n), static_cast<vint>(size));
    return true;
}

// Hierarchies.

// A node name on a CHTYPE or CHNAME line: its first word, then everything
// up to the next `end`, so blanks and separators inside the name stay.
std::string ReadNodeName(MacroCall& c, char end) {
    std::string name = ReadToken(c.line, c.cursor);
    const std::size_t from = c.cursor - 1;
    std::size_t to = c.line.find(end, from);
    if (to == std::string::npos)
        to = c.line.size();
    if (from < to)
        name += c.line.substr(from, to - from);
    c.cursor = to + 1;
    return name;
}
bool ChType(MacroCall& c) {
    const std::string name = ReadNodeName(c, ',');
    const std::int64_t type = LeadingWholeNumber(ReadToken(c.line, c.cursor));
    ChangeNodeType(c.s, *c.s.CurrentHierarchy, name, static_cast<std::uint8_t>(type & 0xFF));
    return true;
}
bool ChName(MacroCall& c) {
    const std::string oldName = ReadNodeName(c, ',');
    const std::string newName = ReadNodeName(c, ']');
    ChangeNodeName(c.s, *c.s.CurrentHierarchy, oldName, newName);
    return true;
}

// Vectors.

// Partitions cut from a vector.

// The thresholds stand between the first "[" after the vector number and
// the next "]". While a macro file is played, "?" among them asks the
// dividing values afresh (the dialog's own proposal, not the line's).
bool MakeVecPar(MacroCall& c) {
    const std::size_t open = c.line.find('[', c.cursor - 1);
    const std::size_t close = open == std::string::npos ? open : c.line.find(']', open + 1);
    if (close == std::string::npos)
        return false;
    std::string text = c.line.substr(open + 1, close - open - 1);
    if (c.s.MacroMode && text.find('?') != std::string::npos) {
        c.s.LineBuffer.clear();
        double max = 0;
        double min = 0;
        if (!AskDividingValues(c.s, max, min, true, text))
            return false;
    }
    VectorToPartitionByThresholds(c.s, text);
    return true;
}

// The VertexID object a command used. The standard edition has none and
// keeps the line; in the large editions the mapping makes the object
// current. The run goes on when the number names no object.
bool Select(MacroCall& c) {
    if (!LargeEdition) {
        LogLineAsRead(c);
        return true;
    }
    c.Resolve(MacroRole::Permutation, LeadingWholeNumber(c.token2));
    return true;
}
// The second network's VertexID object (a product or a union), kept in the
// second-partition slot while the current VertexID object stays current.
bool Select2(MacroCall& c) {
    if (!LargeEdition) {
        LogLineAsRead(c);
        return true;
    }
    clu1* kept = c.s.CurrentPermutation;
    const std::int64_t found = c.Resolve(MacroRole::Permutation, LeadingWholeNumber(c.token2));
    c.s.SecondPartition = found != 0 ? c.s.CurrentPermutation : nullptr;
    c.s.CurrentPermutation = kept;
    return true;
}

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
    {MakeVecParCode.word, CodeMatch::Whole, 0, "vec", std::nullopt, &MakeVecPar},
    DefinedRow<VectorToPartitionByStepCommand>(),
};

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
    {SelectVertexIdCode.word, CodeMatch::Whole, 0, "", std::nullopt, &Select},
    {SelectSecondVertexIdCode.word, CodeMatch::Whole, 0, "", std::nullopt, &Select2},
};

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
    {RandomClsCode.word, CodeMatch::Whole, 0, "dim int", std::nullopt, &RandomCls},
};

constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<FlatHierarchyCommand>(),
    DefinedRow<HigherInLowerHierarchyCommand>(),
    DefinedRow<LowerInHigherHierarchyCommand>(),
    DefinedRow<ReadHierarchyFileCommand>(),
    DefinedRowOn<WriteHierarchyFileCommand, Hier>(),
    DefinedRowOn<DisposeHierarchyCommand, Hier>(),
    DefinedRowOn<DisposeHierarchyLoweringCommand, Hier>(),
    {ChTypeCode.word, CodeMatch::Whole, 0, "", Hier, &ChType},
    {ChNameCode.word, CodeMatch::Whole, 0, "", Hier, &ChName},
    DefinedRowOn<RenameHierarchyCommand, Hier>(),
    // Only the first 7 characters of the code count; token 2 is not used.
    DefinedRow<InfoHierarchyCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ReadVectorFileCommand>(),       DefinedRowOn<WriteVectorFileCommand, Vec>(),
    DefinedRowOn<DisposeVectorCommand, Vec>(), DefinedRowOn<DisposeVectorLoweringCommand, Vec>(),
    DefinedRowOn<PutVectorCommand, Vec>(),     DefinedRowOn<RenameVectorCommand, Vec>(),
};

// The rows of a table, then more rows.
std::vector<MacroCommandRow> Joined(std::span<const MacroCommandRow> first,
                                    std::span<const MacroCommandRow> more) {
    std::vector<MacroCommandRow> all(first.begin(), first.end());
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

} // namespace

std::span<const MacroCommandRow> PartitionCommandRows() {
    // The rows above, then the partitions made by transformations and the
    // Petri net execution.
    static const std::vector<MacroCommandRow> rows = [] {
        std::vector<MacroCommandRow> all(std::begin(PartitionRows), std::end(PartitionRows));
        const std::span<const MacroCommandRow> more = TransformPartitionRows();
        all.insert(all.end(), more.begin(), more.end());
        const std::span<const MacroCommandRow> ops = PartitionOpsRows('C');
        all.insert(all.end(), ops.begin(), ops.end());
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
        return all;
    }();
    return rows;
}
std::span<const MacroCommandRow> PermutationCommandRows() {
    // The rows above, the operations on permutations, then the permutations
    // computed from networks.
    static const std::vector<MacroCommandRow> rows = [] {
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
std::span<const MacroCommandRow> ClusterCommandRows() {
    static const std::vector<MacroCommandRow> rows = Joined(ClusterRows, PartitionOpsRows('S'));
    return rows;
}
std::span<const MacroCommandRow> HierarchyCommandRows() {
    // The rows above, then the Petri net's tree of markings.
    static const std::vector<MacroCommandRow> rows = [] {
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
        std::vector<MacroCommandRow> all(std::begin(VectorRows), std::end(VectorRows));
        const std::span<const MacroCommandRow> more = VectorArithmeticRows();
        all.insert(all.end(), more.begin(), more.end());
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
    static const std::vector<MacroCommandRow> rows = [] {
        const std::span<const MacroCommandRow> edits = LineEditCommandRows();
        const std::span<const MacroCommandRow> draw = DrawWindowCommandRows();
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
