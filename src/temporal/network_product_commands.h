// The definitions of Network > 2-Mode Network > 2-Mode to 1-Mode (Rows,
// Columns and Special): the valued network of one line a pair (AFFILMULT)
// and the network of one line a shared neighbour, without and with the
// relations from the current partition (AFFIL, AFFILMRN). Rows or columns
// and the combination are the item's; Include Loops is remembered.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/network_products.h"

namespace vanzo {

// values: rows, combination, loops.
bool RunAffiliationValued(CommandRun& r, std::span<const double> values);
// values: rows, multiple lines, loops.
bool RunAffiliation(CommandRun& r, std::span<const double> values);
bool RunAffiliationRelations(CommandRun& r, std::span<const double> values);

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

} // namespace vanzo
