// The N lines of the networks of multiple relations: MULTEXTR, MULTSELR,
// CANONREL, LINVALTORELNUML, LINVALTORELNUMN, RELNUMTOLINVAL, CHRELNUMLAB,
// PARTTOMRN, PARTTOMRNIN, PARTTOMRNTE and MRNTO3MODE (all but CHRELNUMLAB
// have definitions). A line works as new exactly when its result number
// differs from its source number.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "temporal/multiple_relations.h"
#include "temporal/relation_commands.h"

namespace vanzo {

namespace {

bool AsNew(const MacroCall& c) {
    return LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text);
}

bool Change(MacroCall& c) {
    const std::int64_t number = c.arg(2).whole;
    if (number < 1 || number > MaxRelationNumber) {
        ShowWarning(c.s, "Input New Relation Number [1.." + IntToString(MaxRelationNumber) + "].");
        return false;
    }
    ChangeRelationNumberAndLabel(c.s, static_cast<std::int32_t>(number), c.arg(1).text,
                                 c.arg(3).text, AsNew(c));
    return true;
}

constexpr MacroCommandRow Rows[] = {
    DefinedRow<ExtractRelationsCommand>(),
    DefinedRow<SelectRelationsCommand>(),
    DefinedRow<CanonicalRelationsCommand>(),
    DefinedRow<ValuesToRelationsLabelsCommand>(),
    DefinedRow<ValuesToRelationsCommand>(),
    DefinedRow<RelationsToValuesCommand>(),
    {ChangeRelationCode.word, CodeMatch::Whole, 0, "net sel int file", std::nullopt, &Change},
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
