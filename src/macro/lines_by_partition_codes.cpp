// The N lines of the commands on a network and a partition: IDENT,
// REMLINCLU, REMBETWCLU, REMBTW2CLUA, REMBTW2CLUE, ETOAINC and ETOADEC read
// their definitions.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/lines_by_partition_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<IdentifyCommand>(),
    DefinedRow<RemoveInsideClustersCommand>(),
    DefinedRow<RemoveBetweenClustersCommand>(),
    DefinedRow<RemoveEdgesBetweenTwoCommand>(),
    DefinedRow<RemoveArcsBetweenTwoCommand>(),
    DefinedRow<DirectIncreasingCommand>(),
    DefinedRow<DirectDecreasingCommand>(),
};

} // namespace

std::span<const MacroCommandRow> LinesByPartitionCommandRows() {
    return Rows;
}

} // namespace vanzo
