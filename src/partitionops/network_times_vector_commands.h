// The definition of Operations > Network + Vector > Network * Vector: the
// vector multiplied by the network's matrix, repeatedly. The vector has the
// network's size, or its second mode's for a 2-mode network; the menu asks
// the repetitions for a 1-mode network only (once for a 2-mode one).
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_vectors.h"

namespace vanzo {

bool RunNetworkTimesVector(CommandRun& r, std::span<const double> values);
bool HasNetworkAndCompatibleVector(const Session& s);
bool HasTwoModeNetworkOrNone(const Session& s);

namespace network_times_vector_params {

inline constexpr Need CompatibleNeeds[] = {
    {&HasNetworkAndCompatibleVector, "Network and compatible Vector needed."}};
inline constexpr CommandParam TimesParams[] = {
    {.prompt = "Number of repetitions", .ranged = false, .lineArg = 2, .proposed = 1}};

} // namespace network_times_vector_params

inline constexpr CommandDefinition NetworkTimesVectorCommand{
    .code = NetworkTimesVectorCode,
    .grammar = "net vec int",
    .needs = network_times_vector_params::CompatibleNeeds,
    .caption = "Network * Vector",
    .params = network_times_vector_params::TimesParams,
    .run = &RunNetworkTimesVector,
    .result = CommandResult::NewVector,
    .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
