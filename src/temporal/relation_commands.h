// The definitions of Network > Multiple Relations Network > Select
// Relation(s) into One Network, Extract Relation(s) into Separate
// Network(s), Canonical Numbering, Generate 3-Mode Network, Line Values ->
// Relation Numbers, Relation Numbers -> Line Values and Change Relation
// Number - Label, and of Operations >
// Network + Partition > Expand Partition > Make Multiple Relations Network,
// and the MULTSELR, MULTEXTR, CANONREL, MRNTO3MODE, LINVALTORELNUML,
// LINVALTORELNUMN, RELNUMTOLINVAL, CHRELNUMLAB, PARTTOMRN, PARTTOMRNIN and
// PARTTOMRNTE macro rows. The items that select relations and those between line values
// and relation numbers end without a word on a network without lines
// (relation_params::MenuLinesNeeds); a macro line runs there.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/multiple_relations.h"

namespace vanzo {

bool RunThreeModeNetwork(CommandRun& r, std::span<const double> values);
// values: 1 for a new network, 0 to change the current one.
bool RunRelationsToValues(CommandRun& r, std::span<const double> values);
// With or without the lines' labels as the relations' labels.
bool RunValuesToRelationsLabels(CommandRun& r, std::span<const double> values);
bool RunValuesToRelations(CommandRun& r, std::span<const double> values);
bool RunPartitionRelations(CommandRun& r, std::span<const double> values);
bool RunPartitionRelationsInitial(CommandRun& r, std::span<const double> values);
bool RunPartitionRelationsTerminal(CommandRun& r, std::span<const double> values);
// The selected relations, each into a network of its own.
bool RunExtractRelations(CommandRun& r, std::span<const double> values);
// Only the lines of the selected relations; values: 1 for a new network.
bool RunSelectRelations(CommandRun& r, std::span<const double> values);
// values: 1 when relation 0 is renumbered too, then 1 for a new network.
bool RunCanonicalRelations(CommandRun& r, std::span<const double> values);
// values: the new number, then 1 for a new network; texts: the old numbers
// in brackets and the new label.
bool RunChangeRelation(CommandRun& r, std::span<const double> values);

namespace relation_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr Need PartitionNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};

// The new network is asked every time, even for a small network.
constexpr CommandDefinition AsNewOrInPlace(CommandCode code,
                                           bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

constexpr CommandDefinition FromPartition(CommandCode code,
                                          bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net part",
            .needs = PartitionNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

// The selections are kept for the next call; a played line whose selection
// holds "?" asks it again.
inline constexpr SelectionParam ExtractedRelations[] = {{"Select Relation Number(s) to extract",
                                                         "Example: 1-3,6,10-15", 1,
                                                         "r:RelationsExtracted", true, true}};
inline constexpr SelectionParam KeptRelations[] = {{"Select Relation Number(s) to keep",
                                                    "Example: 1-3,6,10-15", 1, "r:RelationsKept",
                                                    true, true}};
// The line carries "0" when relation 0 is renumbered too, else "1".
inline constexpr CommandParam ZeroLegalParams[] = {{.kind = ParamKind::YesNo,
                                                    .prompt = "0 legal relation number?",
                                                    .ranged = false,
                                                    .lineArg = 1,
                                                    .lineWord = "0"}};

// Edit Relations: the old numbers, the new number and the new label, in this
// order in the form; the old numbers and the new number are proposed the
// next time. The line carries the label in double quotes.
inline constexpr CommandParam NewRelationParams[] = {
    {.prompt = "New Relation Number",
     .low = 1,
     .high = MaxRelationNumber,
     .refusal = "Input New Relation Number [1..2147483646].",
     .lineArg = 2,
     .kept = "r:NewRelationNumber"}};
inline constexpr TextParam ChangedRelationTexts[] = {
    {.prompt = "Old Relation Number(s)",
     .lineArg = 1,
     .inForm = true,
     .refusal = "Input Old Relation Number(s).\nExample: 1-3,6,10-15",
     .asSelection = true,
     .kept = "r:RelationsChanged"},
    {.prompt = "New Relation Label",
     .lineArg = 3,
     .inForm = true,
     .refusal = "Input New Relation Label.",
     .afterFields = true,
     .blanksAccepted = true}};

} // namespace relation_params

inline constexpr CommandDefinition ThreeModeNetworkCommand{
    .code = ThreeModeCode,
    .grammar = "net",
    .needs = relation_params::NetworkNeeds,
    .run = &RunThreeModeNetwork,
    .result = CommandResult::NewNetworkAndPartition};
inline constexpr CommandDefinition RelationsToValuesCommand =
    relation_params::AsNewOrInPlace(RelationsToValuesCode, &RunRelationsToValues);
inline constexpr CommandDefinition ValuesToRelationsLabelsCommand =
    relation_params::AsNewOrInPlace(ValuesToRelationsLabelsCode, &RunValuesToRelationsLabels);
inline constexpr CommandDefinition ValuesToRelationsCommand =
    relation_params::AsNewOrInPlace(ValuesToRelationsCode, &RunValuesToRelations);
inline constexpr CommandDefinition PartitionRelationsCommand =
    relation_params::FromPartition(PartitionRelationsCode, &RunPartitionRelations);
inline constexpr CommandDefinition PartitionRelationsInitialCommand =
    relation_params::FromPartition(PartitionRelationsInitialCode, &RunPartitionRelationsInitial);
inline constexpr CommandDefinition PartitionRelationsTerminalCommand =
    relation_params::FromPartition(PartitionRelationsTerminalCode, &RunPartitionRelationsTerminal);

inline constexpr CommandDefinition ExtractRelationsCommand{
    .code = ExtractRelationsCode,
    .grammar = "net sel",
    .needs = relation_params::NetworkNeeds,
    .run = &RunExtractRelations,
    .result = CommandResult::NetworksRefilled,
    .selections = relation_params::ExtractedRelations};
// The new network is asked every time, after the relations.
inline constexpr CommandDefinition SelectRelationsCommand{
    .code = SelectRelationsCode,
    .grammar = "net sel",
    .needs = relation_params::NetworkNeeds,
    .run = &RunSelectRelations,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .selections = relation_params::KeptRelations};
// The new network is asked above the Limit for Large Network, before
// whether 0 is a legal relation number.
inline constexpr CommandDefinition CanonicalRelationsCommand{
    .code = CanonicalRelationsCode,
    .grammar = "net word",
    .needs = relation_params::NetworkNeeds,
    .caption = "Canonical Numbering",
    .params = relation_params::ZeroLegalParams,
    .run = &RunCanonicalRelations,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .asksNewNetworkFirst = true};

// The new network is asked every time, after the form.
inline constexpr CommandDefinition ChangeRelationCommand{
    .code = ChangeRelationCode,
    .grammar = "net sel int file",
    .needs = relation_params::NetworkNeeds,
    .caption = "Edit Relations",
    .params = relation_params::NewRelationParams,
    .run = &RunChangeRelation,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .texts = relation_params::ChangedRelationTexts};

} // namespace vanzo
