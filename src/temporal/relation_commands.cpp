/*
 * Adapters between the command definitions and the relation computations: each unpacks the run's
 * choices and passes them with the session to one function. The new-network choice follows the
 * values of the definition's params, so it is values[0] where there are none. Some runs return the
 * computation's own result; the others report true once the call returns.
 */
#include "temporal/relation_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunThreeModeNetwork(CommandRun& r, std::span<const double>) {
    return MultiRelationalToThreeMode(r.s);
}

bool RunRelationsToValues(CommandRun& r, std::span<const double> values) {
    RelationNumbersToLineValues(r.s, values[0] != 0);
    return true;
}

bool RunValuesToRelationsLabels(CommandRun& r, std::span<const double> values) {
    return LineValuesToRelationNumbers(r.s, values[0] != 0, true);
}

bool RunValuesToRelations(CommandRun& r, std::span<const double> values) {
    return LineValuesToRelationNumbers(r.s, values[0] != 0, false);
}

bool RunPartitionRelations(CommandRun& r, std::span<const double> values) {
    return PartitionToMultiRelational(r.s, values[0] != 0, RelationCluster::Common);
}

bool RunPartitionRelationsInitial(CommandRun& r, std::span<const double> values) {
    return PartitionToMultiRelational(r.s, values[0] != 0, RelationCluster::Initial);
}

bool RunPartitionRelationsTerminal(CommandRun& r, std::span<const double> values) {
    return PartitionToMultiRelational(r.s, values[0] != 0, RelationCluster::Terminal);
}

bool RunExtractRelations(CommandRun& r, std::span<const double>) {
    ExtractRelations(r.s, r.selections[0]);
    return true;
}

bool RunSelectRelations(CommandRun& r, std::span<const double> values) {
    SelectRelations(r.s, r.selections[0], values[0] != 0);
    return true;
}

bool RunCanonicalRelations(CommandRun& r, std::span<const double> values) {
    // The arguments are swapped: values[0] answers the zero question and values[1] the new
    // network, although the definition asks the latter first.
    CanonicalRelationNumbering(r.s, r.s.CurrentNetwork, values[1] != 0, values[0] != 0);
    return true;
}

bool RunChangeRelation(CommandRun& r, std::span<const double> values) {
    // The form's range, 1 to 2147483646, fits 32 bits, so the cast keeps the number; texts follow
    // the order of ChangedRelationTexts.
    ChangeRelationNumberAndLabel(r.s, static_cast<std::int32_t>(values[0]), r.texts[0], r.texts[1],
                                 values[1] != 0);
    return true;
}

} // namespace vanzo
