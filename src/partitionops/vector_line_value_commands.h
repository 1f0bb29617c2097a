// The definition of Operations > Network + Vector > Transform > Vector(s) ->
// Line Values > Add .. Terminal, and its N macro row (NETVECT): each line
// value becomes the operation's value of its ends' values in the current
// vector and the second (the menu item's own operation, the line's number;
// Initial and Terminal read only the first). Above the Limit for Large
// Network the menu item asks whether to make a new network; the line's last
// number tells it (1 new).
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

bool RunVectorsToLineValues(CommandRun& r, std::span<const double> values);

namespace vector_line_value_params {

inline constexpr Need Needs[] = {{.message = "Network and (two) Vector(s) of equal size needed.",
                                  .holdsForVectors = &HasNetworkAndVectorsOfItsSize}};
inline constexpr CommandParam OperationParams[] = {{.kind = ParamKind::Whole,
                                                    .low = 1,
                                                    .high = 8,
                                                    .refusal = "Operation must be 1..8.",
                                                    .lineArg = 3}};

} // namespace vector_line_value_params

inline constexpr CommandDefinition VectorsToLineValuesCommand{
    .code = VectorsToLineValuesCode,
    .grammar = "net vec vec byte one",
    .needs = vector_line_value_params::Needs,
    .params = vector_line_value_params::OperationParams,
    .run = &RunVectorsToLineValues,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 4,
    .vectors = network_vector_params::TwoVectors,
    .lineRangesFirst = true};

} // namespace vanzo
