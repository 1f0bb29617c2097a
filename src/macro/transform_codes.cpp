// The N lines of the transformations of one network.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "transform/bidirected_arcs.h"
#include "transform/edges_and_arcs.h"
#include "transform/label_commands.h"
#include "transform/line_order_commands.h"
#include "transform/line_value_commands.h"
#include "transform/mode_conversion_commands.h"
#include "transform/multiple_lines_commands.h"
#include "transform/transform_commands.h"

namespace vanzo {

namespace {

// Each row is made at compile time from a command definition in the transform headers. What a line
// looks like and what it runs belong to that definition; this table only decides which definitions
// are offered for N lines. The bidirected commands appear in two ways: the sum, min and max twins
// for edges and the min and max twins for arcs have rows of their own, while the two PickingRow
// entries take a code, one of those twins and a function that chooses by the rule word. A new twin
// therefore concerns both its own row and that function.
constexpr MacroCommandRow Rows[] = {
    DefinedRow<TransposeCommand>(),
    DefinedRow<TransposeTwoModeCommand>(),
    DefinedRow<EdgesToArcsCommand>(),
    DefinedRow<ArcsToEdgesCommand>(),
    DefinedRow<RemoveEdgesCommand>(),
    DefinedRow<RemoveArcsCommand>(),
    DefinedRow<RemoveUpperCommand>(),
    DefinedRow<RemoveLowerCommand>(),
    DefinedRow<SimplifySumCommand>(),
    DefinedRow<SimplifyNumberCommand>(),
    DefinedRow<SimplifyMinCommand>(),
    DefinedRow<SimplifyMaxCommand>(),
    DefinedRow<SimplifySingleCommand>(),
    DefinedRow<RemoveLoopsCommand>(),
    DefinedRow<BidirectedToEdgesSumCommand>(),
    DefinedRow<BidirectedToEdgesMinCommand>(),
    DefinedRow<BidirectedToEdgesMaxCommand>(),
    DefinedRow<BidirectedToArcMinCommand>(),
    DefinedRow<BidirectedToArcMaxCommand>(),
    // A longer code (BATOESUMX) runs the twin its rule word names; a line
    // with another word stops the run.
    PickingRow<BidirectedToEdgesCode, BidirectedToEdgesSumCommand, &BidirectedToEdgesByRuleWord>(),
    PickingRow<BidirectedToArcCode, BidirectedToArcMinCommand, &BidirectedToArcByRuleWord>(),
    DefinedRow<SortLinesCommand>(),
    DefinedRow<SortLinesAscendingCommand>(),
    DefinedRow<SortLinesDescendingCommand>(),
    DefinedRow<SortRingsAscendingCommand>(),
    DefinedRow<SortRingsDescendingCommand>(),
    DefinedRow<RankArcsCommand>(),
    DefinedRow<KeepExtremeArcsCommand>(),
    DefinedRow<LineValuesAsLabelsCommand>(),
    DefinedRow<DefaultVertexLabelsCommand>(),
    DefinedRow<MultiplyLineValuesCommand>(),
    DefinedRow<DivideLineValuesCommand>(),
    DefinedRow<AddToLineValuesCommand>(),
    DefinedRow<MinWithConstantCommand>(),
    DefinedRow<MaxWithConstantCommand>(),
    DefinedRow<PowerLineValuesCommand>(),
    DefinedRow<AbsoluteLineValuesCommand>(),
    DefinedRow<LineValuesToOneCommand>(),
    DefinedRow<SignedLineValuesToOneCommand>(),
    DefinedRow<AbsSqrtLineValuesCommand>(),
    DefinedRow<TruncateLineValuesCommand>(),
    DefinedRow<ExpLineValuesCommand>(),
    DefinedRow<LnLineValuesCommand>(),
    DefinedRow<NormalizeSumCommand>(),
    DefinedRow<NormalizeMaxCommand>(),
    // The values keep their signs.
    DefinedRow<RemoveLowerThanCommand>(),
    DefinedRow<RemoveHigherThanCommand>(),
    DefinedRow<RemoveWithinIntervalCommand>(),
};

// The C line of the default labels partition.
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<DefaultLabelsPartitionCommand>(),
};

} // namespace

// The span refers to the constant array above, which lives as long as the program, so callers may
// keep it. Its length follows the array, and a row added there needs no change here.
std::span<const MacroCommandRow> TransformCommandRows() {
    return Rows;
}

// Kept apart from TransformCommandRows because this row belongs to a C line, whose result is a
// partition and not a network; a row put in the wrong array would be offered for the wrong kind of
// line.
std::span<const MacroCommandRow> TransformPartitionRows() {
    return PartitionRows;
}

} // namespace vanzo
