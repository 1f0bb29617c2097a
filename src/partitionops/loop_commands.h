// The definition of Operations > Network + Vector > Transform > Put Loops >
// as Arcs and as Edges (PUTLOOPSA, PUTLOOPSE): each vertex whose value in
// the vector is not 0 gets a loop of that value. The items fix the kind; the
// macro line carries it as the letter after PUTLOOPS, and whether the
// network is new in its token after the network's.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

// values: 1 for edges, then 1 for a new network.
bool RunPutLoops(CommandRun& r, std::span<const double> values);

namespace loop_params {

inline constexpr Need EqualSizeNeeds[] = {
    {&HasNetworkAndVectorOfItsSize, "Network and Vector of equal size needed."}};
inline constexpr CommandParam KindParams[] = {
    {.kind = ParamKind::Flag, .ranged = false, .lineLetter = 'E', .lineLetterAt = 8}};

} // namespace loop_params

inline constexpr CommandDefinition PutLoopsCommand{.code = PutLoopsCode,
                                                   .grammar = "vec net one",
                                                   .needs = loop_params::EqualSizeNeeds,
                                                   .params = loop_params::KindParams,
                                                   .run = &RunPutLoops,
                                                   .result = CommandResult::Network,
                                                   .newNetwork = NewNetworkChoice::AskedWhenLarge,
                                                   .newNetworkArg = 2,
                                                   .prefixLength = 8};

} // namespace vanzo
