// The definition of Network > Create Vector > Generalized Core (the twelve
// kinds, each an item) and the PCORE macro row.
#pragma once

#include "analysis/generalized_cores.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the kind, 1 to 12.
bool RunGeneralizedCore(CommandRun& r, std::span<const double> values);

namespace generalized_core_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr CommandParam KindParams[] = {
    {.low = 1, .high = 12, .refusal = "Kind of generalized core must be 1 to 12.", .lineArg = 1}};

} // namespace generalized_core_params

inline constexpr CommandDefinition GeneralizedCoreVectorCommand{
    .code = GeneralizedCoreCode,
    .grammar = "net int",
    .needs = generalized_core_params::NetworkNeeds,
    .params = generalized_core_params::KindParams,
    .run = &RunGeneralizedCore,
    .result = CommandResult::NewVector};

} // namespace vanzo
