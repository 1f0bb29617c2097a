// The N lines: networks read, written, renamed and disposed.
#include "analysis/line_rank_commands.h"
#include "analysis/line_value_info_commands.h"
#include "analysis/network_index_commands.h"
#include "analysis/network_info.h"
#include "analysis/network_info_commands.h"
#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "draw/layout_correlation_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"
#include "macro/size_warning_commands.h"
#include "networkfiles/label_file_commands.h"
#include "networkfiles/network_file_commands.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "networkfiles/project_file_commands.h"
#include "objects/object_name_commands.h"
#include "transform/network_copy_commands.h"
#include "transform/network_disposal_commands.h"

#include <iterator>
#include <vector>

namespace vanzo {

namespace {

// The role handed to each DefinedRowOn row in the table below. KindOfRole maps it to
// MacroKind::Network, so those rows concern a network in its first role; the second network of a
// line has a role of its own, with its own offset in RoleOffsets.
constexpr MacroRole Net = MacroRole::FirstNetwork;

// In the order the codes are compared.
constexpr MacroCommandRow Rows[] = {
    DefinedDrawRow<LayoutCorrelationCommand>(),
    DefinedRow<ReadNetworkFileCommand>(),
    DefinedRow<ReadProjectFileCommand>(),
    DefinedRowOn<WriteNetworkFileCommand, Net>(),
    DefinedRow<WriteProjectFileCommand>(),
    DefinedRowOn<SizeWarningCommand, Net>(),
    DefinedRowOn<NetworkDisposalCommand, Net>(),
    DefinedRowOn<NetworkDisposalLoweringCommand, Net>(),
    DefinedRow<CopyNetworkAddingVerticesCommand>(),
    DefinedRowOn<RenameNetworkCommand, Net>(),
    DefinedRow<GeneralNetworkInfoCommand>(),
    DefinedRow<LineRankCommandDefinition>(),
    DefinedRow<AcyclicNetworkInfoCommand>(),
    DefinedRow<NetworkIndicesInfoCommand>(),
    DefinedRow<LineValuesInfoCommand>(),
    DefinedRow<RecodeLineValuesCommand>(),
    DefinedRow<RelationsInfoCommand>(),
    DefinedRow<AddLabelsFromFileCommand>(),
    DefinedRow<AddLabelsFromTwoFilesCommand>(),
    DefinedRow<AddLabelsAndDescriptionsFromFileCommand>(),
    DefinedRow<AddLabelsAndDescriptionsFromTwoFilesCommand>(),
};

} // namespace

// The joined table is built on the first call and kept in a function-local static, so later calls
// only hand out a view of it. None of the functions called while it is built may call this one
// back: entering the initialization of a static again from within itself is undefined behaviour.
std::span<const MacroCommandRow> NetworkCommandRows() {
    // The rows above, then those of the transformations and the generators.
    static const std::vector<MacroCommandRow> rows = [] {
        // Copying the local table first keeps its 21 rows at indices 0 to 20, ahead of every group
        // appended below. Since codes are compared in table order, a row moved to another group
        // also changes which codes are tried before it.
        std::vector<MacroCommandRow> all(std::begin(Rows), std::end(Rows));
        // Each group is fetched as a span and its rows are copied to the end. The vector may
        // reallocate while it grows, which does no harm: the spans view other tables, not this
        // one. An empty group adds nothing.
        const std::span<const MacroCommandRow> more = TransformCommandRows();
        all.insert(all.end(), more.begin(), more.end());
        const std::span<const MacroCommandRow> shrink = ShrinkCommandRows();
        all.insert(all.end(), shrink.begin(), shrink.end());
        const std::span<const MacroCommandRow> byPartition = LinesByPartitionCommandRows();
        all.insert(all.end(), byPartition.begin(), byPartition.end());
        const std::span<const MacroCommandRow> two = TwoNetworksCommandRows();
        all.insert(all.end(), two.begin(), two.end());
        // These rows end with the PickingRow for longer ADDSIBL codes. Appending the span as a
        // whole keeps that row behind the two sibling rows it chooses between.
        const std::span<const MacroCommandRow> modes = ModeAndAddingCommandRows();
        all.insert(all.end(), modes.begin(), modes.end());
        const std::span<const MacroCommandRow> reductions = ReductionCommandRows();
        all.insert(all.end(), reductions.begin(), reductions.end());
        const std::span<const MacroCommandRow> generators = GeneratorCommandRows();
        all.insert(all.end(), generators.begin(), generators.end());
        const std::span<const MacroCommandRow> analysis = AnalysisNetworkRows();
        all.insert(all.end(), analysis.begin(), analysis.end());
        const std::span<const MacroCommandRow> paths = PathsNetworkRows();
        all.insert(all.end(), paths.begin(), paths.end());
        const std::span<const MacroCommandRow> indices = IndexNetworkRows();
        all.insert(all.end(), indices.begin(), indices.end());
        const std::span<const MacroCommandRow> distances = DistanceNetworkRows();
        all.insert(all.end(), distances.begin(), distances.end());
        // The letter selects the table: 'N' gives the 14 network rows. A letter without a table
        // there would give an empty span, and the insert would then leave the rows out with no
        // error.
        const std::span<const MacroCommandRow> withVectors = NetworkVectorRows('N');
        all.insert(all.end(), withVectors.begin(), withVectors.end());
        // Only the bicomponent and flow rows belong here. The permutation and vector tables
        // defined beside them have accessors of their own, because their lines begin with other
        // letters.
        const std::span<const MacroCommandRow> flows = NumberingFlowNetworkRows();
        all.insert(all.end(), flows.begin(), flows.end());
        const std::span<const MacroCommandRow> citation = CitationNetworkRows();
        all.insert(all.end(), citation.begin(), citation.end());
        const std::span<const MacroCommandRow> products = ProductNetworkRows();
        all.insert(all.end(), products.begin(), products.end());
        const std::span<const MacroCommandRow> relations = RelationNetworkRows();
        all.insert(all.end(), relations.begin(), relations.end());
        const std::span<const MacroCommandRow> temporal = TemporalNetworkRows();
        all.insert(all.end(), temporal.begin(), temporal.end());
        const std::span<const MacroCommandRow> vertexIndices = VertexIndexNetworkRows();
        all.insert(all.end(), vertexIndices.begin(), vertexIndices.end());
        const std::span<const MacroCommandRow> communities = CommunityNetworkRows();
        all.insert(all.end(), communities.begin(), communities.end());
        const std::span<const MacroCommandRow> exchange = ExchangeRows('N');
        all.insert(all.end(), exchange.begin(), exchange.end());
        // The last group, so its codes are compared after all the others. A new group of N rows
        // has to be inserted somewhere in this function to become part of the table.
        const std::span<const MacroCommandRow> append = ProjectAppendCommandRows();
        all.insert(all.end(), append.begin(), append.end());
        return all;
    }();
    // The span holds just a pointer and a length. It stays valid after the return because the
    // vector is static and const: it is neither destroyed before the program ends nor resized.
    return rows;
}

} // namespace vanzo
