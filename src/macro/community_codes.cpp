// The lines of community detection and of the quality measures: the
// INFOMODULARITY and INFOVOSQUALITY rows of N lines; the Louvain, VOS, label
// propagation and structural balance rows of C lines (plain, relaxed,
// prespecified and two-mode). A replayed line is checked as the menu checks
// it.
#include "communities/balance_commands.h"
#include "communities/community_commands.h"
#include "communities/label_propagation_commands.h"
#include "communities/morale_commands.h"
#include "communities/quality_commands.h"
#include "communities/travelling_salesman_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

// ---- N

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<ModularityInfoCommand>(),
    DefinedRow<VosQualityInfoCommand>(),
};

// ---- C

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
    DefinedRow<RelaxedBalanceCommand>(),
    DefinedRow<RelaxedBalanceDiagonalCommand>(),
    DefinedRow<PrespecifiedBalanceCommand>(),
    DefinedRow<TwoModeBalanceCommand>(),
    DefinedRow<TwoModePrespecifiedBalanceCommand>(),
    // BALANCE and the longer code words: the form the characters after
    // "BALANCE" name, the plain one for any other.
    PickingRow<BalanceCode, StructuralBalanceCommand, &BalanceByVariant>(),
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
