// The N lines of the networks of multiple relations: MULTEXTR, MULTSELR,
// CANONREL, LINVALTORELNUML, LINVALTORELNUMN, RELNUMTOLINVAL, CHRELNUMLAB,
// PARTTOMRN, PARTTOMRNIN, PARTTOMRNTE and MRNTO3MODE, all by their
// definitions. A line works as new exactly when its result number differs
// from its source number.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "temporal/relation_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<ExtractRelationsCommand>(),
    DefinedRow<SelectRelationsCommand>(),
    DefinedRow<CanonicalRelationsCommand>(),
    DefinedRow<ValuesToRelationsLabelsCommand>(),
    DefinedRow<ValuesToRelationsCommand>(),
    DefinedRow<RelationsToValuesCommand>(),
    DefinedRow<ChangeRelationCommand>(),
    DefinedRow<PartitionRelationsCommand>(),
    DefinedRow<PartitionRelationsInitialCommand>(),
    DefinedRow<PartitionRelationsTerminalCommand>(),
    DefinedRow<ThreeModeNetworkCommand>(),
};

} // namespace

std::span<const MacroCommandRow> RelationNetworkRows() {
    return Rows;
}

} // namespace vanzo
