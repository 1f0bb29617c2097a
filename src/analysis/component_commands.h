// The definitions of components: Network > Create Partition > Components >
// Weak, Strong and Strong-Periodic, and the COMP and COMPPER macro rows.
#pragma once

#include "analysis/components.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the minimum size, the kind (1 strong, any other weak).
bool RunComponents(CommandRun& r, std::span<const double> values);
// values: the minimum size.
bool RunPeriodicComponents(CommandRun& r, std::span<const double> values);

namespace component_params {

// Each item remembers its own size (MenuCommand::keptFirst).
inline constexpr CommandParam MinimumSize(std::size_t arg) {
    return {.kind = ParamKind::Whole32, .prompt = "Minimum Size", .ranged = false, .lineArg = arg};
}
inline constexpr CommandParam ComponentsParams[] = {MinimumSize(2),
                                                    {.ranged = false, .lineArg = 1}};
inline constexpr CommandParam PeriodicParams[] = {MinimumSize(1)};
inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace component_params

inline constexpr CommandDefinition ComponentsCommand{.code = ComponentsCode,
                                                     .grammar = "net byte int",
                                                     .needs = component_params::NetworkNeeds,
                                                     .caption = "Components",
                                                     .params = component_params::ComponentsParams,
                                                     .run = &RunComponents,
                                                     .result = CommandResult::NewPartition,
                                                     .dialog = CommandDialog::OneWholeNumber};
inline constexpr CommandDefinition PeriodicComponentsCommand{
    .code = PeriodicComponentsCode,
    .grammar = "net int",
    .needs = component_params::NetworkNeeds,
    .caption = "Strong-Periodic Components",
    .params = component_params::PeriodicParams,
    .run = &RunPeriodicComponents,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
