// The definition of Network > 2-Mode Network > Core > 2-Mode Border and the
// CORE2MBORDER macro row: four new vectors of a two-mode network. The menu
// item refuses a 1-mode network (two_mode_core_params::MenuTwoModeNeeds);
// a macro line runs on it.
#pragma once

#include "analysis/two_mode_cores.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunTwoModeCoreBorder(CommandRun& r, std::span<const double> values);

bool HasTwoModeNetwork(const Session& s);

namespace two_mode_core_params {

inline constexpr Need BorderNeeds[] = {Needs::Network};
inline constexpr Need MenuTwoModeNeeds[] = {
    {&HasTwoModeNetwork, "Selected network is not a 2-Mode network."}};

} // namespace two_mode_core_params

inline constexpr CommandDefinition TwoModeCoreBorderVectorsCommand{
    .code = TwoModeCoreBorderCode,
    .grammar = "net",
    .needs = two_mode_core_params::BorderNeeds,
    .run = &RunTwoModeCoreBorder,
    .result = CommandResult::VectorsRefilled};

} // namespace vanzo
