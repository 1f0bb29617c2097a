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

// An in-place code makes a new network when token 2 and the network token
// differ as written (N 6 TRAN 5), and changes the network when they are
// equal (N 5 TRAN 5).
bool AsNew(const MacroCall& c) {
    return LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text);
}

// Nothing to remove fails the run: a line in place holds, a line that asked
// for a new network stops the run.
template <const CommandDefinition& D> bool HoldsInPlace(MacroCall& c) {
    return RunDefinedLine(c, D) || !AsNew(c);
}
template <const CommandDefinition& D> constexpr MacroCommandRow HoldingInPlaceRow() {
    return {D.code.word, CodeMatch::Whole, 0, D.grammar, std::nullopt, &HoldsInPlace<D>};
}

// A longer code (BATOESUMX) runs the definition its rule word (characters 6
// to 8) names; a line with another word stops the run.
bool RunByRuleWord(MacroCall& c, const CommandDefinition* sum, const CommandDefinition* min,
                   const CommandDefinition* max) {
    const std::string word = c.code.substr(5, 3);
    const CommandDefinition* d = word == "SUM"   ? sum
                                 : word == "MIN" ? min
                                 : word == "MAX" ? max
                                                 : nullptr;
    return d != nullptr && RunDefinedLine(c, *d);
}

bool BatoE(MacroCall& c) {
    return RunByRuleWord(c, &BidirectedToEdgesSumCommand, &BidirectedToEdgesMinCommand,
                         &BidirectedToEdgesMaxCommand);
}

bool BatoA(MacroCall& c) {
    return RunByRuleWord(c, nullptr, &BidirectedToArcMinCommand, &BidirectedToArcMaxCommand);
}

// A network with edges is refused as the menu refuses it.
bool Directed(MacroCall& c, bool done) {
    if (!done)
        ShowWarning(c.s, "Network must be directed.");
    return done;
}

bool RemLinValVert(MacroCall& c) {
    const std::int64_t k = c.arg(1).whole;
    if (k < 0 || k > Infinity) {
        ShowWarning(c.s, "Input number of arcs [0.." + IntToString(Infinity) + "].");
        return false;
    }
    const int order = c.arg(2).whole == 1 ? 1 : 2;
    return Directed(
        c, KeepExtremeArcsAtVertices(c.s, AsNew(c), static_cast<vint>(k), order, c.arg(3).truth));
}

// The dimension: a number, or the dimension of the current permutation (P),
// partition (C) or vector (V); "?" asks in every mode, a number is asked
// again in a macro.
bool DefaultVertPart(MacroCall& c) {
    const MacroArg& dim = c.arg(1);
    std::int64_t n = dim.whole;
    if (dim.dimKind == 'N')
        n = 0;
    const bool asked = !dim.text.empty() && dim.text[0] == '?';
    if (asked) {
        if (!InputInteger(c.s, "Default Labels Partition", "Dimension of Partition", n))
            return false;
    } else if (!ReaskNumber(c, n, dim.dimKind == '\0', "Default Labels Partition",
                            "Dimension of Partition")) {
        return false;
    }
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(c.s, "Input Dimension of Partition [1.." + IntToString(Infinity - 2) + "].");
        return false;
    }
    return DefaultLabelsPartition(c.s, static_cast<vint>(n));
}

constexpr MacroCommandRow Rows[] = {
    DefinedRow<TransposeCommand>(),
    DefinedRow<TransposeTwoModeCommand>(),
    DefinedRow<EdgesToArcsCommand>(),
    DefinedRow<ArcsToEdgesCommand>(),
    DefinedRow<RemoveEdgesCommand>(),
    DefinedRow<RemoveArcsCommand>(),
    DefinedRow<RemoveUpperCommand>(),
    DefinedRow<RemoveLowerCommand>(),
    HoldingInPlaceRow<SimplifySumCommand>(),
    HoldingInPlaceRow<SimplifyNumberCommand>(),
    HoldingInPlaceRow<SimplifyMinCommand>(),
    HoldingInPlaceRow<SimplifyMaxCommand>(),
    HoldingInPlaceRow<SimplifySingleCommand>(),
    HoldingInPlaceRow<RemoveLoopsCommand>(),
    DefinedRow<BidirectedToEdgesSumCommand>(),
    DefinedRow<BidirectedToEdgesMinCommand>(),
    DefinedRow<BidirectedToEdgesMaxCommand>(),
    DefinedRow<BidirectedToArcMinCommand>(),
    DefinedRow<BidirectedToArcMaxCommand>(),
    {BidirectedToEdgesCode.word, CodeMatch::Prefix, 5, "net", NoRole, &BatoE},
    {BidirectedToArcCode.word, CodeMatch::Prefix, 5, "net", NoRole, &BatoA},
    DefinedRow<SortLinesCommand>(),
    DefinedRow<SortLinesAscendingCommand>(),
    DefinedRow<SortLinesDescendingCommand>(),
    DefinedRow<SortRingsAscendingCommand>(),
    DefinedRow<SortRingsDescendingCommand>(),
    DefinedRow<RankArcsCommand>(),
    {KeepExtremeArcsCode.word, CodeMatch::Whole, 0, "net int int byte", NoRole, &RemLinValVert},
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
    {DefaultLabelsPartitionCode.word, CodeMatch::Whole, 0, "net dim", NoRole, &DefaultVertPart},
};

} // namespace

std::span<const MacroCommandRow> TransformCommandRows() {
    return Rows;
}

std::span<const MacroCommandRow> TransformPartitionRows() {
    return PartitionRows;
}

} // namespace vanzo
