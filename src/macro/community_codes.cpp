// The lines of community detection and of the quality measures: the
// INFOMODULARITY and INFOVOSQUALITY rows of N lines; the Louvain, VOS, label
// propagation and structural balance rows of C lines (plain, relaxed,
// prespecified and two-mode). A replayed line is checked as the menu checks
// it.
#include "communities/balance.h"
#include "communities/block_balance.h"
#include "communities/community_commands.h"
#include "communities/label_propagation_commands.h"
#include "communities/morale_commands.h"
#include "communities/quality_commands.h"
#include "communities/travelling_salesman_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "macro/balance_constraint_objects.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

bool InRange(double x, double low, double high) {
    return low <= x && x <= high;
}

// ---- N

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<ModularityInfoCommand>(),
    DefinedRow<VosQualityInfoCommand>(),
};

// ---- C

// BALANCE and its variants, told apart by the characters after "BALANCE":
// "2M_PRE", "1M_PRE", "2M", "1M", "1P"; any other is the plain form. The line
// gives R, alpha, three whole numbers and the penalty; the prespecified forms
// read the grid and the constraint boxes as they stand.
bool Balance(MacroCall& c) {
    const std::string rest = c.code.size() > 7 ? c.code.substr(7) : std::string();
    const std::string pre = rest.substr(0, 6), two = rest.substr(0, 2);
    const std::int64_t repetitions = c.arg(2).whole;
    const double alpha = c.arg(3).real;
    const std::int64_t x1 = c.arg(4).whole, x2 = c.arg(5).whole, x3 = c.arg(6).whole;
    const double penalty = c.arg(7).real;
    if (!InRange(alpha, 0, 1))
        return Refuse(c, "Input Importance of Neg/Pos errors (alpha) [0.00..1.00]");
    const bool blocks =
        pre == "2M_PRE" || pre == "1M_PRE" || two == "2M" || two == "1M" || two == "1P";
    if (blocks) {
        if (penalty < 0 || x1 < 0 || x2 < 0 || x3 < 0)
            return Refuse(c, "Negative numbers are not allowed in this line.");
        const ObjectSelectors& sel = c.ctx.selectors;
        const BalanceConstraints constraints =
            BalanceConstraintsOf(c.s, sel.Drugipart, sel.TretjiPart, sel.Drugivekt);
        const PrespecificationGrid& grid = c.s.Options.StringGrid1;
        TwoModeBalanceParams t;
        t.repetitions = repetitions;
        t.alpha = alpha;
        t.penalty = penalty;
        RelaxedBalanceParams r;
        r.repetitions = repetitions;
        r.alpha = alpha;
        r.penalty = penalty;
        if (pre == "2M_PRE") {
            t.minimumRows = static_cast<vint>(x2);
            t.minimumColumns = static_cast<vint>(x3);
            return PartitionTwoModeByPrespecifiedBalance(c.s, *c.ctx.random, t, grid, constraints);
        }
        if (pre == "1M_PRE") {
            r.minimum = static_cast<vint>(x1);
            return PartitionByPrespecifiedBalance(c.s, *c.ctx.random, r, grid, constraints);
        }
        if (two == "2M") {
            t.nullBlocks = static_cast<vint>(x1);
            t.minimumRows = static_cast<vint>(x2);
            t.minimumColumns = static_cast<vint>(x3);
            return PartitionTwoModeByBalance(c.s, *c.ctx.random, t);
        }
        if (x3 > NullOffDiagonal)
            return Refuse(c, "Location of Null blocks must be 0, 1 or 2.");
        r.nullBlocks = static_cast<vint>(x1);
        r.minimum = static_cast<vint>(x2);
        r.location = static_cast<int>(x3);
        r.diagonalPositive = two == "1P";
        return PartitionByRelaxedBalance(c.s, *c.ctx.random, r);
    }
    if (c.s.CurrentNetwork->dimen2 != 0 || c.s.CurrentPartition->dimen != c.s.CurrentNetwork->dimen)
        return Refuse(c, "1-Mode Network and Partition of equal size needed.");
    return PartitionByStructuralBalance(c.s, *c.ctx.random, repetitions, alpha,
                                        static_cast<vint>(x2));
}

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<MoraleCommand>(),
    DefinedRow<LabelPropagationCommand>(),
    DefinedRow<LabelPropagationSignedCommand>(),
    DefinedRow<LabelPropagationOptimizeCommand>(),
    DefinedRow<LabelPropagationOptimizeSignedCommand>(),
    DefinedRow<FastLabelPropagationCommand>(),
    DefinedRow<FastLabelPropagationSignedCommand>(),
    DefinedRow<FastLabelPropagationOptimizeCommand>(),
    DefinedRow<FastLabelPropagationOptimizeSignedCommand>(),
    {BalanceCode.word, CodeMatch::Prefix, 7, "net part int real int int int real", NoRole,
     &Balance},
    DefinedRow<LouvainCommand>(),
    DefinedRow<LouvainMultiLevelCommand>(),
    DefinedRow<VosSingleCommand>(),
    DefinedRow<VosMultiLevelCommand>(),
};

// ---- P

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<TravellingSalesmanCommand>(),
};

} // namespace

std::span<const MacroCommandRow> CommunityNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> CommunityPartitionRows() {
    return PartitionRows;
}

std::span<const MacroCommandRow> CommunityPermutationRows() {
    return PermutationRows;
}

} // namespace vanzo
