// The definitions of Network > 2-Mode Network > 2-Mode to 1-Mode (Rows,
// Columns and Special): the valued network of one line a pair (AFFILMULT)
// and the network of one line a shared neighbour, without and with the
// relations from the current partition (AFFIL, AFFILMRN). Rows or columns
// and the combination are the item's; Include Loops is remembered.
// Networks > Multiply Networks (MULTIPLYNET) and Multiply Networks - Get
// Loops only (MULTIPLYNETDIAG): the product of the current network and the
// second; the menu item works out the product's type from the two shapes,
// the line carries it.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/network_products.h"
#include "transform/two_networks_commands.h"

namespace vanzo {

// values: rows, combination, loops.
bool RunAffiliationValued(CommandRun& r, std::span<const double> values);
// values: rows, multiple lines, loops.
bool RunAffiliation(CommandRun& r, std::span<const double> values);
bool RunAffiliationRelations(CommandRun& r, std::span<const double> values);
// values: the product's type. The first network becomes current.
bool RunMultiplyNetworks(CommandRun& r, std::span<const double> values);
// Type 21 when the networks differ in size or either is two-mode, else 1.
bool RunMultiplyLoops(CommandRun& r, std::span<const double> values);

namespace product_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

// A truth the item fixes or remembers; the macro line carries TRUE or FALSE.
constexpr CommandParam Truth(std::size_t lineArg, std::string_view kept = {}) {
    return {.kind = ParamKind::YesNo, .ranged = false, .lineArg = lineArg, .kept = kept};
}

inline constexpr std::string_view IncludeLoops = "r:TwoModeIncludeLoops";

inline constexpr CommandParam ValuedParams[] = {Truth(1),
                                                {.kind = ParamKind::Whole,
                                                 .low = 1,
                                                 .high = 3,
                                                 .refusal = "Combination must be 1, 2 or 3.",
                                                 .lineArg = 3},
                                                Truth(2, IncludeLoops)};
inline constexpr CommandParam LinesParams[] = {Truth(1), Truth(3), Truth(2, IncludeLoops)};
// The partition's number comes first.
inline constexpr CommandParam RelationsParams[] = {Truth(2), Truth(4), Truth(3, IncludeLoops)};

inline constexpr ObjectParam Networks[] = {{CommandObject::Network, 0},
                                           {CommandObject::SecondNetwork, 1}};
// The large editions' VertexID of the second network.
inline constexpr ObjectParam SecondIds[] = {{CommandObject::SecondVertexIds, 0}};

std::optional<std::string> RefusesProductType(const Session&, std::span<const double>, double type);
// The line's type: 1, 21 or 22; the menu item works it out.
inline constexpr CommandParam ProductType[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 2, .refuses = &RefusesProductType}};

} // namespace product_params

inline constexpr CommandDefinition AffiliationValuedCommand{.code = AffiliationValuedCode,
                                                            .grammar = "net TRUE TRUE int",
                                                            .needs = product_params::NetworkNeeds,
                                                            .params = product_params::ValuedParams,
                                                            .run = &RunAffiliationValued,
                                                            .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition AffiliationCommand{.code = AffiliationCode,
                                                      .grammar = "net TRUE TRUE TRUE",
                                                      .needs = product_params::NetworkNeeds,
                                                      .params = product_params::LinesParams,
                                                      .run = &RunAffiliation,
                                                      .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition AffiliationRelationsCommand{
    .code = AffiliationRelationsCode,
    .grammar = "net part TRUE TRUE TRUE",
    .needs = product_params::NetworkNeeds,
    .params = product_params::RelationsParams,
    .run = &RunAffiliationRelations,
    .result = CommandResult::NewNetwork};

inline constexpr CommandDefinition MultiplyNetworksCommand{
    .code = MultiplyNetworksCode,
    .grammar = "net net2 int",
    .needs = two_networks_params::SelectTwoNetworks,
    .params = product_params::ProductType,
    .run = &RunMultiplyNetworks,
    .result = CommandResult::NewNetworkWithItsObjects,
    .objects = product_params::SecondIds,
    .networks = product_params::Networks};
inline constexpr CommandDefinition MultiplyLoopsCommand{.code = MultiplyLoopsCode,
                                                        .grammar = "net net2",
                                                        .needs =
                                                            two_networks_params::SelectTwoNetworks,
                                                        .run = &RunMultiplyLoops,
                                                        .result = CommandResult::NewVector,
                                                        .networks = product_params::Networks};

} // namespace vanzo
