// The definitions of Network > Multiple Relations Network > Generate 3-Mode
// Network, Line Values -> Relation Numbers and Relation Numbers -> Line
// Values, and of Operations > Network + Partition > Expand Partition > Make
// Multiple Relations Network, and the MRNTO3MODE, LINVALTORELNUML,
// LINVALTORELNUMN, RELNUMTOLINVAL, PARTTOMRN, PARTTOMRNIN and PARTTOMRNTE
// macro rows. The items between line values and relation numbers end without
// a word on a network without lines (relation_params::MenuLinesNeeds); a
// macro line runs there.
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

} // namespace vanzo
